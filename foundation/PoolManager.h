#pragma once
#include <deque>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "foundation/MonoSingleton.h"
#include "foundation/PoolObject.h"

// What a pool copies, as an editor's prefab asset: a name and the builder of a fresh copy.
// Every copy of this handle is the same template (one identifier, one pool).
class PoolTemplate {
public:
    PoolTemplate() = default;
    PoolTemplate(std::string name, engine::Prefab prefab);

    int GetInstanceID() const { return instanceId_; }
    const std::string& name() const { return name_; }
    const engine::Prefab& prefab() const { return prefab_; }
    explicit operator bool() const { return static_cast<bool>(prefab_); }

private:
    int instanceId_ = 0;
    std::string name_;
    engine::Prefab prefab_;
};

// Pools of ready copies of templates, reused oldest first.
class PoolManager : public MonoSingleton<PoolManager> {
public:
    // One pooled copy.
    class ObjectInstance {
    public:
        // Takes the copy in and deactivates it.
        explicit ObjectInstance(engine::GameObject* objectInstance);
        // Places the copy, tells its PoolObject, then activates it.
        void Reuse(const glm::vec3& position, const glm::quat& rotation);
        // Puts the copy under its pool holder (its local pose kept).
        void SetParent(engine::Transform* parent);
        PoolObject* GetPoolObject() const { return poolObjectComponent.Get(); }
        bool alive() const { return static_cast<bool>(gameObject); }

        engine::Ref<engine::GameObject> gameObject;
        engine::Ref<engine::Transform> transform;
        bool hasPoolObjectComponent = false;
        engine::Ref<PoolObject> poolObjectComponent;
    };

    std::map<int, std::deque<ObjectInstance>> poolDictionary;

    // Makes poolSize inactive copies under a holder "<name> pool"; nothing when the pool exists.
    void CreatePool(const PoolTemplate& prefab, int poolSize);
    // Hands out the oldest copy (showing or not) at the pose and returns its PoolObject as T;
    // nothing without a pool, or when the copy is not a T.
    template <class T = PoolObject>
    T* ReuseObject(const PoolTemplate& prefab, const glm::vec3& position, const glm::quat& rotation) {
        PoolObject* reused = ReuseInstance(prefab, position, rotation);
        return dynamic_cast<T*>(reused);
    }

private:
    PoolObject* ReuseInstance(const PoolTemplate& prefab, const glm::vec3& position, const glm::quat& rotation);
};
