#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Builds the objects of a scene, as an editor's scene file would hold them.
using SceneBuilder = std::function<void(Scene&)>;

// Loads scenes by name or build index, singly or additively, at once or over frames.
// Objects kept with DontDestroyOnLoad live in a scene of their own outside the list.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void RegisterScene(const std::string& name, int buildIndex, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    std::string SceneNameAt(int buildIndex) const;

    // Loads at once (the builder runs inside this call).
    Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads over the following frames; one operation runs at a time, in request order.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

    // loaded scenes in load order (index 0 is the first loaded)
    int sceneCount() const { return static_cast<int>(loaded_.size()); }
    Scene* GetSceneAt(int index) const;
    Scene* GetSceneByName(const std::string& name) const;
    Scene* GetActiveScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    // where new objects go: the scene being built, else the active scene
    Scene* SceneForNewObjects() const;
    Scene* dontDestroyOnLoadScene() const { return dontDestroy_.get(); }
    bool IsLoaded(const Scene* scene) const;
    // Advances pending operations; the engine calls it once per frame.
    void Process();
    bool busy() const { return !queue_.empty(); }

    Event<Scene*, LoadSceneMode> sceneLoaded;
    Event<Scene*> sceneUnloaded;
    Event<Scene*, Scene*> activeSceneChanged;

private:
    struct Entry {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };
    struct Pending {
        bool unload = false;
        std::string name;
        Scene* target = nullptr;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<AsyncOperation> op;
        int stage = 0;
    };
    const Entry* FindEntry(const std::string& name) const;
    Scene* Build(const Entry& entry, LoadSceneMode mode);
    void Unload(Scene* scene);

    std::vector<Entry> registry_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::vector<std::unique_ptr<Scene>> unloaded_;
    std::unique_ptr<Scene> dontDestroy_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::deque<Pending> queue_;
    int nextHandle_ = 1;
};

}  // namespace engine
