/*
 * Runs the analytics calls and compares the JSON lines they leave in the save's analytics.jsonl,
 * which Analytics() reads back in written order. Most expectations are whole strings, so a renamed
 * key, a changed key order or a different number format fails them. The helper is used through
 * static calls and keeps its level flag between them, so the fixture resets that flag before each
 * test. Units are built from one shared item, which makes the expected power figures easy to work
 * out by hand.
 */
#include <gtest/gtest.h>

#include "characters/ILocalizedTexts.h"
#include "services/AnalyticsHelper.h"
#include "unit/services/ServicesFixture.h"

namespace {

using Rarity = RarityData::RarityEnum;

// Key order matters here: this text is compared as a string, both on its own and as the escaped
// value of secondText.
constexpr const char* kContext =
    R"({"league":"","place":0,"rating":0,"characters":0,"components":0,"best_character":{"name":"","rarity":"","power":0}})";

class AnalyticsHelperTest : public testsupport::ServicesTest {
protected:
    // hp 30 and damage 6 from each of the three; no text source is set, so names read as their keys
    InventoryItemData item;
    // isLevelStart is static and outlives a test. If it stayed true, the Level_Completed call made
    // before any start would be reported and the line count would be wrong.
    void SetUp() override {
        ServicesTest::SetUp();
        AnalyticsHelper::isLevelStart = false;
        SetLocalizedTexts(nullptr);
        item.itemNameCode = "item_shark";
        item.hp = 30.0f;
        item.damage = 6.0f;
    }
    // All three part pointers refer to the fixture's own item, so a unit is valid only while the
    // fixture lives, and a change to item changes every unit already built.
    BattleCharacterData Unit(Rarity rarity, const std::string& name = "") {
        BattleCharacterData unit;
        unit.rarity.rarity = rarity;
        unit.characterName = name;
        unit.mainType = unit.weaponType = unit.textureType = &item;
        return unit;
    }
    // ordered_json keeps keys as they were written, where plain json would sort them, so dump()
    // gives the line's own order back. A malformed line throws and fails the test.
    std::vector<nlohmann::ordered_json> Analytics() const {
        std::vector<nlohmann::ordered_json> out;
        for (const std::string& line : save.Lines("analytics.jsonl")) out.push_back(nlohmann::ordered_json::parse(line));
        return out;
    }
};

TEST_F(AnalyticsHelperTest, ContextIsTheDefaultRecordCompactOrIndented) {
    EXPECT_EQ(AnalyticsHelper::GenerateContext(false), kContext);
    // Parsing and dumping again strips the indentation, so this proves that the two forms differ
    // only in whitespace.
    EXPECT_EQ(nlohmann::ordered_json::parse(AnalyticsHelper::GenerateContext(true)).dump(), kContext);
    EXPECT_NE(AnalyticsHelper::GenerateContext(true).find('\n'), std::string::npos);
}

// Of the five calls only the first start and the first end after it leave a line. The start sets
// isLevelStart and the end clears it, so a repeated start or a second end adds nothing.
TEST_F(AnalyticsHelperTest, OneStartPairsWithOneEnd) {
    const AnalyticsHelper::Army player{Unit(Rarity::Rare), Unit(Rarity::Common), Unit(Rarity::Rare)};
    const AnalyticsHelper::Army enemy{Unit(Rarity::Common)};
    AnalyticsHelper::LevelResult result;
    result.random = true;
    result.units = 3;
    result.enemyUnits = 1;
    result.unitsLost = 1;
    result.unitsKilled = 1;
    result.abilityUsed = 2;
    // The fractions used are exact in binary, so they print as 10.5 and 12.25 with no rounding
    // digits after conversion from float.
    result.abilityDmgDealt = 10.5f;
    result.directDmgDealt = 40.0f;
    result.abilityDmgGet = 0.0f;
    result.directDmgGet = 12.25f;
    result.playerHp = 96.0f;
    result.enemyHp = 0.0f;

    AnalyticsHelper::Level_Completed(player, enemy, result);  // no start yet: not reported
    AnalyticsHelper::Level_Started(player, enemy, false);
    // Passes true while a start is still open. The recorded line keeps "manual", which shows that
    // this call neither adds a line nor alters the first one.
    AnalyticsHelper::Level_Started(player, enemy, true);
    AnalyticsHelper::Level_Completed(player, enemy, result);
    AnalyticsHelper::Level_Failed(player, enemy, result);

    const auto lines = Analytics();
    // Asserted, not just expected, because the lines are indexed below. Score is the player's sum,
    // Rare 36 x 3 + Common 36 x 1 + Rare 36 x 3 = 252, and secondNumber is the enemy's single
    // Common, 36.
    ASSERT_EQ(lines.size(), 2u);
    // power: (30 + 6) x (rarity + 1) per unit
    EXPECT_EQ(lines[0].dump(), std::string(R"({"event":"level_started","tag":"Rare,Common,Rare","level":0,"score":252,)") +
                                   R"("extra":"manual","secondNumber":36,"secondText":)" + nlohmann::json(kContext).dump() + "}");
    EXPECT_EQ(lines[1]["event"], "level_completed");
    // extra holds JSON text inside a string, so it is read as a string and compared literally,
    // including the spelling of its keys.
    EXPECT_EQ(lines[1]["extra"].get<std::string>(),
              R"({"unit_choice":"random","units":3,"enemy_units":1,"units_lost":1,"units_kiled":1,"ability_used":2,)"
              R"("ability_dmg_dealt":10.5,"direct_dmg_dealt":40.0,"ability_dmg_get":0.0,"direct_dmg_get":12.25,)"
              R"("player_hp":96.0,"enemy_hp":0.0})");
    EXPECT_FALSE(AnalyticsHelper::isLevelStart);
}

TEST_F(AnalyticsHelperTest, CharacterCreationListsTheIngredientsInAddOrder) {
    InventoryItemData zebra = item;
    zebra.itemNameCode = "item_zebra";
    const std::vector<const InventoryItemData*> items{&item, &zebra};
    const std::vector<MergeCharacterData> characters{Unit(Rarity::Epic, "Bob")};
    const BattleCharacterData generated = Unit(Rarity::Uncommon, "New");

    // In the order list 0 takes the next item and 1 the next character, so {0, 1, 0} gives
    // item_shark, Bob, item_zebra. The generated Uncommon unit has power 36 x 2 = 72.
    AnalyticsHelper::Character_Create(items, characters, {0, 1, 0}, generated);
    AnalyticsHelper::Character_Create(items, {}, {0, 0, 0}, generated);  // more entries than items: only what went in

    const auto lines = Analytics();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "character_create");
    // The number is written even when it is 0, unlike component_unlocked, whose line has no number
    // key at all.
    EXPECT_EQ(lines[0]["number"], 0);
    EXPECT_EQ(lines[0]["text"].get<std::string>(),
              R"({"ingridients":[{"type":"component","name":"item_shark","rarity":""},{"type":"character","name":"Bob","rarity":"Epic"},)"
              R"({"type":"component","name":"item_zebra","rarity":""}],"generated":{"name":"New","rarity":"Uncommon","power":72}})");
    EXPECT_EQ(lines[0]["secondText"].get<std::string>(), kContext);
    EXPECT_EQ(lines[1]["text"].get<std::string>(),
              R"({"ingridients":[{"type":"component","name":"item_shark","rarity":""},{"type":"component","name":"item_zebra","rarity":""}],)"
              R"("generated":{"name":"New","rarity":"Uncommon","power":72}})");
}

// Whole lines are compared, so an extra key fails too. Both component events carry the context in
// secondText, while a click has only its screen and button.
TEST_F(AnalyticsHelperTest, ComponentsAndClicks) {
    AnalyticsHelper::Component_Unlocked(item);
    AnalyticsHelper::Component_Get(2, item);
    AnalyticsHelper::Click(AnalyticsHelper::MergeScreenName, "ToBattle");
    const auto lines = Analytics();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].dump(), R"({"event":"custom","name":"component_unlocked","text":"item_shark","secondText":)" +
                                   nlohmann::json(kContext).dump() + "}");
    EXPECT_EQ(lines[1].dump(), R"({"event":"custom","name":"component_get","number":2,"text":"item_shark","secondText":)" +
                                   nlohmann::json(kContext).dump() + "}");
    EXPECT_EQ(lines[2].dump(), R"({"event":"click","screen":"MergeScreen","button":"ToBattle"})");
}

}  // namespace
