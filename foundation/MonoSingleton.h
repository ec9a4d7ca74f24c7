#pragma once
#include "engine/core/Engine.h"

// Base of the scene controllers: one static access point, found again after each level load.
template <class T>
class MonoSingleton : public engine::Component {
public:
    // The registered object, else the first active one in the loaded scenes (possibly none).
    static T* Instance() {
        if (!_instance) _instance = engine::FindObjectOfType<T>();
        return _instance.Get();
    }

protected:
    // Registers this object when no live instance is registered; a second object stays unregistered.
    void Awake() override {
        if (!_instance) _instance = static_cast<T*>(this);
    }

private:
    static inline engine::Ref<T> _instance;
};
