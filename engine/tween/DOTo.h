#pragma once
#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// How a tween blends, adds and measures values of a type: numbers, glm vectors and any type
// with + - and * float (colours); quaternions turn.
template <class T>
struct TweenValue {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    // `value` moved on by `rounds` times the change from a to b (incremental loops)
    static T Shift(const T& value, const T& a, const T& b, int rounds) {
        return value + (b - a) * static_cast<float>(rounds);
    }
    static double Distance(const T& a, const T& b) {
        if constexpr (std::is_arithmetic_v<T>)
            return std::abs(static_cast<double>(b) - static_cast<double>(a));
        else if constexpr (requires { glm::length(b - a); })
            return glm::length(b - a);
        else
            return 1.0;
    }
};

template <>
struct TweenValue<glm::quat> {
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, t); }
    // relative: turns on by b
    static glm::quat Add(const glm::quat& a, const glm::quat& b) { return glm::normalize(a * b); }
    static glm::quat Shift(const glm::quat& value, const glm::quat& a, const glm::quat& b, int rounds) {
        const glm::quat step = b * glm::inverse(a);
        glm::quat out = value;
        for (int i = 0; i < rounds; ++i) out = glm::normalize(step * out);
        return out;
    }
    // degrees turned
    static double Distance(const glm::quat& a, const glm::quat& b) {
        return glm::degrees(2.0 * std::acos(std::min(1.0, std::abs(static_cast<double>(glm::dot(a, b))))));
    }
};

// Starts a tween of any kind made by a caller.
template <class Core>
Tween StartTween(std::shared_ptr<Core> core, float duration) {
    core->duration = duration;
    Tweens().Add(core);
    return Tween(std::move(core));
}

template <>
struct TweenValue<Color> {
    // not clamped, so out-back eases may overshoot
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Shift(const Color& value, const Color& a, const Color& b, int rounds) {
        return Lerp(value, Add(value, {b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a}), static_cast<float>(rounds));
    }
    static double Distance(const Color& a, const Color& b) {
        return glm::length(glm::vec4(b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a));
    }
};

// A tween of one value read through a getter and written through a setter.
template <class T>
class ValueTweener : public TweenCore {
public:
    using Traits = TweenValue<T>;
    ValueTweener(std::function<T()> getter, std::function<void(const T&)> setter, T endValue)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {}
    // The end value is worked out from the start value when the tween starts (look-at).
    std::function<T(const T& start)> endFromStart;

protected:
    void Startup() override {
        from_ = getter_();
        if (endFromStart)
            to_ = endFromStart(from_);
        else
            to_ = relative ? Traits::Add(from_, end_) : end_;
    }
    void Apply(float e, int round) override {
        const int rounds = IncrementalRounds(round);
        if (rounds == 0) {
            setter_(Traits::Lerp(from_, to_, e));
            return;
        }
        setter_(Traits::Lerp(Traits::Shift(from_, from_, to_, rounds), Traits::Shift(to_, from_, to_, rounds), e));
    }
    double Distance() const override { return Traits::Distance(from_, to_); }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T end_;
    T from_{};
    T to_{};
};

// Starts a tween of any value from its current value (read when the tween starts) to endValue.
// Give it SetTarget(object) so DOKill finds it and so it stops once the object is destroyed.
template <class T, class Getter, class Setter>
Tween DOTo(Getter getter, Setter setter, const T& endValue, float duration) {
    return StartTween(std::make_shared<ValueTweener<T>>(std::function<T()>(std::move(getter)),
                                                        std::function<void(const T&)>(std::move(setter)), endValue),
                      duration);
}

}  // namespace engine
