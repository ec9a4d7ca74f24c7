#include <gtest/gtest.h>

#include <memory>

#include "app/GameSession.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Canvas.h"
#include "foundation/GameC.h"
#include "foundation/SaveLoadSystem.h"
#include "foundation/SceneFaderContoller.h"
#include "merge/MergeSceneController.h"
#include "services/NativeAdManger.h"

namespace {

// A fresh headless first run, driven frame by frame.
class FirstRun {
public:
    FirstRun() {
        GameOptions options;
        options.headless = true;
        session_ = std::make_unique<GameSession>(options, std::make_unique<engine::MemoryStore>());
        ok_ = session_->Start().empty();
    }
    bool ok() const { return ok_; }
    int frame() const { return session_->framesRun(); }
    void Step() { session_->Step(); }
    engine::Input& input() { return *session_->engine().GetSystem<engine::Input>(); }

    // the merge level is the active scene and its curtain has opened
    bool AtTheMergeLevel() {
        engine::Scene* active = session_->engine().scenes().GetActiveScene();
        const auto* curtain = engine::FindObjectOfType<SceneFaderContoller>();
        return active && active->name() == "Merge" && curtain && !curtain->canvasGroup->blocksRaycasts;
    }
    bool RunToTheMergeLevel(int maxFrames = 60 * 20) {
        for (int i = 0; i < maxFrames && !AtTheMergeLevel(); ++i) Step();
        return AtTheMergeLevel();
    }
    // a finger on the middle of the object, as a player presses it
    void Tap(engine::GameObject& target) {
        const engine::ui::Canvas* canvas = engine::ui::Canvas::Of(target);
        ASSERT_NE(canvas, nullptr);
        const glm::vec2 at = canvas->WorldToScreen(target.transform()->position());
        input().QueuePointerDown(at);
        Step();
        input().QueuePointerUp(at);
        Step();
    }

private:
    std::unique_ptr<GameSession> session_;
    bool ok_ = false;
};

// the frame of a first run on which the merge level stands open, measured once
int MergeLevelFrame() {
    static const int frame = [] {
        FirstRun run;
        return run.ok() && run.RunToTheMergeLevel() ? run.frame() : -1;
    }();
    return frame;
}

// Whether the exit dialog paints above every other canvas on screen.
bool TopmostOnScreen(const engine::GameObject& dialog) {
    const engine::ui::Canvas* own = nullptr;
    for (const engine::Transform* t = dialog.transform(); t && !own; t = t->parent())
        own = t->gameObject()->GetComponent<engine::ui::Canvas>();
    if (!own) return false;
    const std::vector<engine::ui::Canvas*> canvases = engine::ui::Canvas::ActiveCanvases();
    return !canvases.empty() && canvases.back() == own;
}

// The back key pressed on every frame of a first run up to the merge level, one run per frame
// (split over shards so they run side by side). Once the game runs, the exit dialog opens
// topmost, over the curtain and every overlay; its stay button takes the press; and the level
// change goes on to the merge level. Before the main scene there is no dialog to open.
constexpr int kShards = 24;
class BackKeyDuringLoading : public ::testing::TestWithParam<int> {};

TEST_P(BackKeyDuringLoading, TheExitDialogIsTopmostAndStayingGoesOnToTheMergeLevel) {
    const int last = MergeLevelFrame();
    ASSERT_GT(last, 0) << "an undisturbed first run never reached the merge level";
    int dialogs = 0;
    for (int pressAt = 1 + GetParam(); pressAt <= last; pressAt += kShards) {
        SCOPED_TRACE("back key on frame " + std::to_string(pressAt));
        FirstRun run;
        ASSERT_TRUE(run.ok());
        while (run.frame() < pressAt - 1) run.Step();
        // the main scene, and with it the save records, may arrive in the very frame of the key
        const bool runningBefore = SLS::Ready();
        run.input().QueueKeyDown(engine::KeyCode::Escape);
        run.Step();
        const bool runningAfter = SLS::Ready();
        run.input().QueueKeyUp(engine::KeyCode::Escape);
        run.Step();
        NativeAdManger* ads = NativeAdManger::Instance();
        ASSERT_NE(ads, nullptr);
        const bool opened = ads->exitPanel->activeSelf();
        if (runningBefore) {
            ASSERT_TRUE(opened);
        }
        if (!runningAfter) {
            ASSERT_FALSE(opened);
        }
        if (opened) {
            ++dialogs;
            EXPECT_EQ(engine::Time::timeScale(), 0.0f);
            EXPECT_TRUE(TopmostOnScreen(*ads->exitPanel.Get()));
            engine::Transform* stay = ads->exitPanel->transform()->Find("Box/OnCloseExit");
            ASSERT_NE(stay, nullptr);
            run.Tap(*stay->gameObject());
            ASSERT_FALSE(ads->exitPanel->activeSelf()) << "the press on 继续游戏 did not reach it";
            EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        }
        ASSERT_TRUE(run.RunToTheMergeLevel());
    }
    EXPECT_GT(dialogs, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, BackKeyDuringLoading, ::testing::Range(0, kShards));

// A level that loads while the exit dialog is open starts paused under it, and staying resumes it.
TEST(BackKeyDuringALevelChange, TheLevelLoadedUnderTheDialogStaysPausedUntilStay) {
    FirstRun run;
    ASSERT_TRUE(run.ok());
    ASSERT_TRUE(run.RunToTheMergeLevel());
    run.input().QueueKeyDown(engine::KeyCode::Escape);
    run.Step();
    run.input().QueueKeyUp(engine::KeyCode::Escape);
    NativeAdManger* ads = NativeAdManger::Instance();
    ASSERT_TRUE(ads->exitPanel->activeSelf());
    // the closed curtain's call, as when a change was already behind it as the key went down
    const auto* before = engine::FindObjectOfType<MergeSceneController>();
    GameC::Instance()->InvokeOnStartLevelLoading();
    const auto reloaded = [&] {
        const auto* now = engine::FindObjectOfType<MergeSceneController>();
        return now && now != before;
    };
    for (int i = 0; i < 60 * 20 && !reloaded(); ++i) run.Step();
    ASSERT_TRUE(reloaded());
    run.Step();
    ASSERT_TRUE(ads->exitPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    run.Tap(*ads->exitPanel->transform()->Find("Box/OnCloseExit")->gameObject());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
