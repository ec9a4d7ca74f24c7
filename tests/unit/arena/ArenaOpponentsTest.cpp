/*
 * Checks how arena opponents are made: the power to aim for, the army nearest to it, the reward,
 * and the cards that show the choice. The first tests call the generator's static calculations
 * with plain numbers. The others use a small scene in which the generator, its rule and the save
 * system work together over an in-memory store. Many results are visible only in the log, so the
 * fixture clears it before each test and the helpers search its lines. Random draws are seeded,
 * and where a result still varies the tests check bounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "arena/ArenaBattleEnemyGenerator.h"
#include "arena/ArenaCharacterGeneratorRule.h"
#include "arena/RaidsDataHolder.h"
#include "characters/EnemyBattleArmyGenerator.h"
#include "characters/MergeCharacterGeneratorRule.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/SaveLoadSystem.h"
#include "support/EngineFixture.h"
#include "support/MemoryPrefs.h"
#include "unit/characters/CharacterTestAssets.h"
#include "unit/characters/FakeTexts.h"

namespace {

using namespace CharacterTestAssets;
using Raids::ArenaBattleEnemyGenerator;
using Raids::ArenaChoiceCell;
using LeagueEnum = LeagueValuesData::LeagueEnum;

// Matches a whole line, including the level in brackets and the exact spacing.
bool Logged(const std::string& line) {
    const std::vector<std::string> lines = engine::Log::Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// For lines whose end varies, such as the power that was found; rfind with position 0 accepts a
// match only at the start of the line.
bool LoggedStarting(const std::string& start) {
    for (const std::string& line : engine::Log::Lines())
        if (line.rfind(start, 0) == 0) return true;
    return false;
}

// Items whose three stats sum to 180 hit points: a character of rarity r has power 60 * (r + 1).
DataHolderAssets ArenaAssets() {
    DataHolderAssets assets = Assets();
    // One value per item, by position: the array has four, so the shared assets must not hold more
    // items than that.
    const float hp[] = {30.0f, 60.0f, 90.0f, 30.0f};
    for (size_t i = 0; i < assets.itemsData.items.size(); ++i) {
        assets.itemsData.items[i].hp = hp[i];
        assets.itemsData.items[i].ultimateCooldown = 10.0f;
    }
    return assets;
}

// Items 1, 2 and 3 are the three parts of the character. An Epic one saved this way is worth 60 *
// 4 = 240 power in the tests below.
CharacterSaveData Saved(RarityEnum rarity) { return CharacterSaveData("s", static_cast<int>(rarity), 1, 2, 3); }

TEST(ArenaTargetPower, BasePlusWinBonusMinusMarginNeverBelowZero) {
    struct Case {
        float base;
        int wins;
        float target;
    };
    // The last two numbers matter here: 50 for each win and a margin of 300. So 1000 with 4 wins
    // gives 1000 + 200 - 300 = 900, while 100 with 2 wins would give -100 and is held at 0.
    const RemoteConfigData::BattleCoefValues coefs{5.0f, 1.2f, 0.9f, 50.0f, 300.0f};
    const Case cases[] = {{1000.0f, 4, 900.0f}, {1000.0f, 0, 700.0f}, {300.0f, 0, 0.0f},
                          {0.0f, 0, 0.0f},      {100.0f, 2, 0.0f},   {0.0f, 10, 200.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ArenaBattleEnemyGenerator::TargetPower(c.base, c.wins, coefs), c.target)
            << c.base << " with " << c.wins << " wins";
}

TEST(ArenaTargetPower, NearestCandidateWinsTheEarliestOnTies) {
    struct Case {
        std::vector<int> sums;
        float target;
        size_t chosen;
    };
    // For target 300 the sums 330 and 270 are both 30 away, so the earlier one, index 1, is
    // chosen. A single candidate is chosen however far off it is.
    const Case cases[] = {{{100, 200, 300}, 210.0f, 1}, {{90, 110}, 100.0f, 0}, {{500, 50, 50}, 50.0f, 1},
                          {{400, 330, 270}, 300.0f, 1}, {{7}, 0.0f, 0}};
    for (const Case& c : cases) EXPECT_EQ(ArenaBattleEnemyGenerator::NearestCandidate(c.sums, c.target), c.chosen) << c.target;
}

TEST(ArenaRewards, SpreadOverTheRangeByPower) {
    struct Case {
        int power, minPower, maxPower, reward;
    };
    // The reward moves from 10 to 40 as power moves from the lowest to the highest: 200 lies
    // halfway between 100 and 300 and gives 10 + 15 = 25. For 250 the exact value is 32.5 and 32
    // is expected. When all powers are equal the range is zero, and the lowest reward is given
    // instead of a division by it.
    const Case cases[] = {{100, 100, 300, 10}, {200, 100, 300, 25}, {300, 100, 300, 40},
                          {150, 150, 150, 10}, {250, 100, 300, 32}};
    for (const Case& c : cases)
        EXPECT_EQ(ArenaBattleEnemyGenerator::RewardByPower(c.power, c.minPower, c.maxPower, {10.0f, 40.0f}), c.reward)
            << c.power;
}

TEST(ArenaRewards, AnUrnDrawsEachCountByItsWeight) {
    using Entry = RemoteConfigData::EnemyInRaidWeighted;
    EXPECT_EQ(ArenaBattleEnemyGenerator::DrawEnemyCount({}), 0);
    // Zero and negative weights both add nothing, so the draw is from an empty urn and the count
    // is 0.
    EXPECT_EQ(ArenaBattleEnemyGenerator::DrawEnemyCount({{2, 0}, {3, -4}}), 0) << "no weight, no ticket";
    engine::Random::InitState(5);
    int ones = 0, threes = 0;
    for (int i = 0; i < 8000; ++i) {
        const int count = ArenaBattleEnemyGenerator::DrawEnemyCount({{1, 1}, {2, 0}, {3, 3}});
        ASSERT_TRUE(count == 1 || count == 3) << count;
        (count == 1 ? ones : threes) += 1;
    }
    // Weights 1 and 3 make about 2000 ones and 6000 threes out of 8000 draws, a ratio near 3. The
    // fixed seed keeps the outcome the same from run to run.
    EXPECT_NEAR(static_cast<double>(threes) / ones, 3.0, 0.25);
}

TEST(ArenaRewards, BasePowerCountsEpicOrBetterAmongTheThreeStrongest) {
    const DataHolderAssets assets = ArenaAssets();
    std::vector<BattleCharacterData> roster;
    // The order is mixed on purpose for the check: the strongest must be found by power, not by
    // place in the list.
    for (RarityEnum rarity : {RarityEnum::Uncommon, RarityEnum::Legendary, RarityEnum::Rare, RarityEnum::Common,
                              RarityEnum::Epic}) {
        BattleCharacterData record;
        record.Init(Character(assets, rarity));
        roster.push_back(record);
    }
    // strongest first: Legendary 300, Epic 240, Rare 180; the Uncommon and Common ones come later
    EXPECT_FLOAT_EQ(ArenaBattleEnemyGenerator::BasePower(roster), 540.0f);
    EXPECT_FLOAT_EQ(ArenaBattleEnemyGenerator::BasePower({}), 0.0f);
}

// The merge scene's generator with the enemy-army generator and the arena rule beside it.
class ArenaOpponents : public testsupport::EngineTest {
protected:
    // Stands as the prefs from the fixture's construction, so it is in place before SetUp creates
    // the save system; a test reads the saved text back from it.
    testsupport::MemoryPrefs store;
    FakeTexts texts;
    // The components get pointers to this member, so a change a test makes to it is seen by the
    // rule at its next call.
    DataHolderAssets assets = ArenaAssets();
    ArenaBattleEnemyGenerator* generator = nullptr;
    ArenaCharacterGeneratorRule* rule = nullptr;
    engine::GameObject* holder = nullptr;

    void SetUp() override {
        // The log and the random state outlast a single test; without this reset, lines from an
        // earlier test could satisfy a check and the draws would depend on test order.
        engine::Log::ClearCaptured();
        engine::Random::InitState(3);
        {
            engine::BuildScope scope;
            engine::GameObject::Create("SaveLoadSystem")->AddComponent<SaveLoadSystem>();
            engine::GameObject* object = engine::GameObject::Create("ArenaGenerator");
            rule = object->AddComponent<ArenaCharacterGeneratorRule>();
            rule->assets = &assets;
            rule->league = LeagueEnum::Bronze1;
            object->AddComponent<EnemyBattleArmyGenerator>();
            generator = object->AddComponent<ArenaBattleEnemyGenerator>();
            generator->assets = &assets;
            holder = engine::GameObject::CreateWith<engine::ui::RectTransform>("Cards");
            generator->cellsHolder = holder->transform();
            // Stands in for the card prefab: it builds a card under the given parent and connects
            // the two texts that the card test reads.
            generator->raidCellPrefab = [](engine::Transform* parent) {
                engine::GameObject* card = engine::GameObject::CreateWith<engine::ui::RectTransform>("Card", parent);
                auto* cell = card->AddComponent<ArenaChoiceCell>();
                cell->powerText = engine::GameObject::CreateWith<engine::ui::RectTransform>("Power", card->transform())
                                      ->AddComponent<engine::ui::Text>();
                cell->rewardText = engine::GameObject::CreateWith<engine::ui::RectTransform>("Reward", card->transform())
                                       ->AddComponent<engine::ui::Text>();
                return card;
            };
        }
        Frames(1);
        RemoteConfigData& config = *RemoteConfigData::Instance();
        // The weights add up to 100, so armies of one, two and three opponents come up in 20, 50
        // and 30 of 100 draws on average.
        config.arenaValues.enemyInArenaBattle.enemyInRaid = {{1, 20}, {2, 50}, {3, 30}};
        config.arenaValues.arenaBattlePointRewardMinMax = {10.0f, 40.0f};
    }
    ValuesData& Values() { return SLS::Data().ValuesData; }
};

TEST_F(ArenaOpponents, TheBaseIsComputedAgainWhileItIsZeroThenKept) {
    SLS::Data().CharactersData.characters = {Saved(RarityEnum::Rare), Saved(RarityEnum::Uncommon)};
    generator->GenerateArmy();
    // Nobody here is Epic or better, so the base is 0, which also means "not known yet" and lets
    // the next visit compute it again.
    EXPECT_EQ(Values().playerStartPowerFromArena.Value(), 0.0f);

    // the first Epic character counts at the next visit
    SLS::Data().CharactersData.characters.push_back(Saved(RarityEnum::Epic));
    generator->GenerateArmy();
    EXPECT_EQ(Values().playerStartPowerFromArena.Value(), 240.0f);
    // Looks at the stored text too, so a base that was changed only in memory would fail.
    EXPECT_NE(store.GetString("ValuesData").find(R"("playerStartPowerFromArena":{"value":240.0})"), std::string::npos);

    // once known the base stays, whatever the player owns later
    SLS::Data().CharactersData.characters.push_back(Saved(RarityEnum::Mystical));
    generator->GenerateArmy();
    // The Mystical character would raise the sum if the base were computed again; 240 shows that
    // the stored value was used.
    EXPECT_EQ(Values().playerStartPowerFromArena.Value(), 240.0f);
}

TEST_F(ArenaOpponents, AStoredBaseWithWinsSearchesNearItsTarget) {
    // As in the target table above, 1000 with 4 wins gives a target of 900.
    Values().playerStartPowerFromArena.SetValue(1000.0f);
    Values().arenaBattleWinCount.SetValue(4);
    const std::vector<BattleCharacterData> army = generator->GenerateArmy();
    int sum = 0;
    for (const BattleCharacterData& record : army) {
        EXPECT_GE(static_cast<int>(record.rarity.rarity), static_cast<int>(RarityEnum::Epic));
        sum += record.power;
    }
    EXPECT_TRUE(army.size() >= 1 && army.size() <= 3) << army.size();
    // The power in the log must equal the sum over the returned army, which ties the logged choice
    // to the opponents the caller receives.
    EXPECT_TRUE(Logged("[Info] Find power: 900    FindedPower: " + std::to_string(sum)));
}

TEST_F(ArenaOpponents, TheTargetNeverGoesBelowZero) {
    // no base and no wins: without its floor the target would be -300, and Mystical opponents
    // would draw negative added hit points and damage from Range(0, target)
    generator->GenerateArmy();
    // The space after the 0 belongs to the check: without it a target such as 0.5 would match as
    // well.
    EXPECT_TRUE(LoggedStarting("[Info] Find power: 0 "));
    engine::Log::ClearCaptured();
    // A negative debug target is held at 0 like a computed one.
    generator->GenerateArmy(-500.0f);
    EXPECT_TRUE(LoggedStarting("[Info] Find power: 0 "));

    // a debug target replaces the computed one; Mystical opponents grow within it
    int mystical = 0;
    for (const BattleCharacterData& record : generator->GenerateArmy(5000.0f)) {
        if (record.rarity.rarity != RarityEnum::Mystical) continue;
        ++mystical;
        EXPECT_GE(record.addStatsData.hp, 0.0f);
        EXPECT_LE(record.addStatsData.hp, 5000.0f);
        EXPECT_LE(record.addStatsData.damage, 500.0f);
    }
    // Without at least one Mystical opponent the loop above would check nothing. Whether one
    // appears depends on the draws since the seed in SetUp, so extra draws before this point can
    // change it.
    EXPECT_GT(mystical, 0);
    EXPECT_TRUE(LoggedStarting("[Info] Find power: 5000 "));
}

TEST_F(ArenaOpponents, RewardsFollowPowerWithinTheJitter) {
    std::vector<std::vector<BattleCharacterData>> armies;
    for (RarityEnum rarity : {RarityEnum::Common, RarityEnum::Uncommon, RarityEnum::Rare}) {
        BattleCharacterData record;
        record.Init(Character(assets, rarity));
        armies.push_back({record});  // powers 60, 120, 180
    }
    // The rewards before the jitter: powers 60, 120 and 180 spread over 10 to 40, with 120 halfway
    // at 25.
    const int before[] = {10, 25, 40};
    // Many seeds are tried because one draw would say little about the limits; each reward may end
    // at most 5 below or 3 above its starting value.
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::InitState(static_cast<std::uint32_t>(seed));
        const std::vector<int> rewards = generator->CalculateRewards(armies);
        ASSERT_EQ(rewards.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_GE(rewards[i] - before[i], -5);
            EXPECT_LE(rewards[i] - before[i], 3);
        }
    }
}

TEST_F(ArenaOpponents, CardsAppearOnePerFrameWithTheLongerUltimate) {
    Values().playerStartPowerFromArena.SetValue(400.0f);
    generator->raidsCount = 3;
    generator->Generate();
    // The first card is there as soon as Generate returns, and each frame adds one more until
    // raidsCount is reached.
    EXPECT_EQ(generator->raidCells.size(), 1u);
    Frames(1);
    EXPECT_EQ(generator->raidCells.size(), 2u);
    Frames(1);
    ASSERT_EQ(generator->raidCells.size(), 3u);
    for (const engine::Ref<ArenaChoiceCell>& cell : generator->raidCells) {
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->powerText->text, std::to_string(cell->allPower));
        EXPECT_EQ(cell->rewardText->text, "+" + std::to_string(cell->raidData.reward));
        EXPECT_EQ(cell->raidData.power, cell->allPower);
        ASSERT_FALSE(cell->raidData.battleCharacterData.empty());
        for (const BattleCharacterData& record : cell->raidData.battleCharacterData) {
            // the shown power was taken before the cooldown grew; the arena battle recomputes
            EXPECT_FLOAT_EQ(record.ultimateCooldown, 10.0f);
            EXPECT_FLOAT_EQ(record.addStatsData.ultimateCooldown, 12.0f);
        }
    }

    // a reroll while the cards still come in starts over
    generator->Generate();
    generator->Generate();
    Frames(3);
    EXPECT_EQ(generator->raidCells.size(), 3u);
    // The children are counted as well as the list, so cards of the abandoned runs left in the
    // holder would be noticed.
    EXPECT_EQ(holder->transform()->childCount(), 3);
}

TEST_F(ArenaOpponents, ThePickedOpponentTravelsAsACopy) {
    engine::GameObject* object = nullptr;
    {
        engine::BuildScope scope;
        object = engine::GameObject::Create("RaidsDataHolder");
        object->AddComponent<RaidsDataHolder>();
    }
    Raids::RaidData raid;
    raid.nickname = "Opponent";
    raid.reward = 37;
    raid.battleCharacterData = generator->GenerateArmy(300.0f);
    RaidsDataHolder::Instance()->SelectRaidData(raid);
    // Changing the source after the selection shows the difference: a holder that kept a reference
    // would now report 1 instead of 37.
    raid.reward = 1;
    const Raids::RaidCellData* picked = RaidsDataHolder::Instance()->RaidCellData();
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->raidData.reward, 37);
    EXPECT_EQ(picked->raidData.battleCharacterData.size(), raid.battleCharacterData.size());
    // This scene has no game controller, so the error is expected; the selection is kept all the
    // same, as the checks above show.
    EXPECT_TRUE(LoggedStarting("[Error] arena opponent picked without a game controller"));
}

TEST_F(ArenaOpponents, TheRuleDrawsEpicOrBetterWithAnOpenBody) {
    std::set<RarityEnum> seen;
    for (int i = 0; i < 3000; ++i) {
        const RarityEnum rarity = ArenaCharacterGeneratorRule::DrawRarity();
        ASSERT_GE(static_cast<int>(rarity), static_cast<int>(RarityEnum::Epic));
        seen.insert(rarity);
    }
    // Epic, Legendary and Mystical must each turn up; with 3000 draws a missing one points to the
    // rule rather than to chance.
    EXPECT_EQ(seen.size(), 3u);
    for (int i = 0; i < 100; ++i) {
        const MergeCharacterData character = rule->GenerateCharacter();
        ASSERT_NE(character.mainType, nullptr);
        EXPECT_LE(character.mainType->uniqueItemIdentificator, 2) << "only bodies open in Bronze 1";
        // Both sides are compared as truth values, so this works in both directions: a Mystical
        // character must have an element and another must have none.
        EXPECT_EQ(character.mythicalAddData.element == ElementData::ElementType::None,
                  character.rarity.rarity != RarityEnum::Mystical);
        EXPECT_FALSE(character.characterName.empty());
    }
}

TEST_F(ArenaOpponents, WithoutAnOpenBodyTheFirstToOpenServesWithAWarning) {
    struct Case {
        std::vector<RewardDropTable::DropItemBattleCount> rows;
        std::vector<int> bodies;
    };
    // In the first row both entries open after Bronze 1, and only the body of the earlier league,
    // Silver 1, is expected. In the second the table is empty, so no body comes before another and
    // all four are returned.
    const Case cases[] = {
        {{{ItemType::Saw, LeagueEnum::Gold1}, {ItemType::Cola, LeagueEnum::Silver1}}, {4}},
        {{}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        assets.rewardDropTable.dropTable = c.rows;
        // Cleared for each case, so the warning from the first cannot satisfy the check in the
        // second.
        engine::Log::ClearCaptured();
        std::vector<int> ids;
        for (const InventoryItemData* item : ArenaCharacterGeneratorRule::OpenBodies(assets, LeagueEnum::Bronze1))
            ids.push_back(item->uniqueItemIdentificator);
        EXPECT_EQ(ids, c.bodies);
        EXPECT_TRUE(LoggedStarting("[Warning] no body item is open in league 0"));
        // The rule works on the same assets, so it must still build a character with a body from
        // the replacement list.
        EXPECT_NE(rule->GenerateCharacter().mainType, nullptr);
    }
}

TEST_F(ArenaOpponents, DropChanceIsTheMergeRulesWithAWarning) {
    const MergeCharacterData epic = Character(assets, RarityEnum::Epic);
    // A plain local object is enough for comparison, since it only needs the assets. Both rules
    // get the same item and the same Epic character, so the chances must be equal.
    MergeCharacterGeneratorRule merge;
    merge.assets = &assets;
    const ChanceStruct expected = merge.GetDropChance({&assets.itemsData.items[0]}, {&epic});
    EXPECT_EQ(rule->GetDropChance({&assets.itemsData.items[0]}, {&epic}).rarityDropChance, expected.rarityDropChance);
    EXPECT_TRUE(Logged("[Warning] the arena rule has no merge chances; the merge rule's are given"));
}

}  // namespace
