#pragma once
#include <memory>
#include <type_traits>

namespace engine {

// Shared by an object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

// A weak handle to a scene object or component: reads as empty once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->Life() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : target_(other.Get()), life_(other.Get() ? other.Get()->Life() : nullptr) {}

    // The target, or null once it is gone; call it at each use, never keep the pointer across frames.
    T* Get() const { return (life_ && life_->alive) ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void reset() {
        target_ = nullptr;
        life_.reset();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* target_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
