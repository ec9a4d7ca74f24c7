/*
 * Tests which offer follows a created character and what accepting it changes. A parameterized
 * suite checks the bare choice by count and rarity. The fixture plays a whole merge in a built
 * level: three drops, a forced roll, then a wait until an offer or the create-more button shows.
 * Its tests call the preview controller directly and look at the save in memory, the stored text
 * and the character on show. The roll has to be forced after the drops, because it notes the items
 * selected at that moment.
 */
#include <gtest/gtest.h>

#include <string>

#include "characters/MergeCharacterGeneratorRule.h"
#include "merge/MergeSceneUIController.h"
#include "unit/merge/MergeSceneFixture.h"

namespace {

using testsupport::MergeLevelTest;
using Offer = CharacterPreviewController::Offer;
using Rarity = RarityData::RarityEnum;

struct OfferCase {
    const char* name;
    int createCount, rerollEvery, upgradeEvery;
    Rarity rarity;
    Offer offer;
};

class OfferRule : public ::testing::TestWithParam<OfferCase> {};

TEST_P(OfferRule, OffersByCreationCountAndRarity) {
    const OfferCase& c = GetParam();
    EXPECT_EQ(CharacterPreviewController::OfferFor(c.createCount, c.rerollEvery, c.upgradeEvery, c.rarity), c.offer);
}

// Read 5, 10, 5 as the fifth creation, a reroll at every 10th and an upgrade at every 5th.
// Creation 10 fits both and rerolls; with the reroll period at -1 the same 10 falls through to the
// upgrade. Periods of 0 and -1 give no offer, and at 5 a Common is upgraded while a Rare is not.
// The last argument names the tests, so case names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    , OfferRule,
    ::testing::Values(OfferCase{"FifthCommonUpgrades", 5, 10, 5, Rarity::Common, Offer::Upgrade},
                      OfferCase{"FifteenthUncommonUpgrades", 15, 10, 5, Rarity::Uncommon, Offer::Upgrade},
                      OfferCase{"FifthRareGetsNothing", 5, 10, 5, Rarity::Rare, Offer::None},
                      OfferCase{"TenthRerollsWhateverTheRarity", 10, 10, 5, Rarity::Legendary, Offer::Reroll},
                      OfferCase{"TenthRerollsBeforeUpgrading", 10, 10, 5, Rarity::Common, Offer::Reroll},
                      OfferCase{"NoRerollAtMinusOne", 10, -1, 5, Rarity::Common, Offer::Upgrade},
                      OfferCase{"NoUpgradeAtMinusOne", 5, 10, -1, Rarity::Common, Offer::None},
                      OfferCase{"ZeroNeverOffers", 5, 0, 0, Rarity::Common, Offer::None},
                      OfferCase{"SeventhGetsNothing", 7, 10, 5, Rarity::Common, Offer::None}),
    [](const auto& info) { return std::string(info.param.name); });

// A presentation of the nth creation from three items of the first cell.
class Presentation : public MergeLevelTest {
protected:
    static CharacterPreviewController& Preview() { return *Merge().characterPreview; }
    static MergeSceneUIController& Buttons() { return *MergeSceneUIController::Instance(); }
    static bool Shown(const engine::Ref<engine::ui::Button>& b) { return b && b->gameObject()->activeSelf() && b->interactable; }

