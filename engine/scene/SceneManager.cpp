/*
 * Turns registered builder functions into loaded scenes and takes them down again. LoadScene
 * builds inside the call, while asynchronous requests wait in a queue until Process reaches them;
 * both kinds of load end in Build, which in Single mode first unloads what is there. Unload
 * destroys a scene's root objects, drops it from the loaded list and chooses another active scene
 * if needed. Events fire in the middle of these steps, so their order decides what a handler sees.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

// Returns a list of its own, which lets Unload destroy the roots while walking it.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (GameObject* go : Engine::Current().objects())
        if (go->IsAlive() && go->scene() == this && !go->transform()->parent()) roots.push_back(go);
    return roots;
}

// This scene is not in loaded_, so a Single load doesn't unload it and SetActiveScene refuses it.
// Handle 0 keeps it apart from loaded scenes, which count from 1.
SceneManager::SceneManager() : dontDestroy_(std::make_unique<Scene>("DontDestroyOnLoad", -1, 0)) { dontDestroy_->loaded_ = true; }

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(const std::string& name, int buildIndex, SceneBuilder builder) {
    // Registering a name again replaces its builder and moves it to the end. Order matters to
    // SceneNameAt, which returns the first entry with a given build index.
    registry_.erase(std::remove_if(registry_.begin(), registry_.end(), [&](const Entry& e) { return e.name == name; }),
                    registry_.end());
    registry_.push_back({name, buildIndex, std::move(builder)});
}

const SceneManager::Entry* SceneManager::FindEntry(const std::string& name) const {
    for (const auto& e : registry_)
        if (e.name == name) return &e;
    return nullptr;
}

bool SceneManager::HasScene(const std::string& name) const { return FindEntry(name) != nullptr; }

std::string SceneManager::SceneNameAt(int buildIndex) const {
    for (const auto& e : registry_)
        if (e.buildIndex == buildIndex) return e.name;
    return {};
}

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) return nullptr;
    return loaded_[static_cast<std::size_t>(index)].get();
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& s : loaded_)
        if (s->name() == name) return s.get();
    return nullptr;
}

// Compares addresses without reading through the pointer, so null or a scene already unloaded
// simply gives false.
bool SceneManager::IsLoaded(const Scene* scene) const {
    return std::any_of(loaded_.begin(), loaded_.end(), [scene](const auto& s) { return s.get() == scene; });
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !IsLoaded(scene)) return false;
    Scene* previous = active_;
    // Set before the event, so a handler that asks for the active scene gets the new one. Choosing
    // the scene that is already active succeeds without an event.
    active_ = scene;
    if (previous != scene) activeSceneChanged.Invoke(previous, scene);
    return true;
}

Scene* SceneManager::SceneForNewObjects() const { return building_ ? building_ : active_; }

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    const Entry* entry = FindEntry(name);
    if (!entry) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    return Build(*entry, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!FindEntry(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    Pending p;
    // The name is kept rather than the entry, because registering scenes in the meantime can move
    // or replace entries. Process looks it up again.
    p.name = name;
    p.mode = mode;
    p.op = std::make_shared<AsyncOperation>();
    queue_.push_back(p);
    return p.op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    if (!scene || !IsLoaded(scene)) return nullptr;
    Pending p;
    p.unload = true;
    p.target = scene;
    p.op = std::make_shared<AsyncOperation>();
    queue_.push_back(p);
    return p.op;
}

Scene* SceneManager::Build(const Entry& entry, LoadSceneMode mode) {
    Engine& engine = Engine::Current();
    // Unloads the newest first. With A and B loaded and B active, B goes, A becomes active for a
    // moment with its event, then A goes too.
    if (mode == LoadSceneMode::Single) {
        while (!loaded_.empty()) Unload(loaded_.back().get());
        // objects created outside any scene go too; only the kept ones survive
        const auto all = engine.objects();
        for (GameObject* go : std::vector<GameObject*>(all.begin(), all.end()))
            if (go->IsAlive() && !go->scene() && !go->transform()->parent()) engine.DestroyNow(go);
    }
    loaded_.push_back(std::make_unique<Scene>(entry.name, entry.buildIndex, nextHandle_++));
    Scene* scene = loaded_.back().get();
    // Kept so that a builder which loads another scene additively gets its own scene back as the
    // place for new objects.
    Scene* outer = building_;
    building_ = scene;
    engine.BeginBuild();
    entry.builder(*scene);
    engine.EndBuild();
    building_ = outer;
    // Until here the scene's isLoaded() is false, although IsLoaded(scene) already finds it in the
    // list.
    scene->loaded_ = true;
    if (mode == LoadSceneMode::Single || !active_) SetActiveScene(scene);
    sceneLoaded.Invoke(scene, mode);
    return scene;
}

void SceneManager::Unload(Scene* scene) {
    Engine& engine = Engine::Current();
    for (GameObject* root : scene->GetRootGameObjects()) engine.DestroyNow(root);
    scene->loaded_ = false;
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [scene](const auto& s) { return s.get() == scene; });
    // Moved out before the erase so that the scene outlives its list slot and the event below can
    // still pass it.
    std::unique_ptr<Scene> keep = std::move(*it);
    loaded_.erase(it);
    if (active_ == scene) {
        // Cleared first, so the change event reports null as the previous scene, not the one going
        // away.
        active_ = nullptr;
        if (!loaded_.empty()) SetActiveScene(loaded_.front().get());
    }
    sceneUnloaded.Invoke(scene);
    // the scene object stays valid for whoever still holds its pointer
    unloaded_.push_back(std::move(keep));
}

// Finishes at most one operation per call.
void SceneManager::Process() {
    if (queue_.empty()) return;
    Pending& p = queue_.front();
    if (p.unload) {
        auto op = p.op;
        Scene* target = p.target;
        queue_.pop_front();
        // The target may be gone since the request, for instance through a Single load; the
        // operation still finishes.
        if (IsLoaded(target)) Unload(target);
        op->Finish();
        return;
    }
    p.op->progress = 0.9f;
    // A load held back stays at the front at 0.9, and everything queued behind it waits too.
    if (!p.op->allowSceneActivation) return;
    // p refers into the queue, so what is needed later is copied before pop_front destroys it.
    auto op = p.op;
    const std::string name = p.name;
    const LoadSceneMode mode = p.mode;
    queue_.pop_front();
    if (const Entry* entry = FindEntry(name)) Build(*entry, mode);
    // Comes after Build, so completed handlers run after those of sceneLoaded.
    op->Finish();
}

}  // namespace engine
