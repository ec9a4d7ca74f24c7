/*
 * Plays a scripted merge in a window, quits, and checks the saved picture by counting pixels of
 * the expected colours in small areas. Both tests open the window with a script, store the record
 * of finished tutorials, step until the scene reaches the wanted state, and turn the places of
 * live objects into picture areas. Areas and colours are taken before QuitAndRun, because they are
 * read from the running game, while the picture is loaded after it. The pixel limits are loose
 * bounds, so small drawing differences do not fail a test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/ui/Canvas.h"
#include "foundation/DataHolder.h"
#include "foundation/SaveLoadSystem.h"
#include "merge/MergeSceneController.h"
#include "merge/MergeSceneUIController.h"
#include "support/TutorialsOver.h"
#include "support/WindowedGameTest.h"

namespace {

using testsupport::Area;
using testsupport::Rgb;

// items tapped on the shelf jump into the barrel
std::string Script(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + name + ".script";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the path is handed to the game.
    std::ofstream(path) << text;
    return path;
}

// Where an interface object shows, as a picture area of the size (from the top left).
Area AreaOf(const engine::Transform* ui, int width, int height) {
    const engine::ui::Canvas* canvas = engine::ui::Canvas::Of(*ui->gameObject());
    const glm::vec2 at = canvas->WorldToScreen(ui->position());
    // Screen points count y from the bottom and the picture from the top, so y is flipped in the
    // 960 pixel high window: a point at 200 lands on row 760. The point becomes the middle of the
    // area, not its corner.
    return {static_cast<int>(at.x), 960 - static_cast<int>(at.y), width, height};
}

bool Close(Rgb c, const engine::Color& to, int tolerance = 40) {
    // Engine colours run from 0 to 1 and are scaled to 0 to 255 first. A channel of 0.5 becomes
    // 127, so with the default tolerance 88 to 166 is accepted.
    return std::abs(c.r - static_cast<int>(to.r * 255)) < tolerance && std::abs(c.g - static_cast<int>(to.g * 255)) < tolerance &&
           std::abs(c.b - static_cast<int>(to.b * 255)) < tolerance;
}

class MergeBarrelScreenshotTest : public testsupport::WindowedGameTest {
protected:
    static SelectedObjectHolder& Barrel() { return *MergeSceneController::Instance()->selectedObject; }
    static MergeSceneUIController& Buttons() { return *MergeSceneUIController::Instance(); }
    // The condition is tested before every step and once more after the last, so a state reached
    // in the final frame still counts.
    bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            StepFrames(1);
        }
        return done();
    }
};

// Two items in the barrel: their framed pictures in the first two slots and the chance bar.
TEST_F(MergeBarrelScreenshotTest, TheBarrelWithTwoItemsShowsTheirPicturesAndTheChances) {
    if (!OpenWindow("merge-barrel-two-items.png", [](GameOptions& o) {
            o.script = Script("shot-two", "1 await item:101 1500\n+30 tap item:101\n+60 tap item:101\n");
        }))
        return;
    // The store belongs to the session, so this has to follow OpenWindow, and it comes before the
    // merge level is reached so that no tutorial gets in the way of the scripted taps.
    session->store().SetString("FTUEData", testsupport::kTutorialsOver);
    ASSERT_TRUE(ReachTheMergeLevel(60));
    ASSERT_TRUE(StepUntil([] { return Barrel().selectedItems.size() == 2; }, 60 * 10));
    StepFrames(90);  // the pictures are taken, the bar has faded in
    const auto& slots = Barrel().selectedObjectInfoParrents;
    const Area first = AreaOf(slots[0].kvadraticSpawnPos.Get(), 70, 70);
    const Area second = AreaOf(slots[1].kvadraticSpawnPos.Get(), 70, 70);
    const Area third = AreaOf(slots[2].kvadraticSpawnPos.Get(), 70, 70);
    const Area bar = AreaOf(Buttons().chanceUI->partParrent.Get(), 380, 28);
    const RarityData& rarities = DataHolder::Instance()->rarityData;
    // The colours are copied by value, since they are compared after the game has quit.
    const engine::Color common = rarities.GetRarity(RarityData::RarityEnum::Common).color;
    const engine::Color uncommon = rarities.GetRarity(RarityData::RarityEnum::Uncommon).color;
    ASSERT_EQ(QuitAndRun(), 0);

    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;
    // a picture is the pale sky of the picture camera with the model drawn on it
    const auto sky = [](Rgb c) { return c.r > 220 && c.g > 230 && c.b > 240; };
    EXPECT_GT(image.Count(first, sky), 600) << "the first picture";
    // The area has 4900 pixels and fewer than 4750 may be sky, so at least 151 must belong to the
    // model. The lower limit above rules out a slot without a picture.
    EXPECT_LT(image.Count(first, sky), 70 * 70 - 150) << "with its model";
    EXPECT_GT(image.Count(second, sky), 600) << "the second picture";
    EXPECT_LT(image.Count(third, sky), 100) << "the third slot is empty";
    // two items give Common and Uncommon: the bar shows both colours
    EXPECT_GT(image.Count(bar, [&](Rgb c) { return Close(c, common); }), 400);
    EXPECT_GT(image.Count(bar, [&](Rgb c) { return Close(c, uncommon); }), 400);
}

// The tenth creation: the character revealed on the raised podium, its rarity panel, and the
// paid reroll offer.
TEST_F(MergeBarrelScreenshotTest, TheTenthCreationStandsOnThePodiumWithTheRerollOffer) {
    if (!OpenWindow("merge-reveal-reroll-offer.png", [](GameOptions& o) {
            o.script = Script("shot-reveal", "1 await item:101 1500\n+30 tap item:101\n+60 tap item:101\n+60 tap item:101\n"
                                             "+90 await CreateCharacter 300\n+20 tap CreateCharacter\n");
        }))
        return;
    session->store().SetString("FTUEData", testsupport::kTutorialsOver);
    // The save data has to be loaded before the counter is changed. With 9 creations stored, the
    // merge in this run is the tenth.
    ASSERT_TRUE(StepUntil([] { return SLS::Ready(); }, 60 * 10));
    SLS::Data().ValuesData.charactersCreateCount.SetValue(9);
    ASSERT_TRUE(ReachTheMergeLevel(60));
    const auto offered = [] {
        // The refusal button appears after the offer itself, so once it can be pressed the whole
        // offer is on screen.
        const auto& b = Buttons().rerollRarityNoButton;
        return b && b->interactable;
    };
    ASSERT_TRUE(StepUntil(offered, 60 * 20)) << "the reroll offer of the tenth creation";
    StepFrames(20);
    CharacterPreviewController& preview = *MergeSceneController::Instance()->characterPreview;
    ASSERT_TRUE(preview.character);
    const Area offer = AreaOf(Buttons().rerollRarityButton->transform(), 300, 80);
    const engine::Camera* camera = engine::Camera::main();
    // The point is given in the podium's own space, so it follows the podium to its raised
    // position.
    const glm::vec3 ring = camera->WorldToScreenPoint(preview.stage->podium->TransformPoint({0.0f, 0.45f, -1.1f}));
    const Area podium{static_cast<int>(ring.x), camera->pixelHeight() - static_cast<int>(ring.y), 40, 10};
    // Measured 0.6 above the character's origin, so that the area lies on the body and not at the
    // feet.
    const glm::vec3 body = camera->WorldToScreenPoint(preview.character->transform()->position() + glm::vec3(0.0f, 0.6f, 0.0f));
    const Area character{static_cast<int>(body.x), camera->pixelHeight() - static_cast<int>(body.y), 30, 40};
    ASSERT_EQ(QuitAndRun(), 0);

    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;
    EXPECT_GT(image.Count(offer, [](Rgb c) { return c.r > 150 && c.b > 200 && c.g < 130; }), 8000) << "the purple offer button";
    EXPECT_GT(image.Count(podium, [](Rgb c) { return c.r > 220 && c.g > 170 && c.b < 140; }), 60) << "the podium's golden ring";
    ASSERT_TRUE(image.ok);
    // Of the area's 1200 pixels fewer than 1000 may be pale, so at least 201 must show the
    // character.
    EXPECT_LT(image.Count(character, [](Rgb c) { return c.g > 200 && c.r > 180 && c.b > 180; }), 30 * 40 - 200)
        << "the character stands over the podium, not the pale floor";
}

}  // namespace
