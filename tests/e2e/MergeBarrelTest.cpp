/*
 * Takes the merge barrel of the headless game from the first dropped item to a saved character,
 * and compares the barrel, the shelves, the buttons and the stored JSON at each stage. While the
 * barrel fills, its items are listed in selectedItemsData; the third one starts the merge, which
 * moves them to the merge scene's selectedItemsHolder, while the objects stay in selectedItems
 * until the character is made. Restarts check that this state comes back from the save. The offer
 * tests build on the same fixture and plant the chances of the merge rule, so that a random draw
 * has a known result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/MergeSceneFixture.h"
#include "characters/CharacterGenerator.h"
#include "characters/MergeCharacterGeneratorRule.h"
#include "foundation/DataHolder.h"
#include "merge/MergeSceneUIController.h"

namespace {

using testsupport::MergeSceneTest;

// The first merge of a new player: the three start items dragged onto the barrel one by one, each
// swiped to the middle of the row first (a drag that starts sideways swipes the row instead).
const char* kThreeDrops =
    "1 await item:101 1500\n"
    "+30 drag item:101 Barrel\n"
    "+60 swipe item:104 -200 0\n"
    "+60 drag item:104 Barrel\n"
    "+60 swipe item:108 -200 0\n"
    "+60 drag item:108 Barrel\n";

// An item without an entry gives -1, which keeps it apart from an entry whose count has dropped to
// 0.
int Count(const ItemsInventoryController& shelf, int id) {
    for (const auto& entry : shelf.items)
        if (entry.item->uniqueItemIdentificator == id) return entry.count;
    return -1;
}

class MergeBarrel : public MergeSceneTest {
protected:
    // These helpers look the scene objects up at every call, so after a Restart they give the new
    // scene's objects. A reference kept across a Restart would point into the old one.
    SelectedObjectHolder& Barrel() { return *Merge().selectedObject; }
    MergeSceneUIController& Buttons() { return *MergeSceneUIController::Instance(); }
    // Gives the record as raw text. The searches in the tests therefore depend on the member order
    // and on there being no spaces in the written JSON.
    std::string Stored(const std::string& key) { return session->store().GetString(key); }
    // A missing button counts as not shown. The scale is part of the check because buttons are
    // shown and hidden by growing and shrinking: one still on its way is active but below 0.99.
    bool Shown(const engine::Ref<engine::ui::Button>& button) {
        return button && button->gameObject()->activeInHierarchy() && button->interactable && button->transform()->localScale().x > 0.99f;
    }
};

TEST_F(MergeBarrel, ThreeDropsMergeIntoASavedCharacter) {
    BootToMerge({}, [](GameOptions& o) { o.script = ScriptFile("three-drops", kThreeDrops); });
    ASSERT_TRUE(RunUntil([&] { return Barrel().selectedItemsData.size() == 1; }, 20.0));
    // every addition is stored at once and shows the chances
    EXPECT_NE(Stored("InventoryData").find(R"("selectedItems":[{"itemIdentificator":101,"itemCount":1}])"), std::string::npos);
    // The new player has three of item 101, so one in the barrel leaves 2.
    EXPECT_EQ(Count(*Merge().itemsInventory, 101), 2);
    RunSeconds(0.5);
    ChanceUI& chance = *Buttons().chanceUI;
    EXPECT_TRUE(chance.isShowed);
    std::vector<const InventoryItemData*> one = {Barrel().selectedItemsData.front()};
    // The expected chance comes from the game's own generator, for one item and no characters, so
    // the test holds when the balance data changes.
    const ChanceStruct expected = CharacterGenerator::Instance()->GetChance(one, {});
    EXPECT_EQ(chance.prewChance.rarityDropChance, expected.rarityDropChance);
    EXPECT_TRUE(Shown(Buttons().cancelMergeButton)) << "something to give back";

    // The objects stay in the barrel while their data has moved on to the merge, which is why
    // selectedItems has 3 entries and selectedItemsData none.
    ASSERT_TRUE(RunUntil([&] { return Barrel().selectedItems.size() == 3; }, 20.0));
    // the barrel is full: the merge starts, the shelves go, the create button comes a second later
    EXPECT_TRUE(Barrel().selectedItemsData.empty());
    EXPECT_EQ(Merge().selectedItemsHolder.size(), 3u);
    // The two waits lie on either side of the button's one second delay: it must be missing after
    // 0.8 seconds and there after 1.4.
    RunSeconds(0.8);
    EXPECT_FALSE(Shown(Buttons().createButton));
    EXPECT_GT(glm::distance(Merge().itemsInventory->transform()->position(), Merge().itemsInventory->inventoryStartPos), 1.0f);
    RunSeconds(0.6);
    EXPECT_TRUE(Shown(Buttons().createButton));

    // Read before the tap, because the creation raises the counter.
    const int createdBefore = SLS::Data().ValuesData.charactersCreateCount.Value();
    Tap("CreateCharacter");
    RunSeconds(1.0);
    const auto& characters = SLS::Data().CharactersData.characters;
    ASSERT_EQ(characters.size(), 1u);
    const CharacterSaveData& made = characters.front();
    const std::vector<int> parts = {101, 104, 108};
    // The main part, weapon and texture must each come from one of the three merged items. Two of
    // them may come from the same item; the test does not ask for distinct ones.
    for (int id : {made.characterMainDataIdentificator, made.characterWeaponDataIdentificator, made.characterTextureDataIdentificator})
        EXPECT_NE(std::find(parts.begin(), parts.end(), id), parts.end()) << id;
    // The saved rarity is a position that starts at 0, so Common is 0 and Uncommon is 1.
    EXPECT_LE(made.characterRarity, 1) << "three items give Common or Uncommon";
    EXPECT_EQ(made.addStatsData, AddStatsData{});
    EXPECT_FLOAT_EQ(made.mythicalAddData.xp, 1.5f * DataHolder::Instance()->mythicLevelsData.defaultNeedXP);
    EXPECT_EQ(made.mythicalAddData.element, ElementData::ElementType::None);
    EXPECT_EQ(SLS::Data().ValuesData.charactersCreateCount.Value(), createdBefore + 1);
    EXPECT_NE(Stored("CharactersData").find(made.characterName), std::string::npos) << "saved at once";
    EXPECT_NE(Stored("InventoryData").find(R"("selectedItems":[],"selectedCharacters":[])"), std::string::npos);
    // The shelves are stored without the spent items: 101 had three and keeps 2.
    EXPECT_NE(Stored("InventoryData").find(R"({"itemIdentificator":101,"itemCount":2})"), std::string::npos);
    EXPECT_NE(Stored("InventoryData").find(R"({"itemIdentificator":108,"itemCount":1})"), std::string::npos);

    bool created = false, clicked = false;
    for (const auto& line : Lines("analytics.jsonl")) {
        // The empty default lets lines without the member pass as no match, so other kinds of
        // events in the file do no harm.
        created = created || (line.value("name", "") == "character_create");
        clicked = clicked || (line.value("screen", "") == "MergeScreen" && line.value("button", "") == "CreateCharacter");
    }
    EXPECT_TRUE(created);
    EXPECT_TRUE(clicked);
    bool merged = false;
    // The whole line is searched as text, so the test does not depend on which member carries the
    // mark.
    for (const auto& line : Lines("statistics.jsonl")) merged = merged || line.dump().find("self_merge") != std::string::npos;
    // The position is turned into a rank counted from 1. Common gives 1 > 1, so no mark is
    // expected; Uncommon gives 2 > 1 and the mark must be there. Either draw is valid, so the test
    // follows the one that was made.
    EXPECT_EQ(merged, made.characterRarity + 1 > 1) << "the mark is sent for a rarity above the stored one";

    // the show: the character grows out of the tornado, the podium lifts it, and the first
    // creation is offered nothing but the create-more button
    ASSERT_TRUE(RunUntil([&] { return Shown(Buttons().createMorebutton); }, 12.0));
    CharacterPreviewController& preview = *Merge().characterPreview;
    ASSERT_TRUE(preview.character);
    EXPECT_TRUE(preview.character->transform()->IsChildOf(preview.stage->podium.Get())) << "it stands on the podium";
    EXPECT_FALSE(Shown(Buttons().rerollRarityButton));
    EXPECT_FALSE(Shown(Buttons().upgradeRarityButton));
    EXPECT_TRUE(Barrel().selectedItems.empty()) << "the barrel's objects went into the character";

    // create more: the podium goes down, the character flies off, the shelves come back
    Tap("CreateMore");
    RunSeconds(2.0);
    EXPECT_FALSE(preview.character);
    // The shelves and the podium are moved by animations, so their return is checked within a
    // small distance and not for equality.
    EXPECT_LT(glm::distance(Merge().itemsInventory->transform()->position(), Merge().itemsInventory->inventoryStartPos), 0.01f);
    EXPECT_LT(glm::distance(preview.stage->podium->position(), preview.stage->podiumStartPos), 0.01f);
    EXPECT_TRUE(Barrel().selectedObjectInfoModels.empty());
}

TEST_F(MergeBarrel, TheBarrelSurvivesARestartAndAFullOneStartsTheMergeAgain) {
    BootToMerge({}, [](GameOptions& o) { o.script = ScriptFile("one-drop", "1 await item:101 1500\n+30 drag item:101 Barrel\n"); });
    ASSERT_TRUE(RunUntil([&] { return Barrel().selectedItems.size() == 1; }, 20.0));
    RunSeconds(0.5);
    // The script is cleared, or the restarted game would play the drop again and add a second
    // item.
    Restart([](GameOptions& o) { o.script.clear(); });
    ASSERT_EQ(Barrel().selectedItems.size(), 1u) << "restored from the save";
    EXPECT_EQ(Barrel().selectedItemsData.front()->uniqueItemIdentificator, 101);
    EXPECT_EQ(Barrel().selectedObjectInfoModels.size(), 1u) << "with its picture";
    // Still 2: the restored item is in the barrel and must not be on the shelf as well.
    EXPECT_EQ(Count(*Merge().itemsInventory, 101), 2);

    for (const char* item : {"item:104", "item:108"}) {
        BringToMiddle(item);
        // The positions are read after the item was brought to the middle, since that moves the
        // row.
        Drag(ScreenOf(item), ScreenOf("Barrel"));
        // Gives the item time to land in the barrel before the next one is dragged.
        RunSeconds(1.0);
    }
    RunSeconds(0.5);
    ASSERT_EQ(Merge().selectedItemsHolder.size(), 3u);
    // quitting before create: the next start finds the barrel full and starts the merge again
    Restart();
    // The saved items are back both as objects in the barrel and as input of the merge, so a
    // character can be created without another drop.
    EXPECT_EQ(Barrel().selectedItems.size(), 3u);
    EXPECT_EQ(Merge().selectedItemsHolder.size(), 3u);
    RunSeconds(0.5);
    EXPECT_TRUE(Shown(Buttons().createButton)) << "a second after the merge start";
}

TEST_F(MergeBarrel, CancelGivesEverythingBackToTheShelves) {
    BootToMerge({}, [](GameOptions& o) {
        o.script = ScriptFile("two-drops", "1 await item:101 1500\n+30 drag item:101 Barrel\n+60 swipe item:104 -200 0\n+60 drag item:104 Barrel\n"
                                     "+60 tap UndoCharacterCreate\n");
    });
    // The order of these two waits matters. The barrel is also empty at the start, so waiting for
    // an empty one first would succeed before anything was dropped.
    ASSERT_TRUE(RunUntil([&] { return Barrel().selectedItems.size() == 2; }, 20.0));
    ASSERT_TRUE(RunUntil([&] { return Barrel().selectedItems.empty(); }, 10.0)) << "the cancel button empties the barrel";
    RunSeconds(1.0);
    // Back to the three of each that the shelves held before the drops.
    EXPECT_EQ(Count(*Merge().itemsInventory, 101), 3);
    EXPECT_EQ(Count(*Merge().itemsInventory, 104), 3);
    EXPECT_TRUE(Barrel().selectedObjectInfoModels.empty());
    EXPECT_NE(Stored("InventoryData").find(R"("selectedItems":[],"selectedCharacters":[])"), std::string::npos);
    EXPECT_FALSE(Shown(Buttons().cancelMergeButton));
}

// The same seed and the same script give the same character, to the byte of the save.
TEST_F(MergeBarrel, TheSameSeedAndScriptGiveTheSameCharacter) {
    const std::string script = std::string(kThreeDrops) + "+90 await CreateCharacter 300\n+10 tap CreateCharacter\n";
    std::vector<std::string> saves;
    for (int run = 0; run < 2; ++run) {
        BootToMerge({}, [&](GameOptions& o) {
            o.script = ScriptFile("same-seed", script);
            // The seed fixes the random draws and the script fixes the frames of the input; both
            // are needed for equal runs.
            o.seed = 7;
        });
        ASSERT_TRUE(RunUntil([] { return !SLS::Data().CharactersData.characters.empty(); }, 30.0));
        RunSeconds(1.0);
        // The three records are joined, so a difference in the character, the shelves or the
        // counters fails the one comparison below.
        saves.push_back(Stored("CharactersData") + Stored("InventoryData") + Stored("ValuesData"));
    }
    EXPECT_EQ(saves[0], saves[1]);
}


// The offers of the nth creation, paid with an advertisement that is watched or closed.
struct OfferCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    int creation;
    const char* ads;     // how the advertisement ends
    const char* button;  // the offer taken
    RarityData::RarityEnum drawn, presented;  // the merge's roll, and the rarity the character ends with
};

class MergeOffers : public MergeBarrel, public ::testing::WithParamInterface<OfferCase> {
protected:
    // the merge rule's next roll draws this rarity
    static void NextRollIs(RarityData::RarityEnum rarity) {
        auto* rule = engine::GameObject::Find("CharacterGenerator")->GetComponent<MergeCharacterGeneratorRule>();
        // Every rarity is set, the wanted one to 100 and the others to 0, so nothing is left over
        // from an earlier chance.
        for (int i = 0; i < RarityData::RarityCount; ++i)
            rule->lastChance.Set(static_cast<RarityData::RarityEnum>(i), static_cast<RarityData::RarityEnum>(i) == rarity ? 100.0f : 0.0f);
        // The planted chance is recorded as the one generated for the current inputs. This has to
        // run after the merge has started, when selectedItemsHolder holds the three items.
        rule->lastChanceInputs = {Merge().selectedItemsHolder, {}};
        rule->isGeneratedChance = true;
    }
};

TEST_P(MergeOffers, ThePaidOfferChangesTheSavedRecordOnce) {
    const OfferCase& c = GetParam();
    BootToMerge(
        [&](engine::Store& store) {
            // One less than the wanted creation is stored: for case 10 the save says 9, and the
            // merge in this test is the tenth. It is written before the game loads its save.
            StoreRecord(store, "ValuesData", R"({"charactersCreateCount":{"value":)" + std::to_string(c.creation - 1) + "}}");
        },
        [&](GameOptions& o) {
            o.script = ScriptFile("offer-drops", kThreeDrops);
            o.ads = c.ads;
        });
    ASSERT_TRUE(RunUntil([&] { return Shown(Buttons().createButton); }, 30.0));
    // The create button shows that the merge has its inputs, which NextRollIs copies.
    NextRollIs(c.drawn);
    Tap("CreateCharacter");
    // The name is a plain character pointer, so it is turned into a string to compare the text and
    // not the addresses.
    const engine::Ref<engine::ui::Button> offer =
        std::string(c.button) == "RerollRarity" ? Buttons().rerollRarityButton : Buttons().upgradeRarityButton;
    ASSERT_TRUE(RunUntil([&] { return Shown(offer); }, 15.0)) << "the offer of creation " << c.creation;
    RunSeconds(0.6);  // its refusal comes half a second later
    // Planted in the upgrade cases too, where it must have no effect: Common has to become
    // Uncommon, one step up, and not the Mystical that a new roll would give.
    NextRollIs(RarityData::RarityEnum::Mystical);  // what a reroll draws
    Tap(c.button);
    // With a closed advertisement the condition is true at once, because the offer stays and there
    // is no new button to wait for. The half second below is then the whole wait.
    ASSERT_TRUE(RunUntil([&] { return Shown(Buttons().createMorebutton) || std::string(c.ads) == "close"; }, 15.0));
    RunSeconds(0.5);

    // The save holds a position in the rarity list and not the enum value, so the expected rarity
    // is converted first.
    const int position = DataHolder::Instance()->rarityData.PositionOf(c.presented);
    ASSERT_EQ(SLS::Data().CharactersData.characters.size(), 1u);
    EXPECT_EQ(SLS::Data().CharactersData.characters.front().characterRarity, position);
    if (std::string(c.ads) == "close") {
        EXPECT_TRUE(Shown(offer)) << "a closed advertisement leaves the offer";
    }
    int clicks = 0;
    // Each matching line adds 1 and any other adds 0. The tap is reported once whether the
    // advertisement is watched or closed.
    for (const auto& line : Lines("analytics.jsonl"))
        clicks += line.value("screen", "") == "OnCreatedCharacterScreen" && line.value("button", "") == c.button;
    EXPECT_EQ(clicks, 1);

    // the restarted game holds the one record with the rarity shown
    Restart([](GameOptions& o) { o.script.clear(); });
    ASSERT_EQ(SLS::Data().CharactersData.characters.size(), 1u);
    EXPECT_EQ(SLS::Data().CharactersData.characters.front().characterRarity, position);
}

// The empty first argument leaves the suite without a prefix, and the function at the end names
// each test after its case. The cases cover a reroll at the tenth creation and, at the fifth, an
// upgrade that is paid for and one whose advertisement is closed, where the drawn and the final
// rarity are the same.
INSTANTIATE_TEST_SUITE_P(
    , MergeOffers,
    ::testing::Values(OfferCase{"TheTenthRerollsIntoANewRarity", 10, "watch", "RerollRarity", RarityData::RarityEnum::Uncommon,
                                RarityData::RarityEnum::Mystical},
                      OfferCase{"TheFifthUpgradesCommonToUncommon", 5, "watch", "UpgradeRarity", RarityData::RarityEnum::Common,
                                RarityData::RarityEnum::Uncommon},
                      OfferCase{"AClosedAdvertisementKeepsTheRarity", 5, "close", "UpgradeRarity", RarityData::RarityEnum::Common,
                                RarityData::RarityEnum::Common}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
