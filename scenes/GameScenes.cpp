#include "scenes/GameScenes.h"

#include "scenes/BootScene.h"
#include "scenes/GalleryScene.h"
#include "scenes/MainScene.h"
#include "scenes/MergeScene.h"
#include "scenes/SceneNames.h"

namespace {
// Level scenes whose contents come later are empty until then.
void EmptyScene(engine::Scene&) {}
}  // namespace

void RegisterGameScenes(engine::SceneManager& scenes) {
    int index = 0;
    scenes.RegisterScene(SceneNames::Boot, index++, BuildBootScene);
    scenes.RegisterScene(SceneNames::Main, index++, BuildMainScene);
    scenes.RegisterScene(SceneNames::Merge, index++, BuildMergeScene);
    scenes.RegisterScene(SceneNames::Battle, index++, EmptyScene);
    scenes.RegisterScene(SceneNames::ArenaBattle, index++, EmptyScene);
    for (const char* environment : SceneNames::BattleEnvironment) scenes.RegisterScene(environment, index++, EmptyScene);
    scenes.RegisterScene(kGallerySceneName, index++, BuildGalleryScene);
}
