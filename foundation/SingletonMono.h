#pragma once
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"

// Base of the objects that live for the whole run (the balance holder, the remote tunables,
// the advertisement facade): found or created on demand and kept across scene loads.
template <class T>
class SingletonMono : public engine::Component {
public:
    static T* Instance() { return CreateInstance(); }

    static T* CreateInstance() {
        if (instance) return instance.Get();
        instance = engine::FindObjectOfType<T>();
        if (instance) return instance.Get();
        const std::string typeName = engine::ShortTypeName<T>();
        engine::Log::Info("Create singleton object: " + typeName);
        engine::GameObject::Create(typeName)->AddComponent<T>();
        if (!instance) instance = engine::FindObjectOfType<T>();
        if (!instance) {
            engine::Log::Warning("Can't find singleton object: " + typeName);
            engine::Log::Error("Can't create singleton object: " + typeName);
        }
        return instance.Get();
    }

    static bool IsInstantiated() { return static_cast<bool>(instance); }

    // Registers this object when none is; true when this object is the instance, otherwise it goes.
    bool CheckInstance() {
        if (!instance) {
            instance = static_cast<T*>(this);
            return true;
        }
        if (instance.Get() == this) return true;
        engine::Destroy(this);
        return false;
    }

    void DontDestroyOnLoad() { engine::DontDestroyOnLoad(gameObject()); }

protected:
    void Awake() override {
        if (CheckInstance()) OnInstanceAccepted();
    }
    // runs once CheckInstance has accepted this object
    virtual void OnInstanceAccepted() {}

    // The creation step of the three persistent singletons: a second one removes its whole object,
    // the first registers and survives scene loads.
    bool RegisterPersistent() {
        if (instance && instance.Get() != this) {
            engine::Destroy(gameObject());
            return false;
        }
        instance = static_cast<T*>(this);
        DontDestroyOnLoad();
        return true;
    }

    static inline engine::Ref<T> instance;
};
