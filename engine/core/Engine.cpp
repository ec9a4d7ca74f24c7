/*
 * Owns the game objects and drives them frame by frame through Step. Activation runs Awake and
 * OnEnable and puts a component in `starting_`; RunStarts then moves it to the lists whose hooks
 * are called every frame. Destroy requests are queued and carried out by FlushDestroys at the end
 * of Step, so pointers stay valid while the frame's hooks run. A build holds activations back
 * until its outermost EndBuild. Code finds the engine through `g_current`, which Step sets and
 * restores.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/SceneManager.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

// Remembers the engine that was current so the destructor can hand back to it. `g_current` is set
// first, so the constructors run below can already reach this engine.
Engine::Engine(EngineConfig config) : config_(config), previous_(g_current) {
    g_current = this;
    scenes_ = std::make_unique<SceneManager>();
    routines_ = std::make_unique<RoutineScheduler>();
}

Engine::~Engine() {
    // Tear down in reverse creation order with the usual hooks, while this engine is still current.
    Engine* saved = g_current;
    g_current = this;
    // Only roots are picked, as DestroyNow takes the whole subtree. It marks objects dead without
    // removing them from `objects_`, so it does not disturb this walk.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
        if ((*it)->IsAlive() && !(*it)->transform()->parent()) DestroyNow(it->get());
    // The routines go after the loop because DestroyNow stops routines through them.
    routines_.reset();
    systems_.clear();
    systemsByType_.clear();
    objects_.clear();
    scenes_.reset();
    // If another engine was current it stays so; otherwise the one from before this engine
    // returns.
    g_current = (saved == this) ? previous_ : saved;
}

Engine& Engine::Current() {
    if (!g_current) throw std::logic_error("no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

GameObject* Engine::NewObject(const std::string& name, Transform* parent, std::unique_ptr<Transform> transform) {
    std::unique_ptr<GameObject> go(new GameObject());
    GameObject* raw = go.get();
    raw->name_ = name;
    raw->creationIndex_ = nextCreationIndex_++;
    // A child joins its parent's scene.
    raw->scene_ = parent ? parent->gameObject()->scene() : scenes_->SceneForNewObjects();
    Transform* t = transform.get();
    t->gameObject_ = raw;
    raw->transform_ = t;
    raw->components_.push_back(std::move(transform));
    ++raw->componentListVersion_;
    if (parent) {
        t->parent_ = parent;
        parent->children_.push_back(t);
    }
    objects_.push_back(std::move(go));
    // Comes last, since activation depends on the parent link and runs hooks that may look at the
    // finished object.
    if (raw->activeInHierarchy()) ActivateComponent(t);
    return raw;
}

void Engine::RequestDestroy(GameObject* object) {
    if (!object->IsAlive() || object->destroyRequested_) return;
    // The flag keeps an object from being queued twice.
    object->destroyRequested_ = true;
    destroyObjects_.emplace_back(object);
}

void Engine::RequestDestroy(Component* component) {
    if (!component->IsAlive() || component->destroyRequested_) return;
    if (dynamic_cast<Transform*>(component)) return;  // a transform goes only with its object
    component->destroyRequested_ = true;
    destroyComponents_.emplace_back(component);
}

// Awake runs once in a component's life, OnEnable each time it becomes active. During a build only
// the object is noted, and EndBuild comes back to its components.
void Engine::ActivateComponent(Component* c) {
    if (buildDepth_ > 0) {
        pendingActivation_.emplace_back(c->gameObject());
        return;
    }
    GameObject* go = c->gameObject();
    if (!c->IsAlive() || !go->activeInHierarchy()) return;
    ++activations_;
    recentActivations_.emplace_back(c);
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Asked again because Awake may have disabled or destroyed the component or made its object
    // inactive.
    if (c->IsAlive() && c->enabled_ && !c->enableCalled_ && !c->destroyRequested_ && go->activeInHierarchy()) {
        c->enableCalled_ = true;
        // A component that has started rejoins its hooks directly; a new one waits for RunStarts,
        // so Start comes before its first Update. Joining happens before OnEnable, so an OnEnable
        // that disables the component finds it listed and can remove it.
        if (c->started_)
            JoinHookLists(c);
        else
            starting_.Add(c);
        c->OnEnable();
    }
}

// `enableCalled_` pairs each OnDisable with an earlier OnEnable. It is cleared before the hook, so
// a nested call does nothing.
void Engine::DeactivateComponent(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    starting_.Remove(c);
    LeaveHookLists(c);
    c->OnDisable();
}

// Skips the hooks whose empty base version has already been called once.
void Engine::JoinHookLists(Component* c) {
    if (!(c->missingHooks_ & Component::kNoUpdate)) updating_.Add(c);
    if (!(c->missingHooks_ & Component::kNoLateUpdate)) lateUpdating_.Add(c);
    if (!(c->missingHooks_ & Component::kNoFixedUpdate)) fixedUpdating_.Add(c);
}

void Engine::LeaveHookLists(Component* c) {
    updating_.Remove(c);
    lateUpdating_.Remove(c);
    fixedUpdating_.Remove(c);
}

void Engine::BeginBuild() { ++buildDepth_; }

void Engine::EndBuild() {
    if (--buildDepth_ > 0) return;
    // objects in the order they were first touched, each once
    std::vector<Ref<GameObject>> pending;
    // Taken out first, because hooks run below may open builds of their own and fill the list
    // again.
    pending.swap(pendingActivation_);
    std::vector<GameObject*> seen;
    for (const auto& ref : pending) {
        GameObject* go = ref.Get();
        if (!go || std::find(seen.begin(), seen.end(), go) != seen.end()) continue;
        seen.push_back(go);
    }
    for (GameObject* go : seen) {
        if (!go->IsAlive() || !go->activeInHierarchy()) continue;
        // By index, since a hook may add components and move the vector's storage. Components
        // already activated are not awoken or enabled twice.
        for (std::size_t i = 0; i < go->components_.size(); ++i) ActivateComponent(go->components_[i].get());
    }
}

// Works in passes over the whole tree: every OnDisable, then routines and OnDestroy, then
// detaching, then marking dead. The hooks therefore still see a complete, living tree. Memory is
// released later by FreeDeadObjects.
void Engine::DestroyNow(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    // children first are told after their parent's OnDisable, as the tree goes inactive
    std::vector<GameObject*> tree;
    std::vector<Transform*> stack{object->transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        tree.push_back(t->gameObject());
        const auto& kids = t->children();
        // Pushed in reverse so the first child is popped first, which lists parents before
        // children and siblings in order.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
    for (GameObject* go : tree)
        for (auto& c : go->components_) DeactivateComponent(c.get());
    for (GameObject* go : tree) {
        for (auto& c : go->components_) {
            routines_->StopAll(c.get());
            if (c->awoken_ && c->IsAlive()) c->OnDestroy();
        }
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnObjectDestroyed(*go);
    }
    object->transform()->DetachFromParent();
    for (GameObject* go : tree) {
        for (auto& c : go->components_) c->MarkDead();
        go->MarkDead();
        died_.push_back(go);
    }
}

void Engine::FlushDestroys() {
    // Repeats because an OnDestroy may request more destroys. Each queue is swapped out before its
    // walk, so new requests land in a fresh one.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(destroyComponents_);
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            GameObject* go = c->gameObject();
            DeactivateComponent(c);
            routines_->StopAll(c);
            if (c->awoken_) c->OnDestroy();
            c->MarkDead();
            auto& list = go->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
            ++go->componentListVersion_;
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyObjects_);
        for (auto& ref : objects) DestroyNow(ref.Get());
    }
    FreeDeadObjects();
}

void Engine::FreeDeadObjects() {
    if (died_.empty()) return;
    // the objects are in creation order: a few dead ones are found by search, many in one sweep
    constexpr std::size_t kSweepFrom = 32;
    if (died_.size() >= kSweepFrom) {
        std::erase_if(objects_, [](const auto& go) { return !go->IsAlive(); });
    } else {
        for (const GameObject* dead : died_) {
            // NewObject appends with a rising index, which keeps `objects_` sorted for this
            // search.
            const auto it = std::lower_bound(objects_.begin(), objects_.end(), dead->creationIndex_,
                                             [](const auto& go, long long index) { return go->creationIndex_ < index; });
            if (it != objects_.end() && it->get() == dead) objects_.erase(it);
        }
    }
    died_.clear();
}

void Engine::CallHook(ComponentRegistry<Component>& list, void (Component::*hook)(), uint8_t missing) {
    list.ForEach([&](Component* c) {
        (c->*hook)();
        // The empty base hook sets its bit when called, so a component without its own version
        // costs one call and then leaves the list. The registry allows removal during a walk.
        if (c->missingHooks_ & missing) list.Remove(c);
    });
}

void Engine::RunStarts() {
    // a Start may enable more components: they start in this frame too
    while (!starting_.empty()) {
        starting_.ForEach([this](Component* c) {
            // Leaves the list before Start runs, so the outer loop comes to an end.
            starting_.Remove(c);
            // Set before the call, so a Start that disables and enables its component sends it to
            // the hook lists, not back to `starting_`. The join below is then a repeat, which the
            // registry ignores.
            c->started_ = true;
            c->Start();
            if (c->enableCalled_ && c->IsAlive()) JoinHookLists(c);
        });
    }
}

// Runs one frame; the order below is what hooks and systems rely on. Scaled time follows
// `timeScale`: a delta of 0.02 at scale 0.5 gives a deltaTime of 0.01.
void Engine::Step(double unscaledDelta) {
    Engine* saved = g_current;
    g_current = this;
    time_.frameCount += 1;
    time_.unscaledDeltaTime = static_cast<float>(unscaledDelta);
    time_.deltaTime = static_cast<float>(unscaledDelta * time_.timeScale);
    time_.time += unscaledDelta * time_.timeScale;
    time_.unscaledTime += unscaledDelta;
    time_.realtimeSinceStartup += unscaledDelta;

    // by index: a module may be added during another's hook (the tween manager on first use)
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->PreUpdate();

    FixedSteps();

    scenes_->Process();
    RunStarts();
    CallHook(updating_, &Component::Update, Component::kNoUpdate);
    routines_->Resume(false);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterRoutines();
    CallHook(lateUpdating_, &Component::LateUpdate, Component::kNoLateUpdate);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterLateUpdate();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();
    routines_->Resume(true);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndOfFrame();
    FlushDestroys();
    ForgetActivationsBeforeThisFrame();
    g_current = saved;
}

// `since` is an earlier value of the activation count. With entries kept from 10 and a count of
// 14, since 12 gives the last two. No value means the entries were already forgotten or the count
// was never reached. The span is valid until the list next changes.
std::optional<std::span<const Ref<Component>>> Engine::ActivatedSince(std::uint64_t since) const {
    if (since < recentActivationsFrom_ || since > activations_) return std::nullopt;
    return std::span<const Ref<Component>>(recentActivations_).subspan(since - recentActivationsFrom_);
}

void Engine::ForgetActivationsBeforeThisFrame() {
    // Keeps this frame's activations through the next frame. With entries from 10, a frame that
    // began at 13 and a count of 18, three are dropped and 13 to 17 stay.
    recentActivations_.erase(recentActivations_.begin(),
                             recentActivations_.begin() + static_cast<std::ptrdiff_t>(activationsBeforeThisFrame_ - recentActivationsFrom_));
    recentActivationsFrom_ = activationsBeforeThisFrame_;
    activationsBeforeThisFrame_ = activations_;
}

void Engine::FixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    const float frameDelta = time_.deltaTime;
    int steps = 0;
    // Runs as many whole steps as the saved time holds: 0.05 s with a step of 0.02 gives two steps
    // and leaves 0.01.
    for (; fixedAccumulator_ >= time_.fixedDeltaTime && steps < kMaxFixedStepsPerFrame; ++steps) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        // Inside a step deltaTime reads as the fixed step; the frame's own value is put back at
        // the end.
        time_.deltaTime = time_.fixedDeltaTime;
        CallHook(fixedUpdating_, &Component::FixedUpdate, Component::kNoFixedUpdate);
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(time_.fixedDeltaTime);
    }
    // The part of a step left over waits for the next frame. After a long stall the steps beyond
    // the cap are dropped, so one slow frame cannot make every following frame slower still.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::fmod(fixedAccumulator_, time_.fixedDeltaTime);
    time_.deltaTime = frameDelta;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab) return nullptr;
    BuildScope scope;
    return prefab(parent);
}

GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation, Transform* parent) {
    if (!prefab) return nullptr;
    BuildScope scope;
    GameObject* go = prefab(parent);
    if (go) {
        go->transform()->SetPosition(position);
        go->transform()->SetRotation(rotation);
    }
    return go;
}

// time access
float Time::deltaTime() { return Engine::Current().time().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::Current().time().unscaledDeltaTime; }
// Kept as a double and narrowed here; timeAsDouble keeps the precision a float loses as the time
// grows.
float Time::time() { return static_cast<float>(Engine::Current().time().time); }
float Time::unscaledTime() { return static_cast<float>(Engine::Current().time().unscaledTime); }
double Time::timeAsDouble() { return Engine::Current().time().time; }
double Time::unscaledTimeAsDouble() { return Engine::Current().time().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(Engine::Current().time().realtimeSinceStartup); }
float Time::timeScale() { return Engine::Current().time().timeScale; }
// A negative scale becomes 0, which stops scaled time and fixed steps while unscaled time runs on.
void Time::SetTimeScale(float scale) { Engine::Current().time().timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::fixedDeltaTime() { return Engine::Current().time().fixedDeltaTime; }
int Time::frameCount() { return Engine::Current().time().frameCount; }
int Time::targetFrameRate() { return Engine::Current().time().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { Engine::Current().time().targetFrameRate = fps; }

}  // namespace engine
