/*
 * Plays the merge level's shelves headlessly through simulated touches and checks the cells, the
 * barrel, the stored records and the tabs. Each test boots through BootToMerge, which returns once
 * the item shelf is laid out and has settled; a seed passed to it writes records before the save
 * is read. Touches find their targets by object name, such as "item:101" or "character:2", so a
 * cell has to be on screen before it is tapped. RunSeconds between a touch and its checks lets
 * animations reach the state being tested, and some waits are deliberately short to catch a
 * movement half way.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <cctype>
#include <string>
#include <vector>

#include "e2e/MergeSceneFixture.h"
#include "engine/core/Engine.h"
#include "characters/AnimationHeightFix.h"
#include "merge/ChangeInventoryType.h"

namespace {

using testsupport::MergeSceneTest;

// Turns the row into text that a failed comparison can print: a cell of three reads "item:101 x3",
// and an empty reference reads "-" instead of being followed.
std::vector<std::string> CellNames(const std::vector<engine::Ref<ItemInventoryCell>>& cells) {
    std::vector<std::string> names;
    for (const auto& cell : cells) names.push_back(cell ? cell->gameObject()->name() + " x" + std::to_string(cell->count) : "-");
    return names;
}

// Stored flags are objects with a "value" member, not bare booleans.
const char* kFirstBattleEnded = R"({"isFirstBattleEnd":{"value":true}})";

// three characters stored out of rarity order, and one of them Rare
const char* kThreeCharacters = R"({"characters":[
  {"characterName":"Rio","characterRarity":2,"characterMainDataIdentificator":101,"characterWeaponDataIdentificator":104,"characterTextureDataIdentificator":108},
  {"characterName":"Ada","characterRarity":0,"characterMainDataIdentificator":104,"characterWeaponDataIdentificator":108,"characterTextureDataIdentificator":119},
  {"characterName":"Bo","characterRarity":0,"characterMainDataIdentificator":119,"characterWeaponDataIdentificator":101,"characterTextureDataIdentificator":104}]})";

class MergeShelves : public MergeSceneTest {};

TEST_F(MergeShelves, AFirstRunListsTheStartItemsMostOwnedFirst) {
    BootToMerge();
    ItemsInventoryController& items = *Merge().itemsInventory;
    // counts 3, 3, 2, 2; equal counts keep the start list's order (every one drops from the first league)
    EXPECT_EQ(CellNames(items.cells), (std::vector<std::string>{"item:101 x3", "item:104 x3", "item:108 x2", "item:119 x2"}));
    const InventoryData& inventory = SLS::Data().InventoryData;
    // A fresh save must also receive the start items in its data, not just show them on the shelf.
    ASSERT_EQ(inventory.itemsInInventory.size(), 4u);
    EXPECT_EQ(inventory.openedItems, (std::vector<int>{101, 104, 108, 119}));
    // The row's parent moves, not the single cells: each entry of cellsSnapPos is the parent's x
    // at which one cell stands in the middle.
    EXPECT_NEAR(items.cellsParrent->position().x, items.cellsSnapPos.front(), 0.01f) << "the first cell stands in the middle";
    EXPECT_EQ(items.GetCurCell(), items.cells.front().Get());
    ASSERT_TRUE(items.cells.front()->Item());
    EXPECT_EQ(items.cells.front()->countText->text, "3");
    EXPECT_EQ(items.cells.front()->itemNameText->text, "鲨鱼");
}

TEST_F(MergeShelves, ASwipeMovesTheRowAndItSnapsToACell) {
    BootToMerge();
    ItemsInventoryController& items = *Merge().itemsInventory;
    // Both events must fire exactly once for one whole gesture, however many move steps it has.
    int starts = 0, ends = 0;
    items.OnMoveInventoryStart.Add([&] { ++starts; });
    items.OnMoveInventoryEnd.Add([&] { ++ends; });
    // The first cell stands in the middle after the boot, so dragging left is the direction that
    // has further cells to show.
    const glm::vec2 from = ScreenOf("item:101");
    Drag(from, from + glm::vec2(-200.0f, 0.0f));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    RunSeconds(2.0);
    const float x = items.cellsParrent->position().x;
    EXPECT_NE(items.GetCurCell(), items.cells.front().Get()) << "the row moved on from the first cell";
    bool onACell = false;
    // Which cell the row stops at is left open; it only has to rest within 0.02 of one of the snap
    // positions.
    for (float snap : items.cellsSnapPos) onACell = onACell || std::abs(snap - x) < 0.02f;
    EXPECT_TRUE(onACell) << "the row rests at " << x;
}

TEST_F(MergeShelves, ATapJumpsTheModelIntoTheBarrel) {
    BootToMerge();
    ItemInventoryCell* cell = Merge().itemsInventory->cells.front().Get();
    // The model leaves its cell during the jump, so it is followed through a Ref, which can be
    // tested for a destroyed object before it is used.
    engine::Ref<engine::Transform> model(cell->ModelTransform());
    const glm::vec3 home = model->position();
    Tap("item:101");
    // Half a second catches the model in flight; the further 1.5 seconds below let it land.
    RunSeconds(0.5);
    ASSERT_TRUE(model);
    EXPECT_GT(model->position().z, home.z + 1.5f) << "half way to the barrel";
    EXPECT_GT(model->position().y, home.y + 0.5f) << "in the air";
    RunSeconds(1.5);
    SelectedObjectHolder& barrel = *Merge().selectedObject;
    ASSERT_EQ(barrel.selectedItems.size(), 1u);
    EXPECT_EQ(barrel.selectedItems.front()->transform(), model.Get());
    EXPECT_TRUE(model->IsChildOf(barrel.barrel->transform())) << "it is in the barrel";
    // One of the three start sharks was taken, and the cell must have made a new model for the
    // next one while the old one lives on in the barrel.
    EXPECT_EQ(cell->count, 2);
    ASSERT_TRUE(cell->ModelTransform()) << "the cell shows the next one";
    EXPECT_NE(cell->ModelTransform(), model.Get());
}

TEST_F(MergeShelves, AVerticalDragCarriesTheModelAndAReleaseAwayBringsItBack) {
    BootToMerge();
    ItemsInventoryController& items = *Merge().itemsInventory;
    ItemInventoryCell* cell = items.cells.front().Get();
    engine::Transform* model = cell->ModelTransform();
    const glm::vec3 home = model->position();
    const glm::vec2 from = ScreenOf("item:101");
    // The drag goes straight up, because one that starts sideways would swipe the row. It covers
    // 250 pixels in 20 steps of 12.5 and keeps the finger down, so the carried state can be
    // checked before the release.
    Drag(from, from + glm::vec2(0.0f, 250.0f), 20, true);
    EXPECT_EQ(items.moveState, InventorySettings::MoveState::MoveObj);
    EXPECT_EQ(items.cathedCell.Get(), cell);
    // The model trails the finger, so it gets time to catch up while the finger rests.
    RunSeconds(0.5);
    EXPECT_GT(glm::distance(model->position(), home), 0.5f) << "the model follows the finger";
    // released beside the barrel
    Release(from + glm::vec2(200.0f, 250.0f));
    // The release itself must clear the caught cell; only the model's way home takes time.
    EXPECT_EQ(items.cathedCell.Get(), nullptr);
    RunSeconds(0.4);
    EXPECT_LT(glm::distance(model->position(), home), 0.01f);
    EXPECT_EQ(cell->count, 3) << "nothing was taken";
}

TEST_F(MergeShelves, ALockedEmptyCellFlashesWhenTouched) {
    // a zebra (drops from Bronze 2 on) owned zero times, at the start of the ladder; with no
    // refill advertisement ready it offers no refill either
    BootToMerge(
        [](engine::Store& store) {
            // The shelf lists the most owned item first, so the two sharks come before the zebra
            // with its count of 0, and the zebra is the last cell.
            StoreRecord(store, "InventoryData", R"({"itemsInInventory":[{"itemIdentificator":101,"itemCount":2},{"itemIdentificator":102,"itemCount":0}]})");
            StoreRecord(store, "LeagueData", R"({"leagueValue":{"value":0}})");
        },
        [](GameOptions& options) {
            // The fixture empties and creates the save folder before it calls this function, so
            // the file can be written here and is still there when the game starts.
            std::ofstream(options.saveDir + "/platform.json") << R"({"positions": {"item_mfzs": {"kind": "rewarded", "ready": false}}})";
        });
    ItemInventoryCell* zebra = Merge().itemsInventory->cells.back().Get();
    ASSERT_EQ(zebra->gameObject()->name(), "item:102");
    EXPECT_TRUE(zebra->isBlock);
    EXPECT_TRUE(zebra->lockIcon->activeSelf());
    EXPECT_FALSE(zebra->countText->gameObject()->activeSelf());
    EXPECT_NE(zebra->lockText->text.find("获得"), std::string::npos) << zebra->lockText->text;

    // Brings the zebra to the middle first, since a tap by name needs its target on screen.
    Merge().itemsInventory->MoveInventoryToItem(zebra);
    RunSeconds(1.0);
    Tap("item:102");
    // The shake and the red flash are brief, so they are checked while they still run.
    RunSeconds(0.15);
    // The turns about x and z are added up, so a shake about either axis is enough.
    EXPECT_GT(std::abs(zebra->ModelTransform()->localEulerAngles().z) + std::abs(zebra->ModelTransform()->localEulerAngles().x), 1.0f)
        << "the model shakes";
    EXPECT_NE(zebra->countText->color, zebra->startColortext) << "the count label flashes red";
}

// After the main tutorial an empty cell offers a rewarded refill; a watched advertisement adds one.
TEST_F(MergeShelves, AWatchedAdvertisementRefillsAnEmptyCell) {
    // The shark is owned zero times and so sorts behind item 104, which makes it the last cell.
    const auto seed = [](engine::Store& store) {
        StoreRecord(store, "FTUEData", R"({"isMainTutorialEnd":{"value":true}})");
        StoreRecord(store, "InventoryData", R"({"itemsInInventory":[{"itemIdentificator":104,"itemCount":2},{"itemIdentificator":101,"itemCount":0}]})");
    };
    BootToMerge(seed, [](GameOptions& options) { options.ads = "watch"; });
    ItemsInventoryController& items = *Merge().itemsInventory;
    ItemInventoryCell* empty = items.cells.back().Get();
    ASSERT_EQ(empty->gameObject()->name(), "item:101");
    EXPECT_TRUE(empty->rvIcon->gameObject()->activeSelf()) << "the advertisement marker takes the count's place";
    items.MoveInventoryToItem(empty);
    RunSeconds(1.0);
    Tap("item:101");
    // The reward comes when the advertisement has ended, so the test waits for the count instead
    // of a fixed time.
    ASSERT_TRUE(RunUntil([&] { return empty->count == 1; }, 5.0)) << "the advertisement pays one shark";
    EXPECT_FALSE(empty->rvIcon->gameObject()->activeSelf());
    // The refill must reach the stored record as well as the cell.
    EXPECT_NE(session->store().GetString("InventoryData").find(R"({"itemIdentificator":101,"itemCount":1})"), std::string::npos);
    // Once the cell has stock again, every material must carry its enabler's colour texture.
    for (const auto& enabler : empty->monoTextureEnablers)
        for (const auto& material : enabler->workMaterial) EXPECT_EQ(material->texture(), enabler->colorTexture);

    // a cell rebuilt while its advertisement plays is simply gone when the reward comes
    ItemInventoryCell* again = items.cells.front().Get();
    // Item 104 starts with 2, so two removals empty its cell, and the tap that follows asks for an
    // advertisement.
    for (int i = 0; i < 2; ++i) items.RemoveItem(again->itemData);
    Tap(ScreenOf(again->gameObject()->name()));
    // Rebuilding the row right after the tap replaces the cells while the advertisement is
    // pending. The old cell pointer must not be used from here on, which is why the count is read
    // from the controller's item list.
    items.SetupItemsInventory();
    RunSeconds(2.0);
    for (const auto& entry : items.items) {
        if (entry.item->uniqueItemIdentificator == 104) {
            EXPECT_EQ(entry.count, 0) << "no reward reaches a cell that is gone";
        }
    }
}

TEST_F(MergeShelves, TheShelfSwitchIsHiddenUntilTheFirstBattleHasEnded) {
    // Without a seed there is no stored first battle, which is what keeps the tabs away.
    BootToMerge();
    ChangeInventoryType& tabs = *Merge().changeInventory;
    EXPECT_LT(tabs.buttonParrent->position().y, -1.0f) << "the tabs wait below the view";
    tabs.Show();
    RunSeconds(1.0);
    EXPECT_LT(tabs.buttonParrent->position().y, -1.0f) << "and showing them does nothing yet";
}

TEST_F(MergeShelves, AfterTheFirstBattleTheTabsSwitchToTheCharactersShelf) {
    BootToMerge([](engine::Store& store) {
        StoreRecord(store, "GameData", kFirstBattleEnded);
        StoreRecord(store, "CharactersData", kThreeCharacters);
    });
    MergeSceneController& merge = Merge();
    CharactersInventoryController& characters = *merge.charactersInventory;
    // lowest rarity first, equal rarities in stored order
    ASSERT_EQ(characters.cells.size(), 3u);
    EXPECT_EQ(characters.cells[0]->nameText->text, "Ada");
    EXPECT_EQ(characters.cells[1]->nameText->text, "Bo");
    EXPECT_EQ(characters.cells[2]->nameText->text, "Rio");
    // The number in the name is the place on the shelf, not in the store: Rio is stored first but
    // sorts last, so he is character:2.
    EXPECT_EQ(characters.cells[2]->gameObject()->name(), "character:2");
    const std::string power = characters.cells[0]->powerText->text;
    // A search that may start only at position 0 tests for the prefix. The last byte must then be
    // a digit, so the label cannot end after its caption; the cast is needed because isdigit is
    // undefined for negative char values.
    EXPECT_EQ(power.rfind("战斗力：", 0), 0u) << power;
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(power.back()))) << power;

    // Each shelf remembers where it stands when shown; being near or far from that place tells
    // whether it is in view.
    const glm::vec3 itemsShown = merge.itemsInventory->inventoryStartPos;
    Tap("CharactersTab");
    RunSeconds(1.0);
    EXPECT_LT(glm::distance(characters.transform()->position(), characters.inventoryStartPos), 0.01f) << "the characters come in";
    EXPECT_GT(glm::distance(merge.itemsInventory->transform()->position(), itemsShown), 1.0f) << "the items go";
    EXPECT_TRUE(merge.changeInventory->charactersSelect->gameObject()->activeSelf());

    Tap("ItemsTab");
    RunSeconds(1.0);
    EXPECT_LT(glm::distance(merge.itemsInventory->transform()->position(), itemsShown), 0.01f);
}

TEST_F(MergeShelves, CharactersStandOnTheirPedestals) {
    BootToMerge([](engine::Store& store) { StoreRecord(store, "CharactersData", kThreeCharacters); });
    CharactersInventoryController& characters = *Merge().charactersInventory;
    // No first battle is stored here, so the tabs would not work and the shelf is opened directly.
    characters.Show();
    RunSeconds(1.0);
    for (const auto& cell : characters.cells) {
        MergeCharacter* model = cell->Item();
        ASSERT_TRUE(model);
        // Starts above any real height, so the first point replaces it. The poses differ, and the
        // lowest of the calculated points is the one that has to meet the pedestal's top.
        float lowest = 1e9f;
        for (const auto& point : model->gameObject()->GetComponent<AnimationHeightFix>()->calculatedPoint) lowest = std::min(lowest, point->position().y);
        const float pedestalTop = cell->groundCollider->bounds().max.y;
        EXPECT_NEAR(lowest, pedestalTop, 0.02f) << cell->nameText->text;
        EXPECT_NEAR(model->transform()->localPosition().x, 0.0f, 1e-4f);
    }
}

}  // namespace
