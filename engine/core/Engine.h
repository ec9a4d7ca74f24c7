#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class SceneManager;

struct EngineConfig {
    bool headless = true;
};

// The running game: every scene object, the frame loop, time, scenes, routines and modules.
// One engine is current at a time; game code reaches it through the free functions.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame that lasted `unscaledDelta` seconds of real time.
    void Step(double unscaledDelta);

    const EngineConfig& config() const { return config_; }
    bool headless() const { return config_.headless; }
    TimeState& time() { return time_; }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return *routines_; }

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // modules
    template <class S, class... Args>
    S& AddSystem(Args&&... args) {
        auto system = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *system;
        systemsByType_[typeid(S)] = system.get();
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class S>
    S* GetSystem() const {
        auto it = systemsByType_.find(typeid(S));
        return it == systemsByType_.end() ? nullptr : static_cast<S*>(it->second);
    }
    // the module, added on first use
    template <class S>
    S& GetOrAddSystem() {
        if (S* system = GetSystem<S>()) return *system;
        return AddSystem<S>();
    }

    // objects
    GameObject* NewObject(const std::string& name, Transform* parent, std::unique_ptr<Transform> transform);
    void RequestDestroy(GameObject* object);
    void RequestDestroy(Component* component);
    // Frees at once what Destroy asked for (end of frame, or scene unload).
    void FlushDestroys();
    // Destroys the object tree now (scene unloads use it).
    void DestroyNow(GameObject* object);
    // every object in creation order (root and child alike); those destroyed this frame read as not alive
    auto objects() const {
        return objects_ | std::views::transform([](const std::unique_ptr<GameObject>& go) { return go.get(); });
    }

    // While building (scene builders, prefabs), Awake and OnEnable wait until the outermost build ends,
    // so the builder can set fields first, as an editor would have.
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }
    void ActivateComponent(Component* component);  // Awake (once) and OnEnable if due
    // Counts the components that came to live on an active object (added to one, or their object
    // switched on): a search for an object that is not there yet need not run again until it moves.
    std::uint64_t activations() const { return activations_; }
    // The components that came to life since activations() read `since`, oldest first. Only this
    // frame's and the last one's are kept: for an older count it gives nothing, and the caller
    // searches every object instead.
    std::optional<std::span<const Ref<Component>>> ActivatedSince(std::uint64_t since) const;
    void DeactivateComponent(Component* component); // OnDisable if due

private:
    void RunStarts();
    // into the Update, LateUpdate and FixedUpdate lists it has a hook for
    void JoinHookLists(Component* component);
    void LeaveHookLists(Component* component);
    // calls the hook on each of the list; those that turn out not to have it leave the list
    void CallHook(ComponentRegistry<Component>& list, void (Component::*hook)(), uint8_t missing);
    void FixedSteps();
    void FreeDeadObjects();
    void ForgetActivationsBeforeThisFrame();

    EngineConfig config_;
    TimeState time_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, System*> systemsByType_;
    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order
    std::uint64_t activations_ = 0;
    // the components behind the latest activations, with the count before the first of them and
    // before the first of this frame's
    std::vector<Ref<Component>> recentActivations_;
    std::uint64_t recentActivationsFrom_ = 0;
    std::uint64_t activationsBeforeThisFrame_ = 0;
    std::vector<GameObject*> died_;                      // destroyed since the last free
    // enabled components, in creation order: those still to Start, and those with each hook
    ComponentRegistry<Component> starting_;
    ComponentRegistry<Component> updating_;
    ComponentRegistry<Component> lateUpdating_;
    ComponentRegistry<Component> fixedUpdating_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<Ref<GameObject>> pendingActivation_;
    long long nextCreationIndex_ = 0;
    int buildDepth_ = 0;
    double fixedAccumulator_ = 0.0;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
};

// Opens a build bracket for the scope's lifetime.
class BuildScope {
public:
    BuildScope() { Engine::Current().BeginBuild(); }
    ~BuildScope() { Engine::Current().EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

// The first component of type T on an active object, in creation order.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (GameObject* go : Engine::Current().objects()) {
        if (!go->IsAlive()) continue;
        // the type first: most objects fail it, and it is cheaper than climbing to the root
        if (T* t = go->GetComponent<T>(); t && (includeInactive || go->activeInHierarchy())) return t;
    }
    return nullptr;
}
// The first T on an active object among these components, by the object's creation order.
template <class T>
T* FirstObjectOfTypeAmong(std::span<const Ref<Component>> components) {
    GameObject* first = nullptr;
    for (const Ref<Component>& ref : components) {
        Component* c = ref.Get();
        if (!c || c->IsDestroyRequested() || !dynamic_cast<T*>(c)) continue;
        GameObject* go = c->gameObject();
        if (go->activeInHierarchy() && (!first || go->creationIndex() < first->creationIndex())) first = go;
    }
    return first ? first->GetComponent<T>() : nullptr;
}
// A condition for WaitUntil: true once an active object holds a T, which it keeps in slot. While
// the slot is empty it looks only at the components that came to life since it last looked (an
// object switched on brings its components to life again), so a long wait costs nothing a frame.
template <class T, class Slot>
auto ObjectOfTypeAppears(Slot& slot) {
    return [&slot, seen = std::optional<std::uint64_t>{}]() mutable {
        if (slot) return true;
        const Engine& engine = Engine::Current();
        const auto fresh = seen ? engine.ActivatedSince(*seen) : std::nullopt;
        seen = engine.activations();
        slot = fresh ? FirstObjectOfTypeAmong<T>(*fresh) : FindObjectOfType<T>();
        return static_cast<bool>(slot);
    };
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (GameObject* go : Engine::Current().objects()) {
        if (!go->IsAlive() || (!includeInactive && !go->activeInHierarchy())) continue;
        for (T* t : go->GetComponents<T>()) out.push_back(t);
    }
    return out;
}

// A prefab is a function that builds a fresh object tree under a parent, the way an editor's
// template would; Instantiate runs it inside a build bracket.
using Prefab = std::function<GameObject*(Transform* parent)>;
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
