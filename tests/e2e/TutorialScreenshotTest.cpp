/*
 * Photographs the tutorial's finger at three steps and looks for its colours where it should
 * stand. Each test brings the game to a part of the tutorial, waits until the run points at its
 * target, works out the finger's place in the picture, and then quits so that the last frame is
 * written. That place has to be worked out before quitting, because it is read from the live
 * finger and camera. Where no window opens, a test returns without checking anything.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/GameC.h"
#include "foundation/SaveLoadSystem.h"
#include "support/NamedTaps.h"
#include "support/WindowedGameTest.h"
#include "tutorial/FTUEController.h"
#include "tutorial/TutorialFinger.h"
#include "tutorial/TutorialRun.h"

namespace {

using testsupport::Area;
using testsupport::Rgb;

// Ring and skin are both strongly red, so blue tells them apart: below 110 here, above 165 for
// skin. No pixel can count as both; (240, 170, 60) is ring and (245, 215, 190) is skin.
bool TouchOrange(Rgb c) { return c.r > 225 && c.g > 140 && c.g < 205 && c.b < 110; }
bool Skin(Rgb c) { return c.r > 235 && c.g > 200 && c.g < 240 && c.b > 165 && c.b < 220; }

class TutorialScreenshotTest : public testsupport::WindowedGameTest {
protected:
    // Dereferenced unchecked, so call it only once the merge level has been reached.
    static FTUEController& Controller() { return *FTUEController::Instance(); }
    // Looks before it steps, so a finger already pointing costs no frame. Gives up after 1800
    // frames; until then a missing run just means waiting on.
    bool AwaitPointing(int part) {
        for (int i = 0; i < 60 * 30; ++i) {
            const TutorialRun* run = Controller().MainRun();
            if (run && run->CurrentPart() == part && run->IsPointing()) return true;
            StepFrames(1);
        }
        return false;
    }
    // the picture area around where a finger stands, from the top left
    static Area AroundFinger(const TutorialFinger& finger, int width, int height) {
        glm::vec3 screen = finger.transform()->position();
        if (!finger.isUI) {
            screen = engine::Camera::main()->WorldToScreenPoint(screen);
        } else if (const engine::ui::Canvas* canvas = engine::ui::Canvas::Of(*finger.gameObject())) {
            screen = glm::vec3(canvas->WorldToScreen(screen), 0.0f);
        }
        // Screen y grows upwards but picture rows count downwards, so y is flipped: in a view 960
        // high, y 700 becomes row 260.
        return {static_cast<int>(screen.x), engine::Camera::main()->pixelHeight() - static_cast<int>(screen.y), width, height};
    }
    // A failed ASSERT leaves only this helper, not the test, so it is called as a test's last
    // step.
    void ExpectFinger(const Area& area) {
        ASSERT_EQ(QuitAndRun(), 0);
        const testsupport::PngImage image = Screenshot();
        ASSERT_TRUE(image.ok) << image.error;
        EXPECT_GT(image.Count(area, TouchOrange), 150) << "the touch ring";
        EXPECT_GT(image.Count(area, Skin), 400) << "the finger";
    }
};

// A new player's first step: the finger presses on the shelf's cell that holds items.
TEST_F(TutorialScreenshotTest, TheFingerPressesOnAShelfCell) {
    if (!OpenWindow("tutorial-finger-cell.png")) return;
    ASSERT_TRUE(ReachTheMergeLevel(60 * 3));
    ASSERT_TRUE(AwaitPointing(0));
    // The run reports pointing before the finger has arrived, so a picture taken now could miss
    // it.
    StepFrames(60);  // the shelf's slide and the finger's flight
    ExpectFinger(AroundFinger(*Controller().ftueFingerWorld, 220, 260));
}

// The drag into the barrel, caught where the finger lets go over the barrel.
TEST_F(TutorialScreenshotTest, TheFingerDragsAnItemIntoTheBarrel) {
    if (!OpenWindow("tutorial-finger-barrel.png")) return;
    // Stored before the merge level is reached, so that the tutorial picks up at part 1 instead of
    // part 0.
    session->store().SetString("FTUEData", R"({"curPassetTutorialPart":{"value":1}})");
    ASSERT_TRUE(ReachTheMergeLevel(60 * 3));
    ASSERT_TRUE(AwaitPointing(1));
    const engine::Transform* barrel = engine::GameObject::Find(Controller().tutorialParts[1].repeatMoveTargetNames.back())->transform();
    const TutorialFinger& finger = *Controller().ftueFingerWorld;
    // Uses the part's own offset, so the point compared is where the drag ends, not the barrel's
    // origin.
    const glm::vec3 over = finger.PointOf(*barrel, Controller().tutorialParts[1].repeatTargetObjectOffset);
    int frames = 0;
    while (glm::distance(finger.transform()->position(), over) > 0.05f && frames++ < 240) StepFrames(1);
    // On a timeout the last check still increments frames, leaving 241, so the assertion fails.
    ASSERT_LT(frames, 240) << "the finger never reached the barrel";
    ExpectFinger(AroundFinger(finger, 220, 260));
}

// In the first battle the finger points at the fight button once the army is chosen.
TEST_F(TutorialScreenshotTest, TheFingerPointsAtTheBattlesFightButton) {
    if (!OpenWindow("tutorial-finger-fight.png")) return;
    // The army choice needs a character to offer: without one there would be no card:0 to tap.
    session->store().SetString("CharactersData", R"({"characters":[
 {"characterName":"Fin","characterRarity":0,"characterMainDataIdentificator":101,"characterWeaponDataIdentificator":104,"characterTextureDataIdentificator":101}]})");
    ASSERT_TRUE(ReachTheMergeLevel(60 * 3));
    // Set in the running game and not in the store, because a start from a stored 7 goes back to
    // part 6, the merge level's battle button.
    SLS::Data().FTUEData.curPassetTutorialPart.SetValue(7);
    GameC::Instance()->LoadLevel(LevelsController::LevelKeyData::BattleLevel);
    Controller().BattleScenceShowMainTutorial();
    testsupport::NamedTaps taps(*session);
    ASSERT_TRUE(AwaitPointing(7));
    ASSERT_TRUE(taps.AwaitAndTap("card:0"));
    // The tap on the card completes part 7, which moves the finger on to the fight button of part
    // 8.
    ASSERT_TRUE(AwaitPointing(8));
    StepFrames(60);
    ExpectFinger(AroundFinger(*Controller().ftueFingerUI, 200, 240));
}

}  // namespace
