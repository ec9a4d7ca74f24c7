#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/json/Fields.h"
#include "foundation/MonoSingleton.h"

// Maps level keys to scenes and swaps the level scene that sits on top of the main scene.
class LevelsController : public MonoSingleton<LevelsController> {
public:
    enum class LevelKeyData {
        MergeLevel = 0,
        BattleLevel = 10,
        ArenaBattleLevel = 20,
        BattleEnvironment_1 = 100,
        BattleEnvironment_2 = 110,
        BattleEnvironment_3 = 120,
        BattleEnvironment_4 = 130,
        BattleEnvironment_5 = 140,
    };

    struct LevelKeySceneStruct {
        LevelKeyData sceneKey = LevelKeyData::MergeLevel;
        std::string scene;
        FIELDS(sceneKey, scene)
    };

    // whether a loaded level scene becomes the active scene
    bool activateNewScene = true;
    std::vector<LevelKeySceneStruct> scenes;
    std::map<LevelKeyData, std::string> scenesDictionary;

    engine::Event<> OnLevelLoaded;

    // Unloads every scene but the first, one at a time, then loads the key's scene additively.
    void LoadScene(LevelKeyData key);
    // Loads the key's scene on top and makes it the active scene.
    void LoadEnvironment(LevelKeyData key);
    bool HasScene(LevelKeyData key) const { return scenesDictionary.count(key) > 0; }

protected:
    void Awake() override;

private:
    engine::Routine UnloadLevelScenes(LevelKeyData key);
    engine::Routine LoadLevelScene(std::string sceneName);
    engine::Routine LoadEnvironmentScene(std::string sceneName);
};
