/*
 * Checks a screenshot of the mythic upgrade screen by counting coloured pixels in parts of its
 * panel, level label and bar. The test puts a Mystical character on the podium and feeds it one
 * other by calling the controller's handlers directly, with frames stepped after each action so
 * that its animations can end. The sample areas come from the live interface rectangles, so they
 * are computed before QuitAndRun, and the colours are counted in the picture afterwards.
 */
#include <gtest/gtest.h>

#include "merge/MergeSceneController.h"
#include "merge/MythicalUpgradeController.h"
#include "support/TutorialsOver.h"
#include "support/WindowedGameTest.h"

namespace {

using testsupport::Area;
using testsupport::Rgb;

// The picture area of a screen rectangle, by the fractions of it (from its bottom left) to look at.
Area AreaOf(const engine::ui::RectTransform& rect, glm::vec2 from, glm::vec2 to, int screenHeight) {
    // Corner 0 is the bottom left and corner 2 the top right, so the fractions run between them.
    // For a rectangle from x 100 to 300, the fractions 0.2 and 0.8 give 140 and 260: a centre of
    // 200 and a width of 120.
    const auto corners = rect.GetWorldCorners();
    const glm::vec2 low(corners[0]), high(corners[2]);
    const glm::vec2 a = low + (high - low) * from, b = low + (high - low) * to;
    const glm::vec2 centre = (a + b) * 0.5f;
    // Area takes its centre counted from the top, while the corners are measured from the bottom.
    return {static_cast<int>(centre.x), screenHeight - static_cast<int>(centre.y), static_cast<int>(b.x - a.x),
            static_cast<int>(b.y - a.y)};
}

// Compares the channels with each other, so lighter and darker purples both pass; the floor for
// blue keeps near-black pixels out.
bool Purple(Rgb c) { return c.b > c.r + 25 && c.g < c.r && c.b > 70; }
bool Gold(Rgb c) { return c.r > 220 && c.g > 180 && c.b < 130; }
// either fill of the bar: the level's magenta or the preview's pink
bool BarFill(Rgb c) { return c.r > 190 && c.b > 150 && c.g < 200; }
bool Track(Rgb c) { return c.r < 70 && c.g < 50 && c.b < 90; }

class MythicUpgradeScreenshotTest : public testsupport::WindowedGameTest {};

// A Mystical character on the podium, one character fed: the panel with its name, golden level
// and the bar, over the risen podium.
TEST_F(MythicUpgradeScreenshotTest, TheMythicUpgradeScreenShowsTheLevelAndItsBar) {
    if (!OpenWindow("mythic-upgrade-screen.png")) return;
    session->store().SetString("FTUEData", testsupport::kTutorialsOver);
    session->store().SetString("GameData", R"({"isFirstBattleEnd":{"value":true}})");
    session->store().SetString("CharactersData", R"({"characters":[
      {"characterName":"Myth","characterRarity":5,"characterMainDataIdentificator":116,"characterWeaponDataIdentificator":117,"characterTextureDataIdentificator":116,"mythicalAddData":{"element":1,"xp":3000.0}},
      {"characterName":"Ada","characterRarity":1,"characterMainDataIdentificator":110,"characterWeaponDataIdentificator":108,"characterTextureDataIdentificator":102},
      {"characterName":"Bo","characterRarity":2,"characterMainDataIdentificator":101,"characterWeaponDataIdentificator":106,"characterTextureDataIdentificator":111}]})");
    ASSERT_TRUE(ReachTheMergeLevel(60 * 3)) << ActiveSceneName();
    MergeSceneController* merge = MergeSceneController::Instance();
    MythicalUpgradeController* upgrade = MythicalUpgradeController::Instance();
    ASSERT_TRUE(merge && upgrade && merge->changeInventory && merge->mythicCharactersInventory);
    merge->changeInventory->SelectMythicButton();
    StepFrames(150);
    ASSERT_FALSE(merge->mythicCharactersInventory->cells.empty());
    // The shelf's list holds cells of the base type, so the cast recovers the mythic cell the
    // handler takes.
    upgrade->OnAddMythicCharacterButtonClick(
        dynamic_cast<MythicCharacterInventoryCell*>(merge->mythicCharactersInventory->cells.front().Get()));
    StepFrames(90);
    // Ada has the lowest rarity of the two ordinary characters and stands first, so she is the one
    // fed.
    CharacterInventoryCell* food = merge->charactersInventory->cells.front().Get();
    upgrade->CharactersInventory_OnItemDrop(food, merge->charactersInventory->autoDropPoint->position(), false);
    StepFrames(120);
    // A refused feed would leave no preview on the bar, so the test stops here before measuring
    // anything.
    ASSERT_EQ(upgrade->selectedItemsToUpgrade.size(), 1u);

    const MythicUpgradeUI& screen = *upgrade->mythicUpgradeUI;
    const int height = engine::Camera::main()->pixelHeight();
    const Area backdrop = AreaOf(*screen.BG, {0.005f, 0.4f}, {0.04f, 0.6f}, height);
    const Area level = AreaOf(*static_cast<engine::ui::RectTransform*>(screen.levelText->transform()), {0.2f, 0.2f}, {0.8f, 0.8f}, height);
    // The bar is sampled near both ends, so the test holds for any partial fill and does not
    // depend on the exact experience.
    const Area barStart = AreaOf(*screen.fillParrent, {0.01f, 0.2f}, {0.12f, 0.8f}, height);
    const Area barEnd = AreaOf(*screen.fillParrent, {0.95f, 0.2f}, {0.99f, 0.8f}, height);
    ASSERT_EQ(QuitAndRun(), 0);

    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;
    EXPECT_GT(image.Count(backdrop, Purple), backdrop.width * backdrop.height / 2) << "the panel's purple backdrop";
    // Letters cover little of their rectangle, so a small fixed count is asked for here, while the
    // flat surfaces must fill more than half of theirs.
    EXPECT_GT(image.Count(level, Gold), 30) << "the golden level";
    EXPECT_GT(image.Count(barStart, BarFill), barStart.width * barStart.height / 2) << "the bar is filled from the left";
    EXPECT_GT(image.Count(barEnd, Track), barEnd.width * barEnd.height / 2) << "and empty at its end";
}

}  // namespace
