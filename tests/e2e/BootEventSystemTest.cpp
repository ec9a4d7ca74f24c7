/*
 * Boots the whole game headless over an in-memory store and checks that UI input works through the
 * one event system made at boot. The fixture starts a session, and the tests drive it step by
 * step: queued input is followed by a step that lets the game handle it. One test counts event
 * systems before and after the full run. The other waits for the main scene's curtain, opens the
 * exit dialog with the back key and taps its button at the button's screen position.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "foundation/SceneFaderContoller.h"
#include "services/NativeAdManger.h"
#include "unit/platform/TempFolder.h"

namespace {

class BootEventSystem : public ::testing::Test {
protected:
    // Declared before the session, so it is destroyed after it and the save folder outlives the
    // game that was given its path.
    testsupport::TempFolder save;
    std::unique_ptr<GameSession> session;

    void SetUp() override {
        GameOptions options;
        options.headless = true;
        options.frames = 600;
        options.saveDir = save.path();
        session = std::make_unique<GameSession>(options, std::make_unique<engine::MemoryStore>());
        ASSERT_EQ(session->Start(), "");
    }
    engine::Input& input() { return *session->engine().GetSystem<engine::Input>(); }
    void Tap(glm::vec2 at) {
        // Press and release are queued in separate steps, so the game sees them in two different
        // frames.
        input().QueuePointerDown(at);
        session->Step();
        input().QueuePointerUp(at);
        session->Step();
    }
};

// The event system the boot makes serves every scene after it: one, kept across the loads.
TEST_F(BootEventSystem, AHeadlessBootEndsWithExactlyOneEventSystem) {
    EXPECT_EQ(engine::FindObjectsOfType<engine::ui::EventSystem>().size(), 1u);
    EXPECT_EQ(session->Run(), 0);
    EXPECT_EQ(session->engine().scenes().GetActiveScene()->name(), "Merge");
    EXPECT_EQ(engine::FindObjectsOfType<engine::ui::EventSystem>().size(), 1u);
}

// The back key opens the exit dialog; a press on its stay button reaches the button and closes it.
TEST_F(BootEventSystem, APressOnTheExitDialogsButtonReachesItsClick) {
    // the main scene's curtain swallows touches until it has opened over the first level
    const auto curtainBlocks = [] {
        const SceneFaderContoller* curtain = engine::FindObjectOfType<SceneFaderContoller>();
        // A curtain that does not exist yet counts as blocking, so the wait also covers the scenes
        // before the main one.
        return !curtain || curtain->canvasGroup->blocksRaycasts;
    };
    // The limit turns a curtain that never opens into a failed assertion below instead of an
    // endless loop.
    for (int i = 0; i < 900 && curtainBlocks(); ++i) session->Step();
    ASSERT_FALSE(curtainBlocks());
    input().QueueKeyDown(engine::KeyCode::Escape);
    session->Step();
    input().QueueKeyUp(engine::KeyCode::Escape);
    session->Step();
    NativeAdManger* ads = NativeAdManger::Instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(ads->exitPanel->activeSelf());

    engine::Transform* stay = ads->exitPanel->transform()->Find("Box/OnCloseExit");
    ASSERT_NE(stay, nullptr);
    auto* button = stay->gameObject()->GetComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    // This listener only counts; that the panel closes afterwards has to come from the button's
    // own wiring.
    button->onClick.Add([&] { ++clicks; });
    const engine::ui::Canvas* canvas = engine::ui::Canvas::Of(*stay->gameObject());
    ASSERT_NE(canvas, nullptr);

    Tap(canvas->WorldToScreen(stay->position()));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ads->exitPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
