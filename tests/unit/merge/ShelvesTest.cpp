/*
 * Tests the item, character and mythic shelves of the merge level, together with the tabs that
 * switch between them. Most tests write JSON records into the in-memory store, build the level on
 * them, then act through the controllers or through simulated touches. They check the cells, the
 * row's position, the events raised and what was saved. The records have to be in the store before
 * BuildLevel, which loads the shelves from them. Waits after an action let slides and fades
 * finish, except where a test steps in halfway on purpose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "unit/merge/MergeSceneFixture.h"

namespace {

using testsupport::MergeLevelTest;

// a stored character of the catalogue's items
std::string Character(const std::string& name, int rarity, int body = 101) {
    // The rarity is the number as the save stores it, where 5 is Mystical. The name goes into the
    // JSON unescaped, so it must not contain quotes or backslashes.
    return R"({"characterName":")" + name + R"(","characterRarity":)" + std::to_string(rarity) +
           R"(,"characterMainDataIdentificator":)" + std::to_string(body) +
           R"(,"characterWeaponDataIdentificator":104,"characterTextureDataIdentificator":108})";
}
std::string Characters(const std::vector<std::string>& list) {
    std::string json = R"({"characters":[)";
    for (std::size_t i = 0; i < list.size(); ++i) json += (i ? "," : "") + list[i];
    return json + "]}";
}
std::vector<std::string> SavedNames() {
    std::vector<std::string> names;
    for (const CharacterSaveData& c : SLS::Data().CharactersData.characters) names.push_back(c.characterName);
    return names;
}

class Shelves : public MergeLevelTest {};

TEST_F(Shelves, LayoutPlacesTheCellsTheStripAndTheSnapPositions) {
    BuildLevel();
    ItemsInventoryController& items = *Merge().itemsInventory;
    CharactersInventoryController& characters = *Merge().charactersInventory;
    const DataHolder& data = *DataHolder::Instance();
    const float d = items.inventorySettings->distanceBetweenCells;
    struct Case {
        int cells;
        std::vector<float> snaps;   // in units of d
        float itemsStrip;           // the strip's width on the items shelf
        float charactersStrip;      // and on the characters shelf
    };
    // With n cells, snap i is ((n - 1) / 2 - i) x d, so four cells give 1.5, 0.5, -0.5 and -1.5.
    // The items strip spans the n - 1 gaps plus 1, while the characters strip counts each gap five
    // times: 3 d + 1 against 15 d + 1 for four cells. With no cell or one, the widths stay at 1
    // and 5, and an empty shelf still has one snap position.
    const std::vector<Case> cases = {
        {0, {0.5f}, 1.0f, 5.0f},  // never shrinks to nothing
        {1, {0.0f}, 1.0f, 5.0f},
        {2, {0.5f, -0.5f}, d + 1.0f, 5.0f * d + 1.0f},
        {4, {1.5f, 0.5f, -0.5f, -1.5f}, 3.0f * d + 1.0f, 15.0f * d + 1.0f},
    };
    for (const Case& c : cases) {
        // The rows are filled by hand and only the layout is run, so the level's own records play
        // no part in the numbers.
        items.items.clear();
        characters.workItems.clear();
        for (int i = 0; i < c.cells; ++i) {
            items.items.push_back({&data.itemsData.items[static_cast<std::size_t>(i)], 1});
            auto record = std::make_shared<MergeCharacterData>();
            record->Init("c", &data.itemsData.items[0], &data.itemsData.items[1], &data.itemsData.items[2], data.rarityData.GetRarity(RarityData::RarityEnum::Common), {}, {});
            characters.workItems.push_back({1, record});
        }
        items.SetupItemsInventory();
        characters.SetupCharactersInventory();
        std::vector<float> expected;
        for (float snap : c.snaps) expected.push_back(snap * d);
        // Stops here on a wrong count, since the loop below indexes both lists by the expected
        // size.
        ASSERT_EQ(items.cellsSnapPos.size(), expected.size()) << c.cells << " cells";
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(items.cellsSnapPos[i], expected[i], 1e-5f) << c.cells;
        EXPECT_FLOAT_EQ(items.rayCatcher->transform()->localScale().x, c.itemsStrip) << c.cells;
        EXPECT_FLOAT_EQ(characters.rayCatcher->transform()->localScale().x, c.charactersStrip) << c.cells;
        EXPECT_EQ(characters.noItemsText->activeSelf(), c.cells == 0);
        // A cell stands at minus its snap: the first of four is at -1.5 d with a snap of +1.5 d,
        // so moving the row to a cell's snap position brings that cell to the middle.
        for (int i = 0; i < c.cells; ++i)
            EXPECT_NEAR(items.cells[static_cast<std::size_t>(i)]->transform()->localPosition().x, -c.snaps[static_cast<std::size_t>(i)] * d, 1e-5f);
        Frames(1);
    }
}

TEST_F(Shelves, ItemsGoMostOwnedFirstThenByTheLeagueTheyDropFrom) {
    // toaster 3 (drops from Bronze 3), shark 5, zebra 3 (from Bronze 2)
    store.SetString("InventoryData", R"({"itemsInInventory":[{"itemIdentificator":105,"itemCount":3},{"itemIdentificator":101,"itemCount":5},{"itemIdentificator":102,"itemCount":3}]})");
    BuildLevel();
    std::vector<int> order;
    for (const auto& cell : Merge().itemsInventory->cells) order.push_back(cell->itemData->uniqueItemIdentificator);
    // Stored as 105, 101, 102. The count of 5 puts 101 first; 105 and 102 tie at 3, and the
    // earlier league puts 102 ahead although it was stored last.
    EXPECT_EQ(order, (std::vector<int>{101, 102, 105}));
}

TEST_F(Shelves, ItemsWonSinceTheLastVisitPopOnceOnTheirCells) {
    store.SetString("InventoryData", R"({"itemsInInventory":[{"itemIdentificator":101,"itemCount":3},{"itemIdentificator":104,"itemCount":1}],
        "lastAddedItemsToInventory":[{"itemIdentificator":104,"itemCount":2}]})");
    BuildLevel();
    // The pop-up labels hang below the count label. The search returns the count label as well, so
    // it is left out, and inactive labels are included.
    const auto popups = [](ItemInventoryCell* cell) {
        std::vector<std::string> texts;
        for (engine::ui::Text* label : cell->countText->gameObject()->GetComponentsInChildren<engine::ui::Text>(true))
            if (label != cell->countText.Get()) texts.push_back(label->text);
        return texts;
    };
    ItemsInventoryController& items = *Merge().itemsInventory;
    EXPECT_EQ(popups(items.cells[0].Get()), std::vector<std::string>{});
    // The label shows the 2 that were won, not the 1 that is owned. This item sits in the second
    // cell because the other one is owned more often.
    EXPECT_EQ(popups(items.cells[1].Get()), std::vector<std::string>{"+2"});
    // Emptying the list is what keeps the same win from popping again on the next visit.
    EXPECT_TRUE(SLS::Data().InventoryData.lastAddedItemsToInventory.empty());
    Seconds(1.5);
    auto* group = items.cells[1]->countText->gameObject()->GetComponentInChildren<engine::ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f) << "the faded label stays in the cell";
}

TEST_F(Shelves, ASaveJoinsRecordsOfOneItemAndKeepsUnknownOnes) {
    store.SetString("InventoryData",
                    R"({"itemsInInventory":[{"itemIdentificator":101,"itemCount":2},{"itemIdentificator":999,"itemCount":4},{"itemIdentificator":101,"itemCount":3},{"itemIdentificator":102,"itemCount":1}]})");
    BuildLevel();
    ItemsInventoryController& items = *Merge().itemsInventory;
    items.Save();
    const auto& saved = SLS::Data().InventoryData.itemsInInventory;
    // Four records become three: 2 + 3 = 5 of item 101 in one record, then 102, with the unknown
    // 999 kept behind the items the shelf knows.
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].itemIdentificator, 101);
    EXPECT_EQ(saved[0].itemCount, 5);
    EXPECT_EQ(saved[2].itemIdentificator, 999) << "an item the catalogue lost is not thrown away";

    // removing more than is owned stops at 0 and still saves
    const InventoryItemData* zebra = DataHolder::Instance()->itemsData.GetItemById(102);
    items.RemoveItem(zebra);
    // The first removal took the count from 1 to 0. With the key deleted, the text found below can
    // only come from the second removal, which has nothing left to take but must still write.
    store.DeleteKey("InventoryData");
    items.RemoveItem(zebra);
    EXPECT_NE(store.GetString("InventoryData").find(R"({"itemIdentificator":102,"itemCount":0})"), std::string::npos);
}

// A change of the mythic switch between a load and a save neither loses nor doubles the Mystical
// characters: a save replaces exactly what the shelf loaded.
TEST_F(Shelves, TheCharactersSaveKeepsWhatIsNotOnTheShelf) {
    // Loaded with the switch on, Myst is not on the characters shelf, and a save with it off must
    // not drop the record. Loaded with it off, Myst is on that shelf, and a save with it on must
    // not write the record twice. A lost or doubled name would both change the list compared
    // below.
    for (const bool onAtLoad : {true, false}) {
        SCOPED_TRACE(onAtLoad ? "mythic upgrades on at the load" : "off at the load");
        store.DeleteAll();
        store.SetString("CharactersData", Characters({Character("Myst", 5), Character("Ann", 0), Character("Ben", 1)}));
        BuildLevel();
        RemoteConfigData::Instance()->isEnableMythicUpgrades = onAtLoad;
        // Loads again under the chosen switch, because BuildLevel has already loaded the shelf
        // under the previous setting.
        Merge().charactersInventory->Load();
        RemoteConfigData::Instance()->isEnableMythicUpgrades = !onAtLoad;
        Merge().charactersInventory->Save();
        std::vector<std::string> names = SavedNames();
        // The order of the saved records is not part of the rule, so the names are sorted before
        // comparing.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Ben", "Myst"}));
    }
}

TEST_F(Shelves, TwoRemovalsDuringTheSlideLeaveTheCellsOnTheGrid) {
    store.SetString("CharactersData",
                    Characters({Character("A", 0), Character("B", 0), Character("C", 0), Character("D", 0), Character("E", 0)}));
    BuildLevel();
    CharactersInventoryController& characters = *Merge().charactersInventory;
    const float d = characters.inventorySettings->distanceBetweenCells;
    // Takes out C, after which D stands at index 2; the second call therefore takes out D and
    // leaves A, B and E.
    characters.Reload(characters.cells[2].Get());
    Seconds(0.2);  // mid-slide
    characters.Reload(characters.cells[2].Get());
    Seconds(1.0);
    ASSERT_EQ(characters.cells.size(), 3u);
    EXPECT_EQ(characters.cellsSnapPos.size(), 3u);
    // The grid is still the one of five cells, whose first place is -(5 - 1) / 2 = -2 d. The three
    // that remain stand at -2 d, -d and 0. A second slide that started from the half-moved
    // positions would leave them between these places.
    for (std::size_t i = 0; i < characters.cells.size(); ++i)
        EXPECT_NEAR(characters.cells[i]->transform()->localPosition().x, -2.0f * d + static_cast<float>(i) * d, 1e-4f) << i;
    EXPECT_EQ(characters.cells[2]->nameText->text, "E");
    // Cells are renamed to their new index, so E, once the fifth, now carries number 2.
    EXPECT_EQ(characters.cells[2]->gameObject()->name(), "character:2");
}

// A press on the shelf released elsewhere decides nothing; the next press away from the shelf
// must not swipe the row with the old one.
TEST_F(Shelves, AReleaseEndsTheWaitingGestureDecision) {
    BuildLevel();
    ItemsInventoryController& items = *Merge().itemsInventory;
    const float rest = items.cellsParrent->position().x;
    const glm::vec2 onShelf = ScreenOf(items.cells[0].Get());
    Press(onShelf);
    Release({onShelf.x, 40.0f});  // off the strip: no tap, no decision yet
    const glm::vec2 away{270.0f, 900.0f};
    Press(away);
    // Moves 200 to the left in ten steps, a clear swipe had it begun on the shelf. A decision
    // still pending from the first press would turn it into a move of the row.
    for (int i = 1; i <= 10; ++i) MoveTo(away + glm::vec2(-20.0f * i, 0.0f));
    EXPECT_EQ(items.moveState, InventorySettings::MoveState::None);
    Release(away + glm::vec2(-200.0f, 0.0f));
    // Gives a wrongly started slide time to show before the row is compared with its resting
    // place.
    Seconds(1.0);
    EXPECT_NEAR(items.cellsParrent->position().x, rest, 1e-3f);
}

TEST_F(Shelves, AHorizontalMoveWinsOverAVerticalOneInTheSameFrame) {
    BuildLevel();
    ItemsInventoryController& items = *Merge().itemsInventory;
    const glm::vec2 onShelf = ScreenOf(items.cells[0].Get());
    Press(onShelf);
    // Both moves go further up than sideways, 60 against 40 and then 120 against 80, and the swipe
    // still wins: it is tested by direction, not by the longer distance. No cell may be caught on
    // the way.
    MoveTo(onShelf + glm::vec2(-40.0f, 60.0f));
    MoveTo(onShelf + glm::vec2(-80.0f, 120.0f));
    EXPECT_EQ(items.moveState, InventorySettings::MoveState::MoveInv);
    EXPECT_EQ(items.cathedCell.Get(), nullptr);
    Release(onShelf + glm::vec2(-80.0f, 120.0f));
}

TEST_F(Shelves, AnEmptyUnlockedCellFlashesOnEveryCarryFrameAndDropsNothing) {
    store.SetString("InventoryData", R"({"itemsInInventory":[{"itemIdentificator":101,"itemCount":0},{"itemIdentificator":104,"itemCount":2}]})");
    BuildLevel();
    ItemsInventoryController& items = *Merge().itemsInventory;
    // The most owned items come first, so the one with a count of 0 is in the last cell.
    ItemInventoryCell* empty = items.cells.back().Get();
    ASSERT_EQ(empty->itemData->uniqueItemIdentificator, 101);
    EXPECT_FALSE(empty->isBlock) << "the shark drops from the first league";
    int drops = 0;
    items.OnItemDrop.Add([&](ItemInventoryCell*, glm::vec3, bool) { ++drops; });
    // Brings the last cell into view and lets the row settle; its home position and the press
    // point are read only afterwards, as both move with the row.
    items.MoveInventoryToItem(empty);
    Seconds(1.0);
    const glm::vec3 home = empty->ModelTransform()->position();
    const glm::vec2 at = ScreenOf(empty);
    Press(at);
    for (int i = 1; i <= 8; ++i) MoveTo(at + glm::vec2(0.0f, 30.0f * i));
    // The gesture is taken as a carry like any other, eight steps up to 240, but with a count of 0
    // the model must not follow the finger, and the release must raise no drop.
    EXPECT_EQ(items.moveState, InventorySettings::MoveState::MoveObj);
    EXPECT_NE(empty->countText->color, empty->startColortext) << "it flashes";
    EXPECT_LT(glm::distance(empty->ModelTransform()->position(), home), 0.05f) << "the model stays";
    Release(at + glm::vec2(0.0f, 240.0f));
    EXPECT_EQ(drops, 0);
}

TEST_F(Shelves, TabsSelectOnceAndHonourTheChangeLock) {
    store.SetString("GameData", R"({"isFirstBattleEnd":{"value":true}})");
    BuildLevel();
    ChangeInventoryType& tabs = *Merge().changeInventory;
    int items = 0, characters = 0;
    tabs.OnItemsButtonClick.Add([&] { ++items; });
    tabs.OnCharactersButtonClick.Add([&] { ++characters; });
    tabs.SelectItemsButton();  // already the current tab
    EXPECT_EQ(items, 0);
    tabs.isCanChange = false;
    // With the lock on, the selection is refused without an event. The count of exactly 1 further
    // down also shows that the refused call is not made up for later.
    tabs.SelectCharactersButton();
    EXPECT_EQ(characters, 0);
    tabs.isCanChange = true;
    tabs.Hide();
    Seconds(0.5);
    tabs.SelectCharactersButton();  // by code while hidden
    EXPECT_EQ(characters, 1);
    // Hiding the row does not block a selection made by code: the event is raised, the marks
    // change over and the chosen tab still takes its forward position, while the button itself
    // stays disabled.
    EXPECT_TRUE(tabs.charactersSelect->gameObject()->activeSelf());
    EXPECT_FALSE(tabs.itemsSelect->gameObject()->activeSelf());
    Seconds(0.5);
    EXPECT_NEAR(tabs.charactersButton->transform()->localPosition().z,
                tabs.characterButtonStartPos.z + tabs.buttonMoveOnChange.z, 1e-4f) << "the chosen tab steps forward";
    EXPECT_FALSE(tabs.charactersButton->enabled()) << "a hidden row takes no taps";

    // The tab does not follow the switch by itself here; MythicMode is called after each change to
    // show or hide it.
    RemoteConfigData::Instance()->isEnableMythicUpgrades = false;
    tabs.MythicMode();
    EXPECT_FALSE(tabs.mythicButton->gameObject()->activeSelf());
    RemoteConfigData::Instance()->isEnableMythicUpgrades = true;
    tabs.MythicMode();
    EXPECT_TRUE(tabs.mythicButton->gameObject()->activeSelf());
}

TEST_F(Shelves, TheMythicShelfListsMysticalCharactersStrongestFirst) {
    // two Mystical characters of one power and a stronger one between them
    store.SetString("CharactersData", Characters({Character("Low1", 5, 119), Character("High", 5, 116), Character("Low2", 5, 119),
                                                  Character("Plain", 1)}));
    BuildLevel();
    std::vector<std::string> names;
    for (const auto& cell : Merge().mythicCharactersInventory->cells) names.push_back(cell->itemData->characterName);
    // Body 116 makes High the stronger one, so it moves ahead of Low1. The two with body 119 are
    // equal in power and keep their stored order.
    EXPECT_EQ(names, (std::vector<std::string>{"High", "Low1", "Low2"}));
    EXPECT_EQ(Merge().charactersInventory->cells.size(), 1u) << "the others stay on the characters shelf";
    const std::string label = Merge().mythicCharactersInventory->cells[0]->nameText->text;
    // The level sign takes three bytes in UTF-8, so the last three bytes of the label are exactly
    // that one character.
    EXPECT_EQ(label.substr(label.size() - 3), "级") << label;
}

}  // namespace
