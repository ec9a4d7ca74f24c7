/*
 * Exercises the passive boost track from its template through unlocking, claiming, saving and
 * reloading to the stats a fighting unit ends up with. The fixture builds a save system and a
 * controller over an in-memory store, so a test can end one run and start another on the same
 * saved text. Data flows from the template into currentData, from there as JSON text into the
 * PassiveBufsData record, and claimed cells add entries to SelectedBuf, which the stat sums read.
 * A cell must be unlocked before it can be claimed. Other tests check the shipped template, the
 * shipped amount ranges and the endless random extensions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "arena/PassiveController.h"
#include "characters/BattleCharacterData.h"
#include "characters/IPassiveBoostSource.h"
#include "characters/MergeCharacterGeneratorRule.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "engine/ui/Sprites.h"
#include "foundation/SaveLoadSystem.h"
#include "support/EngineFixture.h"
#include "support/MemoryPrefs.h"
#include "unit/arena/PassiveTestTrack.h"
#include "unit/characters/CharacterTestAssets.h"
#include "unit/platform/TempFolder.h"

namespace {

using Passive::PassiveController;
using Passive::PassiveType;
using Passive::PassiveUnit;
using RarityEnum = RarityData::RarityEnum;

// A template of three passive couples and two reward couples; the reward kinds have no display entry.
PassiveData SmallTemplate() {
    PassiveData t;
    // The middle couple holds 2.5 and needs rating 50, unlike its neighbours, so tests that use
    // couple 1 notice when they are given the wrong one.
    t.PassiveDataUnitCouple = {TemplateCouple(PassiveType::HP, PassiveType::Damage, 1.0f, 0),
                               TemplateCouple(PassiveType::HP, PassiveType::RarePersChance, 2.5f, 50),
                               TemplateCouple(PassiveType::CreatChance, PassiveType::ReloadSpeed, 1.5f, 100)};
    t.RewardDataUnitCouple = {TemplateCouple(PassiveType::MoreReward, PassiveType::Reward, 3.0f, 0),
                              TemplateCouple(PassiveType::MoreReward, PassiveType::Reward, 3.0f, 40)};
    // The reward kinds lie at or above BoostKindCount, so this loop leaves them out.
    for (int kind = 0; kind < Passive::BoostKindCount; ++kind)
        t.Info.push_back({static_cast<PassiveType>(kind), "sprite" + std::to_string(kind), "desc" + std::to_string(kind)});
    // 7 is no default, so a test that finds it knows the value was copied from here.
    t.CurrentRating = 7;
    // The offsets are the rating steps of generated couples: passive couples go on from 100 to
    // 150, 200 and so on, reward couples from 40 to 80, 120 and so on.
    t.generationRatingOffset = 50;
    t.rewardRatingOffset = 40;
    return t;
}

// Fixture for the track. Cell and RewardCell look through the current controller at every call, so
// after a restart they read the new run's data, while references taken from the earlier run are
// dead.
class PassiveTrack : public testsupport::EngineTest {
protected:
    // Belongs to the fixture and not to a run, so what is saved before EndRun is still there for
    // the next StartRun.
    testsupport::MemoryPrefs store;
    // The controller gets only a pointer to this, so a test changes what is generated by editing
    // it before it asks for extensions.
    PassiveAddDataGeneration ranges;
    PassiveController* controller = nullptr;

    // The boost source is global state; clearing it keeps one test's boosts out of the next.
    void TearDown() override { SetPassiveBoostSource(nullptr); }

    // One run of the game: the save system and the controller, through their first frame.
    PassiveController& StartRun() {
        {
            // The scope closes before the first frame, so the controller already has its template,
            // count and ranges when it builds the track.
            engine::BuildScope scope;
            engine::GameObject::Create("SaveLoadSystem")->AddComponent<SaveLoadSystem>();
            controller = engine::GameObject::Create("PassiveController")->AddComponent<PassiveController>();
            controller->generationData = SmallTemplate();
            controller->numOfAddGeneration = 3;
            controller->addDataGeneration = &ranges;
        }
        Frames(1);
        return *controller;
    }
    // Destroys both objects and runs one frame. The controller pointer dangles afterwards until
    // StartRun sets it again, so a test must copy whatever it wants to compare later.
    void EndRun() {
        engine::Destroy(SaveLoadSystem::Instance()->gameObject());
        engine::Destroy(controller->gameObject());
        Frames(1);
    }
    PassiveUnit& Cell(int couple, int inner) {
        return controller->currentData.PassiveUnitCouple[couple].passiveBoostCouple[inner];
    }
    PassiveUnit& RewardCell(int couple, int inner) {
        return controller->currentData.RewardUnitCouple[couple].passiveBoostCouple[inner];
    }
};

// Loads the shipped template, then a copy with one icon name spoiled, to show that the load checks
// icon names and does not leave a missing picture to be found on screen.
TEST(PassiveTemplate, TheShippedTemplateShowsADrawnIconForEveryKindAndAnUnknownIconFailsTheLoad) {
    std::string error;
    const PassiveData shipped = PassiveController::LoadTemplate(testsupport::DataDir() + "/passive_track.json", error);
    ASSERT_EQ(error, "");
    std::set<PassiveType> kinds;
    for (const Passive::PassiveInfoData& info : shipped.Info) {
        EXPECT_NE(engine::ui::Sprites::Named(info.passiveBuffImages), nullptr) << info.passiveBuffImages;
        // A set counts distinct kinds, so a doubled entry cannot hide a missing one.
        kinds.insert(info.type);
    }
    EXPECT_EQ(kinds.size(), 8u) << "six boosts and two rewards";

    testsupport::TempFolder folder;
    std::string text = engine::ReadTextFile(testsupport::DataDir() + "/passive_track.json", error);
    // The quotes belong to the match, so 7 characters are replaced: five letters and two quotes.
    // If the shipped file no longer had this icon, find would give npos and replace would throw,
    // so the test cannot pass by changing nothing.
    text.replace(text.find("\"heart\""), 7, "\"hp\"");
    folder.Write("passive_track.json", text);
    const PassiveData broken = PassiveController::LoadTemplate(folder.File("passive_track.json"), error);
    // The message has to lead an editor of the file to the spot: file name, array index, field and
    // the bad value.
    EXPECT_NE(error.find("passive_track.json: Info[2].passiveBuffImages: no icon named 'hp'"), std::string::npos) << error;
    // A failed load hands back no half-filled template.
    EXPECT_TRUE(broken.Info.empty());
}

TEST_F(PassiveTrack, FirstRunRecordTextBeforeTheTrackIsBuilt) {
    PassiveBufsData record;
    record.Load();
    record.Save();
    // Compares the exact text, so renaming or reordering a saved field fails here before it can
    // make existing saves unreadable.
    EXPECT_EQ(store.GetString("PassiveBufsData"), R"({"IsPassiveGenerated":{"value":false},"selectedPassiveData":""})");
}

TEST_F(PassiveTrack, FirstRunCopiesTheTemplateLockedAndSavesIt) {
    PassiveController& passive = StartRun();
    const PassiveData& live = passive.currentData;
    ASSERT_EQ(live.PassiveUnitCouple.size(), 3u);
    ASSERT_EQ(live.RewardUnitCouple.size(), 2u);
    EXPECT_EQ(live.PassiveUnitCouple[1].ratingRequired, 50);
    EXPECT_EQ(live.CurrentRating, 7);
    // Only the second flag, isLocked, is set. The description is desc5 because RarePersChance has
    // the value 5, and the last two numbers are the couple's index and the cell's place within it.
    const PassiveUnit expectedRight{false, true, false, 2.5f, "desc5", RarityEnum::Rare, PassiveType::RarePersChance, 1, 1};
    EXPECT_EQ(Cell(1, 1), expectedRight);
    EXPECT_EQ(Cell(1, 0).innerIndex, 0);
    // a kind without a display entry gets no description key
    EXPECT_EQ(RewardCell(1, 1).boostName, "");
    EXPECT_EQ(RewardCell(1, 1).index, 1);

    EXPECT_TRUE(SLS::Data().PassiveData.IsPassiveGenerated.Value());
    auto stored = engine::FromJson<PassiveBufsData>(store.GetString("PassiveBufsData"));
    ASSERT_TRUE(stored.ok()) << stored.error;
    // The track is stored as JSON text inside a string field of the record, so it is encoded twice
    // and has to be parsed in two steps.
    EXPECT_EQ(stored.value.selectedPassiveData, engine::ToJson(live));
    EXPECT_EQ(passive.GetSpriteFromType(PassiveType::HP), "sprite2");
    EXPECT_EQ(passive.GetSpriteFromType(PassiveType::Reward), "");
}

TEST_F(PassiveTrack, ClaimsRatingAndExtensionsSurviveANewRun) {
    StartRun();
    // 60 differs from the template's 7, so finding it after the restart shows that the saved track
    // was used.
    controller->currentData.CurrentRating = 60;
    controller->UnlockCells(1);
    ASSERT_TRUE(controller->AddPassiveBuff(Cell(1, 0)));
    controller->AdditionalGenerateRandomCells();
    controller->UnlockRewardCells(1);
    ASSERT_TRUE(controller->SaveDate(RewardCell(1, 1)));
    // A full copy, because EndRun destroys the controller that owns the data.
    const PassiveData before = controller->currentData;
    EndRun();

    // the next run loads the saved track rather than copying the template again
    PassiveController& again = StartRun();
    EXPECT_EQ(engine::ToJson(again.currentData), engine::ToJson(before));
    // Three template couples and the three that numOfAddGeneration asked for.
    EXPECT_EQ(again.currentData.PassiveUnitCouple.size(), 6u);
    EXPECT_EQ(again.currentData.CurrentRating, 60);
    EXPECT_TRUE(Cell(1, 0).isClaimed);
    EXPECT_TRUE(RewardCell(1, 1).isClaimed);
}

TEST_F(PassiveTrack, UnreadableSavedTrackIsKeptAsideAndTheTemplateServes) {
    // The outer record parses and says a track exists; only the text inside it is broken. The
    // failure therefore shows up in the second parsing step.
    store.SetString("PassiveBufsData", R"({"IsPassiveGenerated":{"value":true},"selectedPassiveData":"{broken"})");
    PassiveController& passive = StartRun();
    EXPECT_EQ(passive.currentData.PassiveUnitCouple.size(), 3u);
    // The unreadable text moves to a key of its own before the fresh track is saved, so the
    // player's data is not overwritten.
    EXPECT_EQ(store.GetString("PassiveBufsData.corrupt"), "{broken");
}

// The track screens lay out two cards a couple: a saved couple with one cell is no usable track.
TEST_F(PassiveTrack, ASavedCoupleWithoutItsTwoCellsIsKeptAsideAndTheTemplateServes) {
    // In a raw string the backslashes stay as they are. They are the JSON escapes this text needs
    // to sit inside the outer record's string value.
    const std::string oneCell =
        R"({\"PassiveUnitCouple\":[{\"passiveBoostCouple\":[{\"type\":2}],\"ratingRequired\":0}]})";
    store.SetString("PassiveBufsData", std::string(R"({"IsPassiveGenerated":{"value":true},"selectedPassiveData":")") +
                                           oneCell + "\"}");
    PassiveController& passive = StartRun();
    EXPECT_EQ(passive.currentData.PassiveUnitCouple.size(), 3u);
    EXPECT_TRUE(store.HasKey("PassiveBufsData.corrupt"));
}

// Unlocking works on one couple of one ladder and may be repeated: the second call for couple 1
// must not reset a claim made in between.
TEST_F(PassiveTrack, UnlockMakesBothCellsAvailableAndKeepsClaims) {
    StartRun();
    controller->UnlockCells(1);
    EXPECT_FALSE(Cell(1, 0).isLocked);
    EXPECT_TRUE(Cell(1, 0).isAviable);
    EXPECT_TRUE(Cell(1, 1).isAviable);
    EXPECT_TRUE(Cell(2, 0).isLocked);
    EXPECT_TRUE(RewardCell(1, 0).isLocked) << "the reward ladder unlocks on its own";
    Cell(1, 0).isClaimed = true;
    controller->UnlockCells(1);
    EXPECT_TRUE(Cell(1, 0).isClaimed);
    controller->UnlockCells(99);  // beyond the track: nothing happens
}

// A free claim leaves the partner claimable once more (by advertisement); after both the couple is spent.
TEST_F(PassiveTrack, FreeClaimThenPartnerThenSpent) {
    StartRun();
    EXPECT_FALSE(controller->AddPassiveBuff(Cell(1, 0))) << "a locked cell cannot be claimed";
    controller->UnlockCells(1);
    ASSERT_TRUE(controller->AddPassiveBuff(Cell(1, 0)));
    // Marks the partner of the claimed cell unavailable without claiming it. The claim below still
    // succeeds, so isAviable alone does not decide whether AddPassiveBuff accepts a cell.
    controller->CellUnavailable(1, 0);
    EXPECT_TRUE(Cell(1, 0).isClaimed);
    EXPECT_FALSE(Cell(1, 1).isAviable);
    EXPECT_FALSE(Cell(1, 1).isClaimed);
    ASSERT_TRUE(controller->AddPassiveBuff(Cell(1, 1)));
    EXPECT_FALSE(controller->AddPassiveBuff(Cell(1, 1))) << "no boost is counted twice";
    EXPECT_FALSE(controller->AddPassiveBuff(Cell(1, 0)));
    // Entries stand in the order of the claims, and the refused claims above left none behind.
    const std::vector<Passive::SelectedPassiveBuf> expected = {{PassiveType::HP, 2.5f},
                                                                {PassiveType::RarePersChance, 2.5f}};
    EXPECT_EQ(controller->currentData.SelectedBuf, expected);
    auto stored = engine::FromJson<PassiveBufsData>(store.GetString("PassiveBufsData"));
    ASSERT_TRUE(stored.ok());
    // HP is stored as the number 2. The search text stops after the first entry, so it checks that
    // the claim reached the store but not how the list ends.
    EXPECT_NE(stored.value.selectedPassiveData.find(R"("SelectedBuf":[{"type":2,"boostCount":2.5})"),
              std::string::npos);
}

// Reward cells are claimed through SaveDate, which refuses a second claim as AddPassiveBuff does
// but leaves SelectedBuf alone, so rewards never enter the stat sums.
TEST_F(PassiveTrack, RewardLadderClaimsBothCellsAndAddsNoBoost) {
    StartRun();
    controller->UnlockRewardCells(1);
    ASSERT_TRUE(controller->SaveDate(RewardCell(1, 0)));
    EXPECT_TRUE(RewardCell(1, 1).isAviable) << "the partner stays claimable";
    ASSERT_TRUE(controller->SaveDate(RewardCell(1, 1)));
    EXPECT_FALSE(controller->SaveDate(RewardCell(1, 1)));
    EXPECT_TRUE(controller->currentData.SelectedBuf.empty());
}

TEST_F(PassiveTrack, SumsByKind) {
    PassiveData data;
    // The two HP entries have to add up to 4.0. Reward and MoreReward are in the list to show that
    // they change no stat, and RarePersChance comes out apart from the character stats, as
    // addRarityChance.
    data.SelectedBuf = {{PassiveType::HP, 2.5f},         {PassiveType::HP, 1.5f},          {PassiveType::Damage, 2.0f},
                        {PassiveType::ReloadSpeed, 3.0f}, {PassiveType::CreatChance, 0.5f}, {PassiveType::CreatDamage, 4.0f},
                        {PassiveType::RarePersChance, 1.2f}, {PassiveType::Reward, 1.0f},  {PassiveType::MoreReward, 3.0f}};
    AddStatsData expected;
    expected.hp = 4.0f;
    expected.damage = 2.0f;
    expected.ultimateCooldown = 3.0f;
    expected.critChance = 0.5f;
    expected.critCoef = 4.0f;
    EXPECT_EQ(data.GetCurStatsCharacters(), expected);
    const PassiveData::PassiveDataValues values = data.GetCurStats();
    EXPECT_EQ(values.addStats, expected);
    EXPECT_FLOAT_EQ(values.addRarityChance, 1.2f);
}

TEST_F(PassiveTrack, ExtensionsGrowWithoutEnd) {
    ranges.passiveAddDataRangeValues = {{PassiveType::HP, {1.0f, 3.0f}}, {PassiveType::Damage, {1.0f, 3.0f}},
                                        {PassiveType::ReloadSpeed, {1.0f, 3.0f}}, {PassiveType::CreatChance, {1.0f, 3.0f}},
                                        {PassiveType::CreatDamage, {1.0f, 3.0f}}};  // RarePersChance has none
    StartRun();
    // Seeded after the start, so draws made while starting cannot shift the sequence that the
    // checks below depend on.
    engine::Random::InitState(12);
    // StartRun sets this to 3, so the larger count has to come after it.
    controller->numOfAddGeneration = 400;
    controller->AdditionalGenerateRandomCells();
    controller->AddtionalRewardRandomCells();
    const auto& track = controller->currentData.PassiveUnitCouple;
    ASSERT_EQ(track.size(), 403u);
    std::set<int> tenths;
    // The first three couples come from the template. The first generated one, at index 3, is
    // compared with the last template couple: 100 + 50 = 150.
    for (size_t i = 3; i < track.size(); ++i) {
        SCOPED_TRACE(i);
        const PassiveUnit& left = track[i].passiveBoostCouple[0];
        const PassiveUnit& right = track[i].passiveBoostCouple[1];
        EXPECT_EQ(track[i].ratingRequired, track[i - 1].ratingRequired + 50);
        EXPECT_NE(left.type, right.type);
        // Generated passive couples must not contain the reward kinds, which start at
        // BoostKindCount.
        EXPECT_LT(static_cast<int>(right.type), Passive::BoostKindCount);
        EXPECT_EQ(left.boostRarity, right.boostRarity);
        EXPECT_LE(static_cast<int>(left.boostRarity), static_cast<int>(RarityEnum::Epic));
        EXPECT_EQ(right.index, static_cast<int>(i));
        EXPECT_EQ(right.innerIndex, 1);
        EXPECT_TRUE(left.isLocked && !left.isAviable && !left.isClaimed);
        EXPECT_EQ(left.boostName, "desc" + std::to_string(static_cast<int>(left.type)));
        for (const PassiveUnit& cell : {left, right}) {
            // A kind without a range still gets a cell, with an amount of zero.
            if (cell.type == PassiveType::RarePersChance) {
                EXPECT_EQ(cell.boostCount, 0.0f);
                continue;
            }
            // Amounts are rounded to one decimal, so ten times the amount is a whole number except
            // for float error, which the tolerance absorbs.
            const float scaled = cell.boostCount * 10.0f;
            EXPECT_NEAR(scaled, std::round(scaled), 1e-3f) << cell.boostCount;
            tenths.insert(static_cast<int>(std::lround(scaled)));
        }
    }
    // Both ends of the range 1.0 to 3.0 can be drawn. With up to 800 draws for 21 possible values,
    // none should be left out.
    EXPECT_EQ(*tenths.begin(), 10);
    EXPECT_EQ(*tenths.rbegin(), 30);
    EXPECT_EQ(tenths.size(), 21u) << "1.0, 1.1, ..., 3.0";

    const auto& ladder = controller->currentData.RewardUnitCouple;
    ASSERT_EQ(ladder.size(), 402u);
    // The template has 3.0 and Rare in both reward cells, so the Epic left cell and the 1.0 on the
    // right show that generated rewards are not copies of it. The last index is 2 + 400 - 1 = 401.
    const PassiveUnit expectedLeft{false, true, false, 3.0f, "", RarityEnum::Epic, PassiveType::MoreReward, 401, 0};
    const PassiveUnit expectedRight{false, true, false, 1.0f, "", RarityEnum::Rare, PassiveType::Reward, 401, 1};
    EXPECT_EQ(ladder.back().passiveBoostCouple[0], expectedLeft);
    EXPECT_EQ(ladder.back().passiveBoostCouple[1], expectedRight);
    EXPECT_EQ(ladder.back().ratingRequired, 40 + 400 * 40);
}

// The army set-up and the merge rule read the claimed boosts through the installed source.
TEST_F(PassiveTrack, ArmyBonusAndRareChanceReadClaimedBoosts) {
    EXPECT_EQ(PassiveBoosts().GetCharactersBonus(), AddStatsData{}) << "no boosts before the track";
    const DataHolderAssets assets = CharacterTestAssets::Assets();
    MergeCharacterGeneratorRule rule;
    rule.assets = &assets;
    // Taken before the track exists, as the chances without any boost.
    const ChanceStruct unboosted = rule.GetDropChance({}, {});

    StartRun();
    controller->UnlockCells(1);
    controller->AddPassiveBuff(Cell(1, 0));  // HP 2.5
    controller->AddPassiveBuff(Cell(1, 1));  // RarePersChance 2.5
    EXPECT_FLOAT_EQ(PassiveBoosts().GetAddRarityChance(), 2.5f);
    ChanceStruct expected = unboosted;
    // The expected value comes from the rule's own function, so this test covers how the boost
    // reaches the rule and not the formula. The inequality below makes sure the boost changes
    // something at all.
    MergeCharacterGeneratorRule::CalculatePassiveBuff(expected, 2.5f);
    EXPECT_EQ(rule.GetDropChance({}, {}).rarityDropChance, expected.rarityDropChance);
    EXPECT_NE(expected.rarityDropChance, unboosted.rarityDropChance);

    InventoryItemData item;
    item.hp = 30.0f;
    MergeCharacterData record;
    record.Init("x", &item, &item, &item, {RarityEnum::Common, {}}, {}, {});
    // Has to be set before battle.Init, which works the bonus into the unit's stats.
    record.bonusStatsData = PassiveBoosts().GetCharactersBonus();
    BattleCharacterData battle;
    battle.Init(record);
    // The boost counts as a percentage: 2.5 turns 30 hit points into 30.75.
    EXPECT_FLOAT_EQ(battle.hp, 30.0f * 1.025f);

    EndRun();
    EXPECT_FLOAT_EQ(PassiveBoosts().GetAddRarityChance(), 0.0f) << "the stub serves again without the track";
}

// A reload-speed boost is authored as a reduction, so the summed bonus shortens a unit's ultimate.
TEST_F(PassiveTrack, AReloadSpeedBoostShortensTheUltimatesCooldown) {
    PassiveData data;
    data.SelectedBuf = {{PassiveType::ReloadSpeed, -10.0f}, {PassiveType::ReloadSpeed, -2.5f}};
    InventoryItemData item;
    item.ultimateCooldown = 8.0f;
    MergeCharacterData record;
    record.Init("x", &item, &item, &item, {RarityEnum::Common, {}}, {}, {});
    record.bonusStatsData = data.GetCurStatsCharacters();
    BattleCharacterData battle;
    battle.Init(record);
    // The two boosts sum to -12.5 percent, so 8 seconds become 7.
    EXPECT_FLOAT_EQ(battle.ultimateCooldown, 8.0f * 0.875f);
    // ShownAmount turns the sign for reload speed only; HP below keeps its own.
    EXPECT_FLOAT_EQ(Passive::ShownAmount(PassiveType::ReloadSpeed, -2.5f), 2.5f) << "shown as a speed-up";
    EXPECT_FLOAT_EQ(Passive::ShownAmount(PassiveType::HP, 2.5f), 2.5f);
}

TEST_F(PassiveTrack, ShippedAndGeneratedReloadSpeedBoostsAreReductions) {
    std::string error;
    const PassiveData shipped = PassiveController::LoadTemplate(testsupport::DataDir() + "/passive_track.json", error);
    ASSERT_EQ(error, "");
    int reloads = 0;
    for (const auto& couple : shipped.PassiveDataUnitCouple)
        for (const auto& cell : couple.passiveBoostCouple)
            if (cell.type == PassiveType::ReloadSpeed) {
                ++reloads;
                EXPECT_LT(cell.boostCount, 0.0f) << couple.ratingRequired;
            }
    // Without this a template that had lost its reload cells would pass the loop above untested.
    EXPECT_GT(reloads, 0);

    DataHolderAssets assets;
    ASSERT_EQ(assets.LoadAssets(testsupport::DataDir()), "");
    const glm::vec2 range = assets.passiveAddDataGeneration.RangeOf(PassiveType::ReloadSpeed);
    // The upper end decides: if it is not above zero, no amount drawn from the range lengthens the
    // cooldown.
    EXPECT_LE(range.y, 0.0f);

    struct Case {
        PassiveType type;
        glm::vec2 range;
        bool accepted;
    };
    // Reload speed needs a negative range and HP a positive one. The last case has only its lower
    // end below zero and is still refused.
    const Case cases[] = {{PassiveType::ReloadSpeed, {-3.0f, -1.0f}, true}, {PassiveType::ReloadSpeed, {1.0f, 3.0f}, false},
                          {PassiveType::HP, {1.0f, 3.0f}, true},            {PassiveType::HP, {-1.0f, 3.0f}, false}};
    for (const Case& c : cases) {
        PassiveAddDataGeneration generation;
        // Holds a single kind, so an accepted case also shows that Check does not ask for a range
        // for every kind.
        generation.passiveAddDataRangeValues = {{c.type, c.range}};
        EXPECT_EQ(generation.Check().empty(), c.accepted) << static_cast<int>(c.type) << " " << c.range.x;
    }
}

}  // namespace
