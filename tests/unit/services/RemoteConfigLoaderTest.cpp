/*
 * Runs a RemoteConfigHelper against a fake keyed service, with the connection result picked by the
 * test, and reads what reaches the shared config and assets. The loader loops: it checks the
 * connection, asks for a fetch when online, waits out a cooldown and checks again. Replies arrive
 * separately through OnFetchCompleted, so a test decides when one comes and whether it succeeds.
 * Frames and Seconds move the loop along.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/json/Json.h"
#include "platform/RemoteConfigService.h"
#include "services/RemoteConfigHelper.h"
#include "unit/services/RemoteLoaderFixture.h"

namespace {

// The service as the loader sees it: keyed JSON texts, and fetches the test completes by hand.
class FakeRemoteConfigService : public platform::RemoteConfigService {
public:
    // Numbers and switches are held as text too; the getters below convert them on reading.
    std::map<std::string, std::string> values;
    std::string environment = "test-environment";
    int fetches = 0;
    // Falls back to 0 as fetches are answered, whereas fetches keeps the running total of
    // requests.
    int pending = 0;

    std::string EnvironmentId() const override { return environment; }
    void SetEnvironmentId(const std::string& environmentId) override { environment = environmentId; }
    void Fetch() override {
        ++fetches;
        ++pending;
    }
    // ends every fetch under way
    void Complete(bool ok) {
        // Raises one event per fetch under way, so it does nothing when none was asked for.
        for (; pending > 0; --pending) OnFetchCompleted.Invoke(ok);
    }
    bool HasKey(const std::string& key) const override { return values.count(key) > 0; }
    std::string GetString(const std::string& key, const std::string& fallback) const override {
        return HasKey(key) ? values.at(key) : fallback;
    }
    int GetInt(const std::string& key, int fallback) const override {
        // std::stoi throws when the text does not begin with a number, so a test must give numeric
        // text for keys read this way.
        return HasKey(key) ? std::stoi(values.at(key)) : fallback;
    }
    float GetFloat(const std::string& key, float fallback) const override {
        return HasKey(key) ? std::stof(values.at(key)) : fallback;
    }
    bool GetBool(const std::string& key, bool fallback) const override {
        // A key that is present with anything but the exact text "true" reads as false; the
        // fallback is for absent keys.
        return HasKey(key) ? values.at(key) == "true" : fallback;
    }
};

// The loader with the device's connection decided by the test.
class TestRemoteConfigHelper : public RemoteConfigHelper {
public:
    bool online = true;
    int checks = 0;

protected:
    engine::Routine CheckConnection(std::function<void(bool)> callback) override {
        ++checks;
        // The callback runs before the routine could ever suspend, so the loader knows the result
        // within the same step. The co_return below is what makes this function a coroutine
        // although it waits for nothing.
        callback(online);
        co_return;
    }
};

class RemoteConfigLoaderTest : public testsupport::RemoteLoaderTest {
protected:
    FakeRemoteConfigService service;

    // the loaders go before the service they listen to
    void TearDown() override {
        for (TestRemoteConfigHelper* loader : engine::FindObjectsOfType<TestRemoteConfigHelper>(true))
            engine::Destroy(loader->gameObject());
        // Destruction takes effect as the frame runs, and that has to happen while the service
        // member still exists.
        Frames(1);
    }

    TestRemoteConfigHelper* MakeLoader(bool online = true, bool isEnable = true, std::string environmentID = "") {
        // The loader wakes when this scope closes on return. Its first check happens then, so the
        // service, connection and environment must be set before that point.
        engine::BuildScope scope;
        auto* loader = engine::GameObject::Create("RemoteConfigHelper")->AddComponent<TestRemoteConfigHelper>();
        loader->service = &service;
        loader->online = online;
        loader->isEnable = isEnable;
        loader->environmentID = std::move(environmentID);
        return loader;
    }
    // a fetch answered with these values on the next frame
    void Reply(std::map<std::string, std::string> values) {
        // The values go in before the completion event because the loader reads them while
        // handling it. Complete answers pending fetches, so an online loader must already have
        // asked for one.
        service.values = std::move(values);
        Frames(1);
        service.Complete(true);
    }
};

TEST_F(RemoteConfigLoaderTest, TheLoadersEnvironmentIsSetOnTheService) {
    TestRemoteConfigHelper* loader = MakeLoader(true, true, "0d6c7e1a-staging");
    // The service's own id is remembered before the loader's id replaces it.
    EXPECT_EQ(loader->defaultEnvironmentID, "test-environment");
    EXPECT_EQ(service.environment, "0d6c7e1a-staging");
}

TEST_F(RemoteConfigLoaderTest, AFetchSomeoneElseAskedForIsAppliedToo) {
    // Offline, the loader asks for no fetch and nothing is pending, so the event is raised
    // directly below to play a fetch started elsewhere.
    MakeLoader(false);
    ASSERT_EQ(service.fetches, 0);
    service.values = {{"MinMaxRewardDropItems", R"({"maxCount":9})"}};
    service.OnFetchCompleted.Invoke(true);
    EXPECT_EQ(config->minMaxPlayerDropCount.maxCount, 9);
}

TEST_F(RemoteConfigLoaderTest, WakingWritesTheCodeDefaultsTakesTheServiceEnvironmentAndChecksAtOnce) {
    // Being disabled stops just the checking: defaults and environment id are handled in both
    // rounds, and one fetch in total is counted after them.
    for (bool isEnable : {true, false}) {
        config->showItemsOfferEveryBattle = 3;
        TestRemoteConfigHelper* loader = MakeLoader(true, isEnable);
        EXPECT_TRUE(config->isEnableSnappingInInventory);
        EXPECT_EQ(config->showItemsOfferEveryBattle, 10);
        EXPECT_EQ(config->minMaxPlayerInLeague.minCount, 20);
        EXPECT_EQ(loader->environmentID, "test-environment");
        EXPECT_EQ(loader->checks, isEnable ? 1 : 0) << "isEnable " << isEnable;
        // The loader is removed before the next round, so its loop cannot add checks or fetches to
        // the final count.
        engine::Destroy(loader->gameObject());
        Frames(1);
    }
    EXPECT_EQ(service.fetches, 1);
}

// The length of a wait is settled when it begins, so the 300 from the reply counts from the second
// wait on. After 58 s there is still one check, and 2.1 s more passes 60 and brings the second. A
// further 299 s brings nothing, and 1.1 s after that the third check comes.
TEST_F(RemoteConfigLoaderTest, WaitsSixtySecondsBeforeTheFirstReplyThenTheConfiguredCooldown) {
    TestRemoteConfigHelper* loader = MakeLoader();
    Reply({{"ConfigFetchCooldown", "300"}});
    EXPECT_FLOAT_EQ(loader->fethTimeout, 300.0f);
    Seconds(58.0);
    EXPECT_EQ(loader->checks, 1) << "the wait begun before the reply is 60 s";
    Seconds(2.1);
    EXPECT_EQ(loader->checks, 2);
    EXPECT_EQ(service.fetches, 2);
    // The service still holds the 300, so this reply leaves the cooldown as it is; a reply without
    // the key would set it to 0.
    service.Complete(true);
    Seconds(299.0);
    EXPECT_EQ(loader->checks, 2);
    Seconds(1.1);
    EXPECT_EQ(loader->checks, 3);
}

// An absent cooldown or snapping key is read as zero or false and does not keep the current value:
// the cooldown drops from 60 to 0 and the switch from true to false.
TEST_F(RemoteConfigLoaderTest, AConfigurationWithoutCooldownChecksEveryFrameAndSwitchesSnappingOff) {
    TestRemoteConfigHelper* loader = MakeLoader();
    Reply({});
    EXPECT_FLOAT_EQ(loader->fethTimeout, 0.0f);
    EXPECT_FALSE(config->isEnableSnappingInInventory);
    // The wait begun before the reply still lasts its 60 s. After it the loop has nothing to wait
    // for and checks once per frame, hence three more checks in three frames.
    Seconds(60.1);
    const int checks = loader->checks;
    Frames(3);
    EXPECT_EQ(loader->checks, checks + 3);
}

TEST_F(RemoteConfigLoaderTest, OfflineNoFetchIsAskedAndTheLoopChecksAgainAfterTheCooldown) {
    const bool wasEnabled = engine::Log::IsEnabled();
    // The info line is looked for with logging on, and the former setting is restored afterwards
    // so that other tests are not affected.
    engine::Log::SetEnabled(true);
    TestRemoteConfigHelper* loader = MakeLoader(false);
    EXPECT_TRUE(Logged("[Info] <color=blue>Internet connection: </color>False"));
    Seconds(120.1);
    engine::Log::SetEnabled(wasEnabled);
    // One check at the start, one after 60 s and one after 120 s.
    EXPECT_EQ(loader->checks, 3);
    EXPECT_EQ(service.fetches, 0);
}

TEST_F(RemoteConfigLoaderTest, AFailedFetchOrAReplyAfterTheLoaderIsGoneChangesNothing) {
    TestRemoteConfigHelper* loader = MakeLoader();
    // Both values differ from the current 60 and true, so applying either of them would show.
    service.values = {{"ConfigFetchCooldown", "5"}, {"EnableSnappingInInventory", "false"}};
    service.Complete(false);
    EXPECT_FLOAT_EQ(loader->fethTimeout, 60.0f);
    EXPECT_TRUE(config->isEnableSnappingInInventory);

    // A failed fetch does not end the loop: after the 60 s wait it asks again, which leaves one
    // fetch pending when the loader is destroyed.
    Seconds(60.1);
    ASSERT_EQ(service.pending, 1);
    engine::Destroy(loader->gameObject());
    Frames(1);
    service.Complete(true);
    EXPECT_TRUE(config->isEnableSnappingInInventory);
}

TEST_F(RemoteConfigLoaderTest, ACompletedFetchOverwritesOnlyTheFieldsItsTextsName) {
    const RarityData rarityBefore = assets->rarityData;
    const std::size_t dropRows = assets->rewardDropTable.dropTable.size();
    MakeLoader();
    // Covers three degrees of silence: texts naming one field of a range, RarityData as an object
    // naming none, and no text at all for the reward table. The ranges come out as 7 to 40 and 2
    // to 9, half text and half default. Snapping is sent because leaving it out would switch it
    // off.
    Reply({{"EnableSnappingInInventory", "true"},
           {"MinMaxPlayerInLeague", R"({"minCount":7})"},
           {"MinMaxRewardDropItems", R"({"maxCount":9})"},
           {"RarityWeightTable", R"({"rarityWeightList":[{"rarity":1,"weight":4}]})"},
           {"StartItems", R"({"items":[{"type":2,"count":3}]})"},
           {"RarityData", "{}"}});
    EXPECT_TRUE(config->isEnableSnappingInInventory);
    EXPECT_EQ(config->minMaxPlayerInLeague.minCount, 7);
    EXPECT_EQ(config->minMaxPlayerInLeague.maxCount, 40);
    EXPECT_EQ(config->minMaxPlayerDropCount.minCount, 2);
    EXPECT_EQ(config->minMaxPlayerDropCount.maxCount, 9);
    // A list that is named is replaced whole and not merged, so the text's single row is the only
    // one left.
    ASSERT_EQ(assets->rarityWeightTable.rarityWeightList.size(), 1u);
    EXPECT_EQ(assets->rarityWeightTable.rarityWeightList[0].weight, 4);
    ASSERT_EQ(assets->playerStartItems.items.size(), 1u);
    EXPECT_EQ(assets->playerStartItems.items[0].count, 3);
    EXPECT_EQ(engine::ToJson(assets->rarityData), engine::ToJson(rarityBefore));
    EXPECT_EQ(assets->rewardDropTable.dropTable.size(), dropRows) << "an absent text changes nothing";
}

TEST_F(RemoteConfigLoaderTest, LeagueRowsAreReplacedByTheTextsRowsWithoutTheirNames) {
    MakeLoader();
    Reply({{"LeagueValuesData",
            R"({"minMaxPlayerLeagueDropValue":{"minCount":4,"maxCount":8},"leagueSettings":[)"
            R"({"league":0,"leagueType":"x","needValuesToOpen":0,"leagueColor":{"r":1,"g":0,"b":0,"a":1}},)"
            R"({"league":10,"needValuesToOpen":50},{"league":20,"needValuesToOpen":120}]})"}});
    const LeagueValuesData& leagues = assets->leagueValuesData;
    ASSERT_EQ(leagues.leagueSettings.size(), 3u);
    EXPECT_EQ(leagues.leagueSettings[1].league, LeagueValuesData::LeagueEnum::Silver1);
    EXPECT_EQ(leagues.leagueSettings[2].needValuesToOpen, 120);
    EXPECT_FLOAT_EQ(leagues.leagueSettings[0].leagueColor.g, 0.0f);
    // The text gives "x", but this loader does not carry the league name over, so the fresh row's
    // empty string remains.
    EXPECT_EQ(leagues.leagueSettings[0].leagueType, "");
    EXPECT_EQ(leagues.minMaxPlayerLeagueDropValue.maxCount, 8);
    EXPECT_FLOAT_EQ(leagues.minMaxPlayerLeagueDropValue.onLoseCoef, 0.0f) << "copied from a fresh record";
    // With three rows this error line is logged, yet the rows are applied all the same.
    EXPECT_TRUE(Logged("[Error] leagueSettings.Clear==========================="));
}

TEST_F(RemoteConfigLoaderTest, AnItemTextResetsTheStatsItDoesNotNameAndItemsWithoutTextKeepTheirs) {
    const InventoryItemData untouched = Item(1);
    const std::string name = Item(0).itemNameCode;
    const ElementData::ElementType element = Item(0).element;
    MakeLoader();
    // The text is found under the item's own itemNameCode, so the name inside it must be ignored.
    // Name and element are kept, while the stats are copied from a fresh item and fall to 0 unless
    // named.
    Reply({{name, R"({"hp":150,"itemNameCode":"renamed"})"}});
    EXPECT_FLOAT_EQ(Item(0).hp, 150.0f);
    for (float stat : {Item(0).damage, Item(0).cooldown, Item(0).moveSpeed, Item(0).criticalChance,
                       Item(0).criticalDamageCoef, Item(0).ultimateCooldown}) {
        EXPECT_FLOAT_EQ(stat, 0.0f);
    }
    EXPECT_EQ(Item(0).itemNameCode, name);
    EXPECT_EQ(Item(0).element, element);
    EXPECT_EQ(engine::ToJson(Item(1)), engine::ToJson(untouched));
}

TEST_F(RemoteConfigLoaderTest, AMalformedTextIsLoggedAndSkippedWhileTheOtherKeysApply) {
    const std::size_t leagueRows = assets->leagueValuesData.leagueSettings.size();
    const float hp = Item(0).hp;
    MakeLoader();
    // Three kinds of bad text: a word for a number, something that is not JSON, and an array cut
    // short. The last key is sound and must still apply.
    Reply({{"MinMaxPlayerInLeague", R"({"minCount":"many"})"},
           {"LeagueValuesData", "{not json"},
           {Item(0).itemNameCode, "[1,2"},
           {"MinMaxRewardDropItems", R"({"minCount":3})"}});
    EXPECT_EQ(config->minMaxPlayerInLeague.minCount, 20);
    EXPECT_EQ(assets->leagueValuesData.leagueSettings.size(), leagueRows);
    EXPECT_FLOAT_EQ(Item(0).hp, hp);
    EXPECT_EQ(config->minMaxPlayerDropCount.minCount, 3);
    EXPECT_TRUE(LoggedErrorContaining("MinMaxPlayerInLeague"));
    EXPECT_TRUE(LoggedErrorContaining("league values"));
    // Together with the unchanged row count, this shows that the bad text was dropped before the
    // league rows were touched.
    EXPECT_FALSE(Logged("[Error] leagueSettings.Clear==========================="));
}

}  // namespace