    // The count is set to one less than the wanted creation, 9 for the tenth, and only after
    // BuildLevel, whose fresh main scene reads the save anew. A failed ASSERT in here ends this
    // helper but not the test, so the tests assert the open offer themselves.
    void Present(int creation, Rarity drawn) {
        BuildLevel();
        SLS::Data().ValuesData.charactersCreateCount.SetValue(creation - 1);
        for (int i = 0; i < 3; ++i) {
            ItemInventoryCell* cell = Merge().itemsInventory->cells.front().Get();
            Merge().ItemsInventory_OnItemDrop(cell, Merge().itemsInventory->autoDropPoint->position(), false);
            Seconds(0.3);
        }
        ASSERT_EQ(Merge().selectedItemsHolder.size(), 3u);
        NextRollIs(drawn);
        Merge().Merge();
        // Waits at most 900 frames; a presentation ends either in an open offer or, without one,
        // in the create-more button.
        for (int i = 0; i < 60 * 15 && !Preview().isOfferOpen && !Shown(Buttons().createMorebutton); ++i) Frames(1);
        Seconds(0.6);  // the buttons' pop-in
    }
    // the next roll of the merge rule draws this rarity
    static void NextRollIs(Rarity rarity) {
        auto* rule = engine::GameObject::Find("CharacterGenerator")->GetComponent<MergeCharacterGeneratorRule>();
        for (int i = 0; i < RarityData::RarityCount; ++i) rule->lastChance.Set(static_cast<Rarity>(i), static_cast<Rarity>(i) == rarity ? 100.0f : 0.0f);
        // The chances are tied to the items selected now and flagged as generated, so call this
        // after the selection is complete and before the roll.
        rule->lastChanceInputs = {Merge().selectedItemsHolder, {}};
        rule->isGeneratedChance = true;
    }
    int StoredRecords() const {
        // Searches the stored text, not the records in memory, so a change that was made but never
        // written is noticed.
        const std::string json = store.GetString("CharactersData");
        int count = 0;
        for (std::size_t at = json.find("characterName"); at != std::string::npos; at = json.find("characterName", at + 1)) ++count;
        return count;
    }
};

// A reroll into Mystical is saved at once, as one record, with what a new Mystical character gets.
TEST_F(Presentation, ARerollIsSavedAtOnceAsTheOneRecordOfTheCharacter) {
    Present(10, Rarity::Uncommon);
    ASSERT_TRUE(Preview().isOfferOpen);
    EXPECT_TRUE(Shown(Buttons().rerollRarityButton));
    // Copied before the reroll, to compare with the record saved after it.
    const std::string name = Preview().lastData->characterName;
    NextRollIs(Rarity::Mystical);
    Preview().RerollRarity();
    const auto& characters = SLS::Data().CharactersData.characters;
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(StoredRecords(), 1) << "stored at once, the drawn record gone";
    const CharacterSaveData& saved = characters.front();
    EXPECT_EQ(saved.characterName, name) << "the same character";
    // The save holds a position in the rarity data, so the enum value is converted before the
    // comparison.
    EXPECT_EQ(saved.characterRarity, DataHolder::Instance()->rarityData.PositionOf(Rarity::Mystical));
    EXPECT_NE(saved.mythicalAddData.element, ElementData::ElementType::None);
    EXPECT_FLOAT_EQ(saved.mythicalAddData.xp, 1.5f * DataHolder::Instance()->mythicLevelsData.defaultNeedXP);
    EXPECT_EQ(store.GetString("CharactersData").find(R"("characterRarity":1)"), std::string::npos) << "the old rarity is gone";
    EXPECT_EQ(Preview().lastData->rarity.rarity, Rarity::Mystical) << "the character on the podium shows it";
}

// The refusal that comes after a paid offer, and a create-more during the replay, wait their turn.
TEST_F(Presentation, PressesAfterAPaidOfferDoNotCutTheReplayShort) {
    Present(5, Rarity::Common);
    ASSERT_TRUE(Preview().isOfferOpen);
    EXPECT_TRUE(Shown(Buttons().upgradeRarityButton));
    EXPECT_EQ(Buttons().upgradeRarityText->text, "Uncommon");
    Preview().UpRarity();
    EXPECT_EQ(SLS::Data().CharactersData.characters.front().characterRarity, DataHolder::Instance()->rarityData.PositionOf(Rarity::Uncommon));
    EXPECT_EQ(StoredRecords(), 1);
    Preview().CancellUppgradeRarity();  // a late "no thanks"
    Frames(2);
    EXPECT_FALSE(Shown(Buttons().createMorebutton)) << "the replay is still running";
    ASSERT_TRUE(Preview().isReplaying);
    // WhenIdle holds the call back while the replay runs: two frames later the character is still
    // there, and after five seconds it is gone.
    Merge().characterPreview->WhenIdle([] { Merge().OnCreateMoreButtonClick(); });
    Frames(2);
    EXPECT_TRUE(Preview().character) << "the character stays for its replay";
    Seconds(5.0);
    EXPECT_FALSE(Preview().isReplaying);
    EXPECT_FALSE(Preview().character) << "create-more ran after the replay";
}

}  // namespace
