/*
 * Assembles the long-lived objects of the game: saves, level flow, league, remote settings,
 * curtain, sound, input, camera, interface and the passive, raid and reward controllers. The
 * builder runs once from top to bottom, creating each object and filling in its fields on the
 * spot. Data files that fail to load are logged and do not stop the build.
 */
#include "scenes/MainScene.h"

#include "arena/PassiveController.h"
#include "arena/RaidsDataHolder.h"
#include "progression/RewardGenerator.h"
#include "edition/DeveloperRun.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/GameC.h"
#include "foundation/InputSystem.h"
#include "foundation/LevelsController.h"
#include "foundation/SaveLoadSystem.h"
#include "foundation/SoundController.h"
#include "platform/Platform.h"
#include "progression/LeagueController.h"
#include "scenes/DeveloperToolsUI.h"
#include "scenes/MainSceneUI.h"
#include "scenes/SceneCurtain.h"
#include "scenes/SceneNames.h"
#include "scenes/TutorialScenes.h"
#include "services/RemoteConfigHelper.h"
#include "services/VantrelRemoteConfigHelper.h"

namespace {

// Maps level keys to scene names. The names come from the same SceneNames constants that
// RegisterGameScenes registers, so a new level needs an entry in both places.
void AddLevelTable(LevelsController& levels) {
    using Key = LevelsController::LevelKeyData;
    levels.activateNewScene = true;
    levels.scenes = {
        {Key::MergeLevel, SceneNames::Merge},
        {Key::BattleLevel, SceneNames::Battle},
        {Key::ArenaBattleLevel, SceneNames::ArenaBattle},
        {Key::BattleEnvironment_1, SceneNames::BattleEnvironment[0]},
        {Key::BattleEnvironment_2, SceneNames::BattleEnvironment[1]},
        {Key::BattleEnvironment_3, SceneNames::BattleEnvironment[2]},
        {Key::BattleEnvironment_4, SceneNames::BattleEnvironment[3]},
        {Key::BattleEnvironment_5, SceneNames::BattleEnvironment[4]},
    };
}

// The current league for everything that reads it: rewards, enemies, end screens, environments.
void AddLeagueController() { engine::GameObject::Create("LeagueController")->AddComponent<LeagueController>(); }

// The remote tunables: the publisher's game configuration always, the remote-configuration service
// only when the platform settings give it an address.
void AddRemoteConfigLoaders() {
    // Both loaders share one object; the second is added when the platform's remoteConfig is set.
    engine::GameObject* loaders = engine::GameObject::Create("RemoteConfig");
    loaders->AddComponent<VantrelRemoteConfigHelper>();
    if (platform::Current().remoteConfig) loaders->AddComponent<RemoteConfigHelper>();
}

}  // namespace

void BuildMainScene(engine::Scene&) {
    // Made first, so the save object exists before the controllers and screens created below.
    engine::GameObject::Create("SaveLoadSystem")->AddComponent<SaveLoadSystem>();

    auto* game = engine::GameObject::Create("GameController");
    AddLevelTable(*game->AddComponent<LevelsController>());
    game->AddComponent<GameC>()->targetFrameRate = 60;
    AddLeagueController();
    AddRemoteConfigLoaders();

    BuildSceneCurtain(mainSceneCurtain);

    // The loader reports failure through this string. Its result is assigned either way, so the
    // controller exists even when the file is bad.
    std::string soundError;
    engine::GameObject::Create("SoundController")->AddComponent<SoundController>()->allSoundSettings =
        SoundController::LoadSoundSettings(platform::DefaultDataDir() + "/sounds/sounds.json", soundError);
    if (!soundError.empty()) engine::Log::Error(soundError);
    InputSystem::CreateTouchSurface();

    // the view every level and screen is seen through, and the sun until a level brings its own
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    // From 8.5 up and 9.5 behind the target, the view tilts down by about 42 degrees.
    camera->transform()->SetPosition({0.0f, 8.5f, -6.5f});
    camera->transform()->LookAt({0.0f, 0.0f, 3.0f});
    camera->AddComponent<engine::Camera>()->fieldOfView = 50.0f;
    engine::GameObject::Create("Directional Light")->AddComponent<engine::Light>()->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});

    // started after the boot, the boot's event system serves this scene too
    engine::ui::UIBuilder::EnsureEventSystem();
    BuildMainSceneUI();
    BuildTutorialUI();
    // Developer tools are left out of the scene entirely unless the developer run is on.
    if (DeveloperRun::IsOn()) BuildDeveloperToolsUI();

    auto* passive = engine::GameObject::Create("PassiveController")->AddComponent<Passive::PassiveController>();
    std::string passiveError;
    // Follows the same pattern as the sounds: the loaded template is assigned first and an error
    // is logged after, leaving the controller in place.
    passive->generationData =
        Passive::PassiveController::LoadTemplate(platform::DefaultDataDir() + "/passive_track.json", passiveError);
    passive->numOfAddGeneration = 10;
    if (!passiveError.empty()) engine::Log::Error(passiveError);
    engine::GameObject::Create("RaidsDataHolder")->AddComponent<RaidsDataHolder>();
    engine::GameObject::Create("RewardGenerator")->AddComponent<RewardGenerator>();
}
