/*
 * Checks how merge ingredients turn into a percentage for each rarity, step by step and as a
 * whole. Characters first give whole-number tickets, weights turn these into percentages, a
 * coefficient chosen by the rarity sum then shifts chance upwards, and a passive bonus comes last.
 * Each step changes the same ChanceStruct in place, so the order matters. Tests call the static
 * steps to see values in between, or Table() for the complete calculation.
 */
#include <gtest/gtest.h>

#include "CharacterTestAssets.h"
#include "characters/MergeCharacterGeneratorRule.h"

namespace {

using namespace CharacterTestAssets;
using Rule = MergeCharacterGeneratorRule;

std::vector<float> Chances(const ChanceStruct& chance) {
    std::vector<float> values;
    for (const auto& entry : chance.rarityDropChance) values.push_back(entry.second);
    return values;
}

// The result points into the vector passed in, which must stay alive and unchanged while the
// pointers are used.
std::vector<const MergeCharacterData*> Pointers(const std::vector<MergeCharacterData>& records) {
    std::vector<const MergeCharacterData*> pointers;
    for (const auto& r : records) pointers.push_back(&r);
    return pointers;
}

class MergeChanceTable : public ::testing::Test {
protected:
    DataHolderAssets assets = Assets();
    std::vector<const InventoryItemData*> Items(int count) {
        std::vector<const InventoryItemData*> items;
        // Starts again from the first item after four, so any count works with the small
        // catalogue.
        for (int i = 0; i < count; ++i) items.push_back(&assets.itemsData.items[static_cast<size_t>(i % 4)]);
        return items;
    }
    ChanceStruct Table(int items, const std::vector<MergeCharacterData>& characters) {
        Rule rule;
        rule.assets = &assets;
        return rule.GetDropChance(Items(items), Pointers(characters));
    }
};

TEST_F(MergeChanceTable, TicketsByNumberOfCharacters) {
    struct Case {
        const char* name;
        std::vector<RarityEnum> characters;
        std::vector<int> counts;  // per rarity, Common to Mystical
    };
    // The highest rarity decides where tickets start. One character gives 2 there and 1 to the
    // next, two give 3, 2, 1, and three give 2, 2, 1. Tickets that would land above Mystical are
    // lost, so one Mystical has just its 2. Four characters give none.
    const std::vector<Case> cases = {
        {"items only", {}, {1, 1, 0, 0, 0, 0}},
        {"one Rare", {RarityEnum::Rare}, {0, 0, 2, 1, 0, 0}},
        {"one Legendary", {RarityEnum::Legendary}, {0, 0, 0, 0, 2, 1}},
        {"one Mystical", {RarityEnum::Mystical}, {0, 0, 0, 0, 0, 2}},
        {"two, top Uncommon", {RarityEnum::Common, RarityEnum::Uncommon}, {0, 3, 2, 1, 0, 0}},
        {"two, top Legendary", {RarityEnum::Legendary, RarityEnum::Rare}, {0, 0, 0, 0, 3, 2}},
        {"three, top Common", {RarityEnum::Common, RarityEnum::Common, RarityEnum::Common}, {2, 2, 1, 0, 0, 0}},
        {"four", {RarityEnum::Common, RarityEnum::Common, RarityEnum::Common, RarityEnum::Common},
         {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<MergeCharacterData> records;
        for (RarityEnum r : c.characters) records.push_back(Character(assets, r));
        // Stops before the weights are applied, so the values are still ticket counts and not
        // percentages.
        const ChanceStruct counts =
            Rule::TransformAllDataToChanceData(assets.rarityData, Rule::CalculateAllData(assets.rarityData, Pointers(records)));
        std::vector<float> expected(c.counts.begin(), c.counts.end());
        EXPECT_EQ(Chances(counts), expected);
    }
}

TEST_F(MergeChanceTable, EntriesFollowTheRaritySettingsIncludingZeros) {
    const ChanceStruct chance = Table(3, {});
    ASSERT_EQ(chance.rarityDropChance.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(static_cast<int>(chance.rarityDropChance[static_cast<size_t>(i)].first), i);
}

TEST_F(MergeChanceTable, ItemsOnlySplitByWeights) {
    assets.rarityWeightTable.rarityWeightList[0].weight = 3.0f;
    assets.rarityWeightTable.rarityWeightList[1].weight = 1.0f;
    // One ticket each at weights 3 and 1 makes 3 of 4 and 1 of 4. The coefficient table is empty
    // and shifts nothing.
    EXPECT_EQ(Chances(Table(3, {})), (std::vector<float>{75, 25, 0, 0, 0, 0}));
    EXPECT_EQ(Rule::RaritySum(Items(3), {}), 2);  // the number of items minus one
}

TEST_F(MergeChanceTable, OneMysticalIsCertainWhateverTheCoefficient) {
    // Two items and a lone character give a rarity sum of 2, so this row does apply; the result
    // must still be 100, as there is no other chance to trade with.
    assets.mergeCharacterCreationChanceCoefTable.chanceCoefTable = {{2, 80.0f}};
    EXPECT_EQ(Chances(Table(2, {Character(assets, RarityEnum::Mystical)})),
              (std::vector<float>{0, 0, 0, 0, 0, 100}));
}

// An item counts 1 and a character its rarity position plus one, so Rare counts 3. The single
// highest object is skipped: two Rares leave 3, and one item with a Rare and a Mystical leaves 1 +
// 3.
TEST_F(MergeChanceTable, RaritySumLeavesOneTopObjectOut) {
    std::vector<MergeCharacterData> records = {Character(assets, RarityEnum::Legendary)};
    EXPECT_EQ(Rule::RaritySum(Items(2), Pointers(records)), 2);
    records = {Character(assets, RarityEnum::Rare), Character(assets, RarityEnum::Mystical)};
    EXPECT_EQ(Rule::RaritySum(Items(1), Pointers(records)), 1 + 3);
    records = {Character(assets, RarityEnum::Rare), Character(assets, RarityEnum::Rare)};
    EXPECT_EQ(Rule::RaritySum({}, Pointers(records)), 3);
}

TEST_F(MergeChanceTable, WorkedCaseWithCoefficientAndPassiveBonus) {
    assets.rarityWeightTable.rarityWeightList[2].weight = 1.0f;  // Rare
    assets.rarityWeightTable.rarityWeightList[3].weight = 0.5f;  // Epic
    // The sum is 2, so the row for 1 is passed over and the first row for 2 wins, giving 50 and
    // not 10.
    assets.mergeCharacterCreationChanceCoefTable.chanceCoefTable = {{1, 99.0f}, {2, 50.0f}, {2, 10.0f}};
    const std::vector<MergeCharacterData> records = {Character(assets, RarityEnum::Rare)};

    ChanceStruct chance = Rule::TransformAllDataToChanceData(
        assets.rarityData, Rule::CalculateAllData(assets.rarityData, Pointers(records)));
    Rule::CalculateChanceWeight(chance, assets.rarityWeightTable);
    // Tickets 2 and 1 times weights 1 and 0.5 give 2 and 0.5, which is 80 and 20 percent.
    EXPECT_EQ(Chances(chance), (std::vector<float>{0, 0, 80, 20, 0, 0}));
    Rule::CalculateAddedCharacterChanceCoef(chance, assets.mergeCharacterCreationChanceCoefTable, Items(2),
                                            Pointers(records));
    // Half of Epic's 20 is 10, which moves from Rare to Epic.
    EXPECT_EQ(Chances(chance), (std::vector<float>{0, 0, 70, 30, 0, 0}));
    Rule::CalculatePassiveBuff(chance, 10.0f);
    // Both grow by a tenth, to 77 and 33. The 10 above a total of 100 comes off Rare, the first
    // chance that is not zero.
    EXPECT_EQ(Chances(chance), (std::vector<float>{0, 0, 67, 33, 0, 0}));
}

TEST_F(MergeChanceTable, PassiveBonusNeverLeavesTheFirstChanceBelowZeroAndCapsAtHundred) {
    ChanceStruct chance;
    chance.Set(RarityEnum::Common, 10.0f);
    chance.Set(RarityEnum::Uncommon, 95.0f);
    Rule::CalculatePassiveBuff(chance, 20.0f);  // 12 and 114, total 126
    // The excess of 26 is more than the 12 it is taken from, so Common stops at 0, and 114 is cut
    // to 100.
    EXPECT_EQ(Chances(chance), (std::vector<float>{0, 100}));
}

TEST_F(MergeChanceTable, CoefficientCanDriveTopBelowZero) {
    assets.mergeCharacterCreationChanceCoefTable.chanceCoefTable = {{2, 400.0f}};
    const std::vector<MergeCharacterData> records = {Character(assets, RarityEnum::Common)};
    ChanceStruct chance = Rule::TransformAllDataToChanceData(
        assets.rarityData, Rule::CalculateAllData(assets.rarityData, Pointers(records)));
    Rule::CalculateChanceWeight(chance, assets.rarityWeightTable);  // Common 66.67, Uncommon 33.33
    Rule::CalculateAddedCharacterChanceCoef(chance, assets.mergeCharacterCreationChanceCoefTable, Items(2),
                                            Pointers(records));
    // 400 percent of 33.33 is 133.33, added here and taken from Common. This step does not clamp,
    // so callers can see a negative chance, though the two still add up to 100.
    EXPECT_NEAR(chance.Get(RarityEnum::Uncommon), 166.67f, 0.01f);
    EXPECT_NEAR(chance.Get(RarityEnum::Common), -66.67f, 0.01f);
}

}  // namespace
