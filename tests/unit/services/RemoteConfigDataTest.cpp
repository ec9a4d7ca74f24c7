/*
 * Checks RemoteConfigData on its own, with no loader involved: its code defaults, how a JSON text
 * is laid over it, which of two holders survives, and how a bad arena file is reported. The arena
 * values stand apart from the defaults, as they are loaded from a file by a static call and are
 * left alone when defaults are written.
 */
#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "services/RemoteConfigData.h"
#include "support/EngineFixture.h"
#include "unit/platform/TempFolder.h"

namespace {

class RemoteConfigDataTest : public testsupport::EngineTest {};

TEST_F(RemoteConfigDataTest, CodeDefaultsReplaceEverythingButTheArenaValues) {
    ASSERT_EQ(RemoteConfigData::LoadEditorArenaValues(testsupport::DataDir()), "");
    auto* config = engine::GameObject::Create("RemoteConfigData")->AddComponent<RemoteConfigData>();
    // Three of these must return to their defaults, 0.5 to 1.0, 0 to 10 and 2.0 to 0.9, while the
    // arena time's 7 must still stand in the JSON below.
    config->isEnableSound = 0.5f;
    config->showItemsOfferEveryBattle = 0;
    config->battleCoefValues.battleEnemyStatsCoef = 2.0f;
    config->arenaValues.arenaRvRarityTimeInSeconds = 7;
    config->SetDefaultValues();
    // One comparison of the whole JSON also pins field order and number format, so adding or
    // reordering a field means changing this text too.
    EXPECT_EQ(engine::ToJson(*config),
              R"({"isEnableSnappingInInventory":true,"isEnableMythicUpgrades":true,)"
              R"("battleCoefValues":{"battleEnemyUltaCDCoef":5.0,"battleEnemyArenaUltaCDCoef":1.2,"battleEnemyStatsCoef":0.9,)"
              R"("addPowerValuePerArenaWin":50.0,"arenaEnemyFindMinusPower":300.0},"isEnableSound":1.0,)"
              R"("minMaxPlayerDropCount":{"minCount":2,"maxCount":5},"minMaxPlayerInLeague":{"minCount":20,"maxCount":40},)"
              R"("newItemsDropCoef":{"newItemDropCoef":1.0,"dropCoefChangePerStep":0.0,"minDropCoef":1.0},)"
              R"("showItemsOfferEveryBattle":10,"showRerollRarityEveryCharaterCreated":10,"showUpgradeRarityEveryCharaterCreated":5,)"
              R"("arenaValues":{"isEnableArena":true,"arenaOpenValue":2,"enemyInArenaBattle":{"enemyInRaid":[)"
              R"({"enemyCount":1,"weight":20},{"enemyCount":2,"weight":50},{"enemyCount":3,"weight":30}]},)"
              R"("arenaBattlePointRewardCoef":1.0,"arenaBattlePointRewardMinMax":{"x":15.0,"y":30.0},)"
              R"("arenaRvRarityTimeInSeconds":7}})");
}

TEST_F(RemoteConfigDataTest, RemoteJsonOverwritesOnlyTheFieldsItHolds) {
    auto* config = engine::GameObject::Create("RemoteConfigData")->AddComponent<RemoteConfigData>();
    // An empty result means success. The nested object is merged and not replaced, which is why
    // battleEnemyUltaCDCoef keeps its 5.0.
    ASSERT_EQ(engine::FromJsonOverwrite(R"({"battleCoefValues":{"battleEnemyStatsCoef":0.5},"showItemsOfferEveryBattle":3})", *config), "");
    EXPECT_FLOAT_EQ(config->battleCoefValues.battleEnemyStatsCoef, 0.5f);
    EXPECT_FLOAT_EQ(config->battleCoefValues.battleEnemyUltaCDCoef, 5.0f);
    EXPECT_EQ(config->showItemsOfferEveryBattle, 3);
    EXPECT_EQ(config->showRerollRarityEveryCharaterCreated, 10);
}

TEST_F(RemoteConfigDataTest, ASecondHolderRemovesItselfAndTheFirstKeepsItsValues) {
    auto* first = engine::GameObject::Create("first")->AddComponent<RemoteConfigData>();
    first->showItemsOfferEveryBattle = 4;
    engine::GameObject* secondObject = engine::GameObject::Create("second");
    secondObject->AddComponent<RemoteConfigData>();
    // The Ref can still be asked once the object is gone, when the raw pointer must no longer be
    // used.
    engine::Ref<engine::GameObject> second(secondObject);
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(RemoteConfigData::Instance(), first);
    EXPECT_EQ(RemoteConfigData::Instance()->showItemsOfferEveryBattle, 4);
}

TEST_F(RemoteConfigDataTest, ABadArenaValuesFileIsAnErrorNamingIt) {
    testsupport::TempFolder data;
    data.Write("arena_values.json", R"({"arenaOpenValue": "Rare"})");
    const std::string error = RemoteConfigData::LoadEditorArenaValues(data.path());
    EXPECT_NE(error.find(data.File("arena_values.json")), std::string::npos) << error;
    // The word "Rare" stands where a number belongs; the message has to name the field as well as
    // the file path.
    EXPECT_NE(error.find("arenaOpenValue"), std::string::npos) << error;
}

}  // namespace
