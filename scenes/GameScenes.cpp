/*
 * Ties each scene name to its build index and builder in one pass, so a scene can be built when it
 * is asked for.
 */
#include "scenes/GameScenes.h"

#include "scenes/ArenaBattleScene.h"
#include "scenes/BattleEnvironmentScenes.h"
#include "scenes/BattleScene.h"
#include "scenes/BootScene.h"
#include "scenes/GalleryScene.h"
#include "scenes/MainScene.h"
#include "scenes/MergeScene.h"
#include "scenes/SceneNames.h"

void RegisterGameScenes(engine::SceneManager& scenes) {
    // Counts up in registration order: Boot is 0, Main 1, the environments 5 to 9 and the gallery
    // 10. A scene inserted earlier shifts every index after it.
    int index = 0;
    scenes.RegisterScene(SceneNames::Boot, index++, BuildBootScene);
    scenes.RegisterScene(SceneNames::Main, index++, BuildMainScene);
    scenes.RegisterScene(SceneNames::Merge, index++, BuildMergeScene);
    scenes.RegisterScene(SceneNames::Battle, index++, BuildBattleScene);
    scenes.RegisterScene(SceneNames::ArenaBattle, index++, BuildArenaBattleScene);
    const engine::SceneBuilder environments[] = {BuildBattleEnvironment1, BuildBattleEnvironment2, BuildBattleEnvironment3,
                                                 BuildBattleEnvironment4, BuildBattleEnvironment5};
    // Names and builders pair by position, so both arrays must keep the same order.
    for (int i = 0; i < 5; ++i) scenes.RegisterScene(SceneNames::BattleEnvironment[i], index++, environments[i]);
    scenes.RegisterScene(kGallerySceneName, index++, BuildGalleryScene);
}
