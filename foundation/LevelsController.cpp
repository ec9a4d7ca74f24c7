/*
 * Swaps level scenes through a chain of routines: LoadScene unloads what lies above the main
 * scene, then a second routine loads the new scene and raises OnLevelLoaded, which GameC uses to
 * end the level change. Environment scenes are added on top without that event, and the next
 * LoadScene unloads them too.
 */
#include "foundation/LevelsController.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

void LevelsController::Awake() {
    MonoSingleton::Awake();
    scenesDictionary.clear();
    // When a key is listed twice, the later entry wins.
    for (const auto& entry : scenes) scenesDictionary[entry.sceneKey] = entry.scene;
}

void LevelsController::LoadScene(LevelKeyData key) { StartRoutine(UnloadLevelScenes(key)); }

void LevelsController::LoadEnvironment(LevelKeyData key) {
    const auto it = scenesDictionary.find(key);
    if (it == scenesDictionary.end()) {
        engine::Log::Error("No scene for level key " + std::to_string(static_cast<int>(key)));
        return;
    }
    StartRoutine(LoadEnvironmentScene(it->second));
}

engine::Routine LevelsController::UnloadLevelScenes(LevelKeyData key) {
    engine::SceneManager& sceneManager = engine::Engine::Current().scenes();
    // the first scene is the main one and stays
    std::vector<engine::Scene*> levelScenes;
    // The scenes are collected before any is unloaded, since unloading shifts the indexes.
    for (int i = 1; i < sceneManager.sceneCount(); ++i) levelScenes.push_back(sceneManager.GetSceneAt(i));
    for (engine::Scene* scene : levelScenes) co_await engine::WaitFor(sceneManager.UnloadSceneAsync(scene));
    const auto it = scenesDictionary.find(key);
    // By now the old levels are gone and OnLevelLoaded will not come, so callers should test
    // HasScene first, as GameC does.
    if (it == scenesDictionary.end()) {
        engine::Log::Error("No scene for level key " + std::to_string(static_cast<int>(key)));
        co_return;
    }
    StartRoutine(LoadLevelScene(it->second));
}

engine::Routine LevelsController::LoadLevelScene(std::string sceneName) {
    engine::SceneManager& sceneManager = engine::Engine::Current().scenes();
    co_await engine::WaitFor(sceneManager.LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive));
    engine::Log::Info("Level scene loaded: " + sceneName);
    // Handlers run before the new scene becomes the active one.
    OnLevelLoaded.Invoke();
    if (activateNewScene) sceneManager.SetActiveScene(sceneManager.GetSceneByName(sceneName));
}

engine::Routine LevelsController::LoadEnvironmentScene(std::string sceneName) {
    engine::SceneManager& sceneManager = engine::Engine::Current().scenes();
    co_await engine::WaitFor(sceneManager.LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive));
    // Unlike a level scene, an environment becomes active whatever activateNewScene says.
    sceneManager.SetActiveScene(sceneManager.GetSceneByName(sceneName));
}
