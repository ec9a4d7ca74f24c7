#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/scene/AsyncOperation.h"

namespace engine {

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Until };
    Kind kind = Kind::None;
    double until = 0.0;          // time to reach (scaled or real)
    int fromFrame = 0;           // frame the wait began on; never resumes on that frame
    std::function<bool()> condition;
};

// A timed routine: a C++20 coroutine started by a component with StartRoutine.
// Write routines as member functions or free functions that take their inputs by value.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        bool finished = false;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine inside another starts it on the same owner and waits until it ends.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Identifies a started routine; empty when the routine already ended inside StartRoutine.
struct RoutineHandle {
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

// Base of the awaitables below: stores the wait in the routine's promise.
struct WaitAwaitable {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Resumes on the first frame where this much scaled game time has passed (a 0 s wait: the next frame).
WaitAwaitable WaitForSeconds(double seconds);
// Same on real (unscaled) time.
WaitAwaitable WaitForSecondsRealtime(double seconds);
// An asynchronous delay of real time in milliseconds.
WaitAwaitable DelayMilliseconds(int milliseconds);
// Resumes on the next frame.
WaitAwaitable NextFrame();
// Resumes at the end of this frame, after rendering.
WaitAwaitable WaitForEndOfFrame();
// Resumes on the first frame (the next one at the earliest) where the condition holds.
WaitAwaitable WaitUntil(std::function<bool()> condition);
WaitAwaitable WaitWhile(std::function<bool()> condition);
// Resumes once the operation is done.
WaitAwaitable WaitFor(std::shared_ptr<AsyncOperation> operation);

}  // namespace engine
