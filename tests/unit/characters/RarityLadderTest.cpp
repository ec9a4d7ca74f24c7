/*
 * Loads the shipped balance data and checks that its rarity and mythic level tables still form a
 * sensible progression. The drop chances are compared with one another rather than with fixed
 * numbers, so the data can be retuned as long as each step up stays harder than the last.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CharacterTestAssets.h"
#include "characters/MergeCharacterGeneratorRule.h"
#include "foundation/DataHolderAssets.h"
#include "unit/platform/TempFolder.h"

namespace {

using namespace CharacterTestAssets;

// The game's own balance, as it ships.
class ShippedRarityLadder : public ::testing::Test {
protected:
    DataHolderAssets assets;
    // LoadAssets reports a problem as text. A fatal failure in SetUp keeps the test body from
    // running on half-loaded data.
    void SetUp() override { ASSERT_EQ(assets.LoadAssets(testsupport::DataDir()), ""); }

    // The chance in percent that a merge of these characters (the rest of the barrel's three places
    // filled with items) rolls a rarity above the best of them; the roll counts whole tickets.
    float StepUpChance(RarityEnum rarity, int characters) {
        // The rule gets pointers into this vector, so it is created at its full size and not
        // resized afterwards.
        std::vector<MergeCharacterData> records(static_cast<size_t>(characters), Character(assets, rarity));
        std::vector<const MergeCharacterData*> pointers;
        for (const MergeCharacterData& record : records) pointers.push_back(&record);
        // At most three characters: a fourth would make the difference negative and the cast to
        // size_t enormous.
        std::vector<const InventoryItemData*> items(static_cast<size_t>(3 - characters), &assets.itemsData.items[0]);
        MergeCharacterGeneratorRule rule;
        rule.assets = &assets;
        float above = 0.0f, all = 0.0f;
        for (const auto& [drawn, chance] : rule.GetDropChance(items, pointers).rarityDropChance) {
            // A chance of 0.2 counts as one whole ticket, while zero or less counts as none.
            const float tickets = chance > 0.0f ? std::ceil(chance) : 0.0f;
            all += tickets;
            if (drawn > rarity) above += tickets;
        }
        return 100.0f * above / all;
    }
};

TEST_F(ShippedRarityLadder, EachRarityIsHarderToReachThanTheOneBefore) {
    for (int characters = 1; characters <= 3; ++characters) {
        float previous = 100.0f;
        // Stops before Mystical, which has no rarity above it to reach.
        for (int r = 0; r < static_cast<int>(RarityEnum::Mystical); ++r) {
            const float chance = StepUpChance(static_cast<RarityEnum>(r), characters);
            EXPECT_GT(chance, 0.0f) << characters << " characters of rarity " << r;
            EXPECT_LT(chance, previous) << characters << " characters of rarity " << r;
            previous = chance;
        }
    }
}

TEST_F(ShippedRarityLadder, ANewMysticalCharacterStartsAtTheFirstLevelAndFeedingRaisesIt) {
    MythicLevelsData& levels = assets.mythicLevelsData;
    const float start = 1.5f * levels.defaultNeedXP;  // what every new character is saved with
    EXPECT_EQ(levels.GetLevelByValue(start), 1);
    EXPECT_EQ(levels.GetLevelByValue(start + 125.0f), 2) << "a fed Common character of power 125 is a level";
    EXPECT_EQ(levels.GetLevelByValue(1e9f), levels.maxLevel - 1);
    // Starts at 2 because levels 0 and 1 share a threshold. If two later neighbours were equal,
    // the lookup would pass over the lower one.
    for (int level = 2; level < levels.maxLevel; ++level)
        EXPECT_GT(levels.GetNeedXP(level) - levels.GetNeedXP(level - 1), 0.0f) << level;
}

}  // namespace
