/*
 * Runs a VantrelRemoteConfigHelper against a fake SDK and checks what reaches the shared
 * RemoteConfigData and DataHolder instances. A test fills the fake's text, marks it ready, makes
 * the loader and lets frames pass, then reads the outcome through the fixture's config and assets
 * pointers. Waking and applying are separate steps: defaults are written while the loader is made,
 * the text once the SDK reports ready. The fixture moves some tunables off their defaults
 * beforehand, so that both steps leave a visible trace. Rejected input is checked through the
 * captured log as well as through the values.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "characters/ItemType.h"
#include "engine/core/Engine.h"
#include "engine/json/Json.h"
#include "platform/VantrelSdk.h"
#include "services/VantrelRemoteConfigHelper.h"
#include "unit/services/RemoteLoaderFixture.h"

namespace {

// The SDK as the loader sees it: a game configuration text that becomes ready when the test says.
class FakeVantrelSdk : public platform::VantrelSdk {
public:
    // Can be flipped between frames; while it is false the loader must leave the text alone,
    // however long it has been there.
    bool ready = false;
    std::string text;

    void Start(const Configuration&) override {}
    bool IsInitialized() const override { return true; }
    void TrackLevelStarted(const std::string&, int, int, const std::string&, int, const std::string&) override {}
    void TrackLevelCompleted(const std::string&, int, int, const std::string&, int, const std::string&) override {}
    void TrackLevelFailed(const std::string&, int, int, const std::string&, int, const std::string&) override {}
    void TrackCustomEvent(const std::string&, int, const std::string&, const std::string&) override {}
    void TrackCustomEvent(const std::string&, const std::string&, const std::string&) override {}
    void TrackClick(const std::string&, const std::string&) override {}
    std::string GetLocalizedText(const std::string& key) const override { return key; }
    int CurrentLanguage() const override { return EnglishLanguage; }
    bool IsGameConfigReady() const override { return ready; }
    std::string GameConfigText() const override { return text; }
};

class PublisherConfigLoaderTest : public testsupport::RemoteLoaderTest {
protected:
    // The loaders hold its address, so it has to stay alive for as long as one of them can still
    // run a frame.
    FakeVantrelSdk sdk;

    VantrelRemoteConfigHelper* MakeLoader(bool isWork = true) {
        // Waking is held back until this scope closes on return, so the SDK and the isWork flag
        // set below are in place when the loader wakes.
        engine::BuildScope scope;
        auto* loader = engine::GameObject::Create("VantrelRemoteConfigHelper")->AddComponent<VantrelRemoteConfigHelper>();
        loader->sdk = &sdk;
        loader->isWork = isWork;
        return loader;
    }
    // the configuration, ready at once, applied by a loader made now
    void Apply(const VantrelGameConfig& configuration) { ApplyText(engine::ToJson(configuration)); }
    void ApplyText(std::string text) {
        sdk.text = std::move(text);
        sdk.ready = true;
        // A loader applies its text once, so a second configuration in the same test needs a new
        // loader, whose waking also writes the defaults again.
        MakeLoader();
        Frames(2);
    }
    static std::string DataFile(const std::string& name) {
        // A file that cannot be opened gives an empty string and no failure, so a caller should
        // check what it parsed, as the sixteen-row assertion below does.
        std::ifstream file(testsupport::DataDir() + "/" + name);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

// The numbers tell the stages apart: the fixture starts at 3, waking gives 10, the first text
// gives 4, and a text changed afterwards to 7 must leave 4 standing.
TEST_F(PublisherConfigLoaderTest, WritesTheDefaultsOnWakingAndAppliesOnceWhenTheSdkIsReady) {
    sdk.text = R"({"ItemsOfferShowEveryBattle":4})";
    MakeLoader();
    EXPECT_EQ(config->showItemsOfferEveryBattle, 10);
    EXPECT_TRUE(config->isEnableSnappingInInventory);
    Frames(5);
    EXPECT_EQ(config->showItemsOfferEveryBattle, 10) << "not ready yet";
    sdk.ready = true;
    Frames(1);
    EXPECT_EQ(config->showItemsOfferEveryBattle, 4);
    // The text names just the item offer. The parsed record still holds 0 for the snapping switch
    // and that 0 is written, so leaving a switch out turns it off instead of keeping the default
    // true.
    EXPECT_FALSE(config->isEnableSnappingInInventory) << "the record's 0 applies";
    sdk.text = R"({"ItemsOfferShowEveryBattle":7})";
    Frames(3);
    EXPECT_EQ(config->showItemsOfferEveryBattle, 4) << "later changes are not picked up";
}

// The fixture's 3 and {1, 2} turning into 10 and 20 proves that waking wrote the defaults, while
// the 4 waiting in a ready text is ignored.
TEST_F(PublisherConfigLoaderTest, ALoaderThatDoesNotWorkOnlyWritesTheDefaults) {
    sdk.text = R"({"ItemsOfferShowEveryBattle":4})";
    sdk.ready = true;
    MakeLoader(false);
    Frames(3);
    EXPECT_EQ(config->showItemsOfferEveryBattle, 10);
    EXPECT_EQ(config->minMaxPlayerInLeague.minCount, 20);
}

// The mythic number feeds both the mythic and the snapping switch, and mythicOn is the result
// expected of both. The sound number goes to a float field, so 2 must arrive as 2.0 and not be
// reduced to on or off.
struct IntegerCase {
    int mythic;
    int sound;
    bool mythicOn;
    float soundValue;
};

class PublisherIntegers : public PublisherConfigLoaderTest, public ::testing::WithParamInterface<IntegerCase> {};

TEST_P(PublisherIntegers, SwitchesCountAsOnWhenNotZeroAndSoundKeepsItsNumber) {
    VantrelGameConfig configuration;
    configuration.IsEnableMythicUpgrades = GetParam().mythic;
    configuration.IsEnableSound = GetParam().sound;
    configuration.EnableSnappingInInventory = GetParam().mythic;
    // The default is 10, so reading -1 back shows that a negative count passes through without
    // being clamped.
    configuration.ShowRerollRarityEveryCharaterCreated = -1;
    Apply(configuration);
    EXPECT_EQ(config->isEnableMythicUpgrades, GetParam().mythicOn);
    EXPECT_EQ(config->isEnableSnappingInInventory, GetParam().mythicOn);
    EXPECT_FLOAT_EQ(config->isEnableSound, GetParam().soundValue);
    EXPECT_EQ(config->showRerollRarityEveryCharaterCreated, -1);
    // Left unset above, so it has to come out at the same 5 that the code defaults give.
    EXPECT_EQ(config->showUpgradeRarityEveryCharaterCreated, 5);
}

// The -1 row pins the rule as "not zero" rather than "greater than zero", and the 2 row rules out
// a comparison with 1.
INSTANTIATE_TEST_SUITE_P(Values, PublisherIntegers,
                         ::testing::Values(IntegerCase{2, 2, true, 2.0f}, IntegerCase{0, 1, false, 1.0f},
                                           IntegerCase{-1, 0, true, 0.0f}));

// These members are strings that themselves hold JSON, laid over what is already there. The league
// range shows it: the defaults are 20 and 40, the text names just maxCount 30, and the result is
// 20 and 30. The reward table gets no text and must keep its row count.
TEST_F(PublisherConfigLoaderTest, JsonMembersOverwriteTheFieldsTheyNameAndEmptyOnesChangeNothing) {
    const std::size_t dropRows = assets->rewardDropTable.dropTable.size();
    VantrelGameConfig configuration;
    configuration.BattleCoefValues = R"({"battleEnemyStatsCoef":0.5})";
    configuration.NewItemsDropCoef = R"({"minDropCoef":0.25})";
    configuration.MinMaxPlayerInLeague = R"({"maxCount":30})";
    configuration.ArenaValues = R"({"arenaRvRarityTimeInSeconds":99})";
    configuration.PassiveAddDataGeneration = R"({"comment":"remote"})";
    Apply(configuration);
    EXPECT_FLOAT_EQ(config->battleCoefValues.battleEnemyStatsCoef, 0.5f);
    EXPECT_FLOAT_EQ(config->battleCoefValues.battleEnemyUltaCDCoef, 5.0f);
    EXPECT_FLOAT_EQ(config->newItemsDropCoef.minDropCoef, 0.25f);
    EXPECT_FLOAT_EQ(config->newItemsDropCoef.newItemDropCoef, 1.0f);
    EXPECT_EQ(config->minMaxPlayerInLeague.minCount, 20);
    EXPECT_EQ(config->minMaxPlayerInLeague.maxCount, 30);
    EXPECT_EQ(config->arenaValues.arenaRvRarityTimeInSeconds, 99);
    // Not named in the text, so it must still equal the value the fixture loaded from the data
    // folder.
    EXPECT_EQ(config->arenaValues.arenaOpenValue, RemoteConfigData::editorArenaValues.arenaOpenValue);
    EXPECT_EQ(assets->passiveAddDataGeneration.comment, "remote");
    EXPECT_FALSE(assets->passiveAddDataGeneration.passiveAddDataRangeValues.empty());
    EXPECT_EQ(assets->rewardDropTable.dropTable.size(), dropRows);
}

// Remote arena values that would give oversized or empty enemy armies are mended as they arrive.
TEST_F(PublisherConfigLoaderTest, ArenaArmiesFromTheConfigurationFitTheEnemySlots) {
    VantrelGameConfig configuration;
    configuration.ArenaValues = R"({"enemyInArenaBattle":{"enemyInRaid":[{"enemyCount":40,"weight":1}]}})";
    Apply(configuration);
    ASSERT_EQ(config->arenaValues.enemyInArenaBattle.enemyInRaid.size(), 1u);
    EXPECT_EQ(config->arenaValues.enemyInArenaBattle.enemyInRaid[0].enemyCount, 3);
    // The warning gives the path with the row index, the value received and the value used. The
    // whole line is compared, so a change of wording breaks this test.
    EXPECT_TRUE(Logged("[Warning] arena enemyInRaid[0].enemyCount: 40 replaced by 3"));

    // The second Apply goes through a new loader. An empty list must not stay empty: it ends up
    // with as many rows as the editor's values have.
    configuration.ArenaValues = R"({"enemyInArenaBattle":{"enemyInRaid":[]}})";
    Apply(configuration);
    EXPECT_EQ(config->arenaValues.enemyInArenaBattle.enemyInRaid.size(),
              RemoteConfigData::editorArenaValues.enemyInArenaBattle.enemyInRaid.size());
}

TEST_F(PublisherConfigLoaderTest, SixteenLeagueRowsReplaceTheAssetsRowsNamesIncluded) {
    const LeagueValuesData fromFile = engine::FromJson<LeagueValuesData>(DataFile("leagues.json")).value;
    ASSERT_EQ(fromFile.leagueSettings.size(), 16u);
    // Cuts the loaded table to three blank rows, so that sixteen matching rows afterwards can only
    // have come from the text.
    assets->leagueValuesData.leagueSettings.assign(3, {});
    VantrelGameConfig configuration;
    configuration.LeagueValuesData = DataFile("leagues.json");
    Apply(configuration);
    // Comparing the whole JSON covers the league names too, which the keyed loader leaves blank.
    EXPECT_EQ(engine::ToJson(assets->leagueValuesData), engine::ToJson(fromFile));
    EXPECT_FALSE(Logged("[Error] leagueSettings.Clear==========================="));
}

TEST_F(PublisherConfigLoaderTest, ItemsOfOneKindShareTheirMembersStatsAndAKindWithoutMemberKeepsItsOwn) {
    InventoryItemData secondCow = Item(0);
    secondCow.type = ItemType::Cow;
    secondCow.uniqueItemIdentificator = 9001;
    InventoryItemData burger = Item(0);
    burger.type = ItemType::Burger;
    burger.uniqueItemIdentificator = 9002;
    // Inserting at the front shifts the existing rows by one, and the extra Cow goes to the end. A
    // loader that matched by position, or stopped at the first Cow, would fail here.
    assets->itemsData.items.insert(assets->itemsData.items.begin(), burger);
    assets->itemsData.items.push_back(secondCow);
    const float sharkHp = assets->itemsData.GetItemByType(ItemType::Shark)->hp;

    VantrelGameConfig configuration;
    configuration.Cow = R"({"hp":321,"damage":12})";
    configuration.MythicLevelsData = R"({"maxLevel":7})";
    Apply(configuration);

    int cows = 0;
    for (const InventoryItemData& item : assets->itemsData.items) {
        if (item.type != ItemType::Cow) continue;
        ++cows;
        EXPECT_FLOAT_EQ(item.hp, 321.0f);
        EXPECT_FLOAT_EQ(item.damage, 12.0f);
        EXPECT_FLOAT_EQ(item.moveSpeed, 0.0f) << "copied from a fresh item";
    }
    // One Cow comes from the data folder and one was appended above. Without this count the loop
    // could pass without having checked a single item.
    EXPECT_EQ(cows, 2);
    // No member carries a Burger text, so the row at the front must come through with its JSON
    // unchanged.
    EXPECT_EQ(engine::ToJson(Item(0)), engine::ToJson(burger));
    EXPECT_FLOAT_EQ(assets->itemsData.GetItemByType(ItemType::Shark)->hp, sharkHp) << "no Shark text";
    EXPECT_EQ(assets->mythicLevelsData.maxLevel, 7) << "steps after the items still apply";
}

TEST_F(PublisherConfigLoaderTest, ElementAndMythicTextsCopyFromFreshRecordsKeepingImagesAndCurve) {
    const std::size_t images = assets->elementData.elementImages.size();
    // The curve is kept as JSON text so that it can be compared whole after the load.
    const std::string curve = engine::ToJson(assets->mythicLevelsData.dificultyCurve);
    ASSERT_GT(images, 0u);
    VantrelGameConfig configuration;
    configuration.ElementData = R"({"elementDamageSettings":[{"attackType":1,"damageType":2,"damagePercent":40}]})";
    configuration.MythicLevelsData = R"({"maxLevel":7,"coef":2})";
    Apply(configuration);
    ASSERT_EQ(assets->elementData.elementDamageSettings.size(), 1u);
    EXPECT_EQ(assets->elementData.elementImages.size(), images);
    EXPECT_EQ(assets->mythicLevelsData.maxLevel, 7);
    EXPECT_FLOAT_EQ(assets->mythicLevelsData.coef, 2.0f);
    // Unlike the tunables, this record is not overlaid: the text is read into a fresh one and
    // copied, so a number it does not name falls to 0. The images and the curve are left out of
    // that copying.
    EXPECT_FLOAT_EQ(assets->mythicLevelsData.defaultNeedXP, 0.0f);
    EXPECT_EQ(engine::ToJson(assets->mythicLevelsData.dificultyCurve), curve);
}

TEST_F(PublisherConfigLoaderTest, AMalformedTextInAMemberIsLoggedAndSkipped) {
    const std::string rarityBefore = engine::ToJson(assets->rarityData);
    VantrelGameConfig configuration;
    // Well-formed JSON, but with a word where rarity is expected as a number. The entire member is
    // dropped, so the asset must match its earlier JSON, and StartItems after it must still apply.
    configuration.RarityData = R"({"raritySettings":[{"rarity":"rare"}]})";
    configuration.StartItems = R"({"items":[{"type":3,"count":2}]})";
    Apply(configuration);
    EXPECT_EQ(engine::ToJson(assets->rarityData), rarityBefore);
    EXPECT_TRUE(LoggedErrorContaining("RarityData"));
    ASSERT_EQ(assets->playerStartItems.items.size(), 1u);
}

TEST_F(PublisherConfigLoaderTest, AMistypedMemberIsLoggedAndSkippedWhileTheOthersApply) {
    // Written by hand because the typed record cannot express these mistakes: a word in place of a
    // count, and a bare object where a string holding JSON is expected.
    ApplyText(R"({"ItemsOfferShowEveryBattle":"four","ShowRerollRarityEveryCharaterCreated":3,)"
              R"("MinMaxRewardDropItems":{"minCount":1},"EnableSnappingInInventory":1})");
    EXPECT_EQ(config->showRerollRarityEveryCharaterCreated, 3);
    EXPECT_TRUE(config->isEnableSnappingInInventory);
    EXPECT_EQ(config->showItemsOfferEveryBattle, 10) << "the record's own value stands";
    EXPECT_EQ(config->minMaxPlayerDropCount.minCount, 2) << "a JSON member must be a text";
    EXPECT_TRUE(LoggedErrorContaining("ItemsOfferShowEveryBattle skipped"));
    EXPECT_TRUE(LoggedErrorContaining("MinMaxRewardDropItems skipped"));
}

TEST_F(PublisherConfigLoaderTest, ATextThatIsNoObjectAppliesNothing) {
    // The first text lacks its closing brace; the second is valid JSON, but an array.
    for (const char* text : {"{\"ItemsOfferShowEveryBattle\":4", "[4]"}) {
        // Without clearing, the second round could pass on the error logged by the first. The 3
        // set next is there so that a 10 afterwards proves the new loader woke and wrote its
        // defaults.
        engine::Log::ClearCaptured();
        config->showRerollRarityEveryCharaterCreated = 3;
        ApplyText(text);
        EXPECT_EQ(config->showRerollRarityEveryCharaterCreated, 10) << "only the defaults of waking: " << text;
        EXPECT_TRUE(LoggedErrorContaining("publisher game configuration skipped")) << text;
    }
}

}  // namespace
