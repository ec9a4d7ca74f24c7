/*
 * Compares screenshots of the two merge shelves with expected colours, counting pixels in small
 * sample areas instead of matching a whole picture. Each test stores its records first, brings the
 * game to the merge level, and uses the live scene and main camera to work out where the parts of
 * a cell fall on the picture. It then lets the game finish through QuitAndRun and counts pixels in
 * the image that Screenshot returns. The colour predicates are loose ranges, so antialiasing and
 * lighting may shift a shade without failing a test.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "foundation/SaveLoadSystem.h"
#include "merge/MergeSceneController.h"
#include "support/WindowedGameTest.h"

namespace {

using testsupport::Area;
using testsupport::Rgb;

bool White(Rgb c) { return c.r > 225 && c.g > 225 && c.b > 225; }
// The limits rise from red to blue, so a bluish dark outline still counts as dark.
bool Dark(Rgb c) { return c.r < 90 && c.g < 100 && c.b < 130; }
// the Rare board behind every item
bool RareBlue(Rgb c) { return c.b > 200 && c.r < 110 && c.g > 90 && c.g < 170; }

// Where the main camera shows a world point, as a picture area of the size (from the top left).
Area AreaAt(const glm::vec3& world, int width, int height) {
    // The camera measures y upward from the bottom while the picture counts down from the top, so
    // y is flipped: at a height of 1000, a screen y of 200 becomes row 800. The projected point is
    // the middle of the area.
    const engine::Camera* camera = engine::Camera::main();
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    return {static_cast<int>(screen.x), camera->pixelHeight() - static_cast<int>(screen.y), width, height};
}

class MergeShelvesScreenshotTest : public testsupport::WindowedGameTest {};

// A first run's items shelf: the models on their cells, on their blue boards, with counts.
TEST_F(MergeShelvesScreenshotTest, TheItemsShelfShowsModelsOnTheirCellsWithReadableCounts) {
    if (!OpenWindow("merge-items-shelf.png")) return;
    session->store().SetString("FTUEData", R"({"isMainTutorialEnd":{"value":true}})");  // no finger over the cells
    ASSERT_TRUE(ReachTheMergeLevel(60 * 3)) << ActiveSceneName();
    MergeSceneController* merge = MergeSceneController::Instance();
    ASSERT_TRUE(merge && merge->itemsInventory && merge->itemsInventory->isInited);
    // The cell is read only before QuitAndRun; from then on the test works with the plain areas
    // and the picture.
    ItemInventoryCell* first = merge->itemsInventory->cells.front().Get();
    const Area count = AreaAt(first->countText->transform()->position(), 60, 50);
    const Area board = AreaAt(first->transform()->TransformPoint({-0.6f, 0.7f, 0.56f}), 12, 12);
    const Area model = AreaAt(first->ModelTransform()->position() + glm::vec3(0.0f, 0.45f, 0.0f), 60, 50);
    ASSERT_EQ(QuitAndRun(), 0);

    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;
    EXPECT_GT(image.Count(count, White), 120) << "the count's white strokes";
    EXPECT_GT(image.Count(count, Dark), 80) << "and their dark outline";
    // The sample is 12 by 12, 144 pixels, so more than two thirds of it must be board blue.
    EXPECT_GT(image.Count(board, RareBlue), 100);
    // Out of 60 by 50, 3000 pixels, less than a tenth may still be board blue, which holds only
    // when something covers the board there.
    EXPECT_LT(image.Count(model, RareBlue), 300) << "the model stands in front of its board";
}

// The characters shelf after the first battle: characters on rarity pedestals, names and power.
TEST_F(MergeShelvesScreenshotTest, TheCharactersShelfShowsCharactersOnTheirPedestals) {
    if (!OpenWindow("merge-characters-shelf.png")) return;
    // All three records must be stored before the merge level is reached, since its shelves are
    // laid out from them. The tabs work only once the first battle has ended.
    session->store().SetString("GameData", R"({"isFirstBattleEnd":{"value":true}})");
    session->store().SetString("FTUEData", R"({"isMainTutorialEnd":{"value":true}})");
    session->store().SetString("CharactersData", R"({"characters":[
      {"characterName":"Rio","characterRarity":3,"characterMainDataIdentificator":116,"characterWeaponDataIdentificator":104,"characterTextureDataIdentificator":108},
      {"characterName":"Ada","characterRarity":1,"characterMainDataIdentificator":110,"characterWeaponDataIdentificator":108,"characterTextureDataIdentificator":102},
      {"characterName":"Bo","characterRarity":2,"characterMainDataIdentificator":101,"characterWeaponDataIdentificator":106,"characterTextureDataIdentificator":111}]})");
    ASSERT_TRUE(ReachTheMergeLevel(60 * 3)) << ActiveSceneName();
    MergeSceneController* merge = MergeSceneController::Instance();
    ASSERT_TRUE(merge && merge->changeInventory && merge->charactersInventory);
    merge->changeInventory->SelectCharactersButton();
    // Lets the shelf finish coming in; positions taken while it moves would not match the picture.
    StepFrames(90);
    CharacterInventoryCell* first = merge->charactersInventory->cells.front().Get();
    // Rio is stored first, but the shelf sorts by rarity, so Ada with rarity 1 leads. The green
    // expected below is her pedestal's, so a different order must stop the test here.
    ASSERT_EQ(first->nameText->text, "Ada");
    const Area pedestal = AreaAt(first->transform()->TransformPoint({0.45f, 0.15f, -0.4f}), 16, 10);
    const Area power = AreaAt(first->powerText->transform()->position(), 110, 30);
    const Area tabs = AreaAt(merge->changeInventory->charactersButton->transform()->TransformPoint({-0.55f, 0.2f, 0.0f}), 20, 16);
    ASSERT_EQ(QuitAndRun(), 0);

    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;
    // the Uncommon pedestal's green
    EXPECT_GT(image.Count(pedestal, [](Rgb c) { return c.g > 150 && c.r < 140 && c.b < 140; }), 40);
    // the power label's warm yellow letters with their outline
    EXPECT_GT(image.Count(power, [](Rgb c) { return c.r > 220 && c.g > 190 && c.b < 170; }), 60);
    EXPECT_GT(image.Count(power, Dark), 60);
    // the lit characters tab
    EXPECT_GT(image.Count(tabs, [](Rgb c) { return c.r > 220 && c.g > 140 && c.b < 100; }), 150);
}

}  // namespace
