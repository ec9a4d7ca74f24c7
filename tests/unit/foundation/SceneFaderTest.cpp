/*
 * Measures the loading curtain by counting frames until a callback arrives. The animation tests
 * call Show and Hide directly on the bottle or black-screen animation, while the controller tests
 * raise the events of a bare GameC and watch whether a load starts and whether the canvas group
 * blocks input. SceneFaderUI, a separate overlay, is driven by the same kind of level events. One
 * rule runs through the interruption cases: a show that arrives during an opening, or before a
 * delayed one, wins, and the older opening must not uncover the screen later.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/FaderBlackScreenAnimation.h"
#include "foundation/FaderBottleAnimation.h"
#include "foundation/GameC.h"
#include "foundation/SceneFaderContoller.h"
#include "foundation/SceneFaderUI.h"
#include "scenes/SceneCurtain.h"
#include "support/EngineFixture.h"

namespace {

// Frames until the flag is set, at most `limit` seconds; returns the seconds taken.
template <class Fixture>
double SecondsUntil(Fixture& f, const bool& flag, double limit = 5.0) {
    // The flag is a reference to a local of the test, set by the animation's callback while frames
    // run. If it is already set the result is 0. If the callback never comes, the default limit
    // ends the loop after 300 frames, and the returned 5.0 fails the caller's comparison instead
    // of hanging.
    int frames = 0;
    while (!flag && frames < limit * 60) {
        f.Frames(1);
        ++frames;
    }
    return frames / 60.0;
}

// Frames is made public because SecondsUntil is a free function and calls it on the fixture from
// outside.
class CurtainTest : public testsupport::EngineTest {
public:
    using EngineTest::Frames;

protected:
    // the curtain after its first frame, closed
    SceneFaderContoller* Build(CurtainAnimation animation) {
        BuildSceneCurtain(animation);
        Frames(1);
        return engine::FindObjectOfType<SceneFaderContoller>();
    }
};

TEST_F(CurtainTest, BottleCurtainClosesAndOpensInOneAndAHalfMaximumMoveTimes) {
    Build(CurtainAnimation::Bottle);
    auto* bottles = engine::FindObjectOfType<FaderBottleAnimation>();
    ASSERT_NE(bottles, nullptr);
    // The curtain is built closed, so it is opened first; otherwise the Show below would not be
    // timed from an open curtain.
    bottles->HideImmediately();
    bool closed = false;
    bottles->Show([&] { closed = true; });
    // The tolerance is one and a half frames, 0.025 s, so at 60 frames a second the callback may
    // come at frame 89, 90 or 91.
    EXPECT_NEAR(SecondsUntil(*this, closed), 1.5, 1.5 / 60);
    Seconds(0.5);  // the slowest bottle (0.1 + 0.9 s) has grown by now
    for (const auto& b : bottles->bottle) {
        EXPECT_FLOAT_EQ(b->alpha, 1.0f);
        EXPECT_FLOAT_EQ(b->transform()->localScale().x, 10.0f);
    }
    EXPECT_FLOAT_EQ(bottles->loadingText->alpha, 1.0f);

    bool opened = false;
    bottles->Hide([&] { opened = true; });
    EXPECT_NEAR(SecondsUntil(*this, opened), 1.5, 1.5 / 60);
    for (const auto& b : bottles->bottle) {
        EXPECT_FLOAT_EQ(b->transform()->localScale().x, 0.0f);
        EXPECT_FLOAT_EQ(b->alpha, 1.0f);  // the bottles keep their opacity
    }
    EXPECT_FLOAT_EQ(bottles->logo->color.a, 0.0f);
}

TEST_F(CurtainTest, AShowWhileTheBottleCurtainOpensStopsTheOpening) {
    Build(CurtainAnimation::Bottle);
    auto* bottles = engine::FindObjectOfType<FaderBottleAnimation>();
    bool opened = false;
    bool closed = false;
    bottles->Hide([&] { opened = true; });
    Seconds(0.7);
    bottles->Show([&] { closed = true; });
    EXPECT_NEAR(SecondsUntil(*this, closed), 1.5, 1.5 / 60);
    // The closing took its full 1.5 s although the opening was cut at 0.7 s. These further 2 s are
    // more than the old opening would need to finish, so a callback left alive would show up in
    // opened.
    Seconds(2.0);
    EXPECT_FALSE(opened);
    for (const auto& b : bottles->bottle) EXPECT_FLOAT_EQ(b->transform()->localScale().x, 10.0f);
}

TEST_F(CurtainTest, BlackScreenClosesAtOnceAndCallsBackWhenItHasFaded) {
    Build(CurtainAnimation::BlackScreen);
    auto* black = engine::FindObjectOfType<FaderBlackScreenAnimation>();
    ASSERT_NE(black, nullptr);
    bool closed = false;
    black->Show([&] { closed = true; });
    // No frame has run since Show, so the callback is made inside the call itself, with the image
    // already opaque.
    EXPECT_TRUE(closed);
    EXPECT_FLOAT_EQ(black->fadeImage->color.a, 1.0f);
    bool opened = false;
    black->Hide([&] { opened = true; });
    EXPECT_NEAR(SecondsUntil(*this, opened), 0.5, 1.5 / 60);
    EXPECT_FLOAT_EQ(black->fadeImage->color.a, 0.0f);
    EXPECT_FLOAT_EQ(black->loadingText->alpha, 0.0f);
}

TEST_F(CurtainTest, ABlackScreenShownWhileItOpensStaysClosed) {
    Build(CurtainAnimation::BlackScreen);
    auto* black = engine::FindObjectOfType<FaderBlackScreenAnimation>();
    bool opened = false;
    black->Hide([&] { opened = true; });
    // Half of the 0.5 s fade. The second waited after Show goes well past its end, where a fade
    // still running would have cleared the image.
    Seconds(0.25);
    black->Show();
    Seconds(1.0);
    EXPECT_FLOAT_EQ(black->fadeImage->color.a, 1.0f);
    EXPECT_FALSE(opened);
}

// The controller on a game controller without levels: it only needs the events and the callback.
class CurtainControllerTest : public CurtainTest {
protected:
    // Created with the fixture, so it is there before Build makes a curtain that listens to its
    // events.
    GameC* game = engine::GameObject::Create("Game")->AddComponent<GameC>();
    int loadsStarted = 0;
    void SetUp() override { game->OnLevelStartLoading.Add([this](int) { ++loadsStarted; }); }
};

TEST_F(CurtainControllerTest, ALevelAskedForDuringTheDelayedFirstOpeningStillLoads) {
    for (CurtainAnimation animation : {CurtainAnimation::Bottle, CurtainAnimation::BlackScreen}) {
        SCOPED_TRACE(static_cast<int>(animation));
        // Both rounds share one game controller and one counter, so the count starts again for
        // each animation.
        loadsStarted = 0;
        SceneFaderContoller* curtain = Build(animation);
        EXPECT_TRUE(curtain->canvasGroup->blocksRaycasts);
        // the first level has loaded: the opening waits 1 s
        game->OnLevelLoaded.Invoke(0);
        Seconds(0.5);
        // the next level is asked for before the curtain has begun to open
        game->OnShowFadeUI.Invoke();
        // The delayed opening was due 0.5 s into this wait. The wait covers that moment and the
        // whole 1.5 s closing, so a leftover opening would have had time to unblock input.
        Seconds(3.0);
        EXPECT_EQ(loadsStarted, 1);
        EXPECT_TRUE(curtain->canvasGroup->blocksRaycasts);
        // and once that level has loaded the curtain opens at once
        game->OnLevelLoaded.Invoke(0);
        // The bottle curtain needs 1.5 s to open. A second delay of 1 s would make that 2.5 s and
        // leave input blocked at this point.
        Seconds(1.6);
        EXPECT_FALSE(curtain->canvasGroup->blocksRaycasts);
        // Removes this round's curtain, so the next Build finds its own controller and the old one
        // no longer answers the shared events.
        engine::Destroy(curtain->gameObject());
        Frames(1);
    }
}

TEST_F(CurtainControllerTest, AnOpeningAskedForWhileTheCurtainClosesWaitsForTheLevel) {
    SceneFaderContoller* curtain = Build(CurtainAnimation::Bottle);
    // Rules out the 1 s delay of a first opening as the reason why the curtain stays shut below.
    curtain->isFirstLoad = false;
    game->OnShowFadeUI.Invoke();
    Seconds(0.5);
    curtain->Hide();
    // Now 1.7 s after the request, the 1.5 s closing is over and the load has started once. The
    // early Hide must neither cancel that load nor open the curtain before the level is there.
    Seconds(1.2);
    EXPECT_EQ(loadsStarted, 1);
    EXPECT_TRUE(curtain->canvasGroup->blocksRaycasts);
}

class SceneFaderUITest : public testsupport::EngineTest {
protected:
    GameC* game = engine::GameObject::Create("Game")->AddComponent<GameC>();
};

TEST_F(SceneFaderUITest, FollowsTheLevelEvents) {
    engine::GameObject* overlay = engine::GameObject::CreateWith<engine::ui::RectTransform>("Fader");
    auto* image = overlay->AddComponent<engine::ui::Image>();
    // Starts transparent, so that the alpha of 1 after the first frame can only come from the
    // fader covering the screen. fadeImage is not assigned either: the fader takes the image on
    // its own object.
    image->color.a = 0.0f;
    auto* fader = overlay->AddComponent<Harlix::UI::SceneFaderUI>();
    Frames(1);
    EXPECT_EQ(fader->fadeImage.Get(), image);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    game->OnLevelLoaded.Invoke(0);
    Seconds(0.25);
    EXPECT_GT(image->color.a, 0.0f);
    game->OnLevelStartLoading.Invoke(0);
    // Covering takes effect within the event call, without a frame, while uncovering is a fade
    // that is still under way after 0.25 s.
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);  // the earlier fade does not uncover the loading
    game->OnLevelLoaded.Invoke(0);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
}

}  // namespace
