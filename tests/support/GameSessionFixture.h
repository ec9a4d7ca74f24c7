#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "support/PaintEachFrame.h"

namespace testsupport {

// A headless game in-process with an in-memory store, stepped at a fixed 1/60 s.
class GameSessionTest : public ::testing::Test {
protected:
    std::unique_ptr<GameSession> session;

    // Starts the game; `configure` may change the options first.
    void StartGame(const std::function<void(GameOptions&)>& configure = {}) {
        GameOptions options;
        options.headless = true;
        options.saveDir = ::testing::TempDir() + "bb-session";
        if (configure) configure(options);
        session = std::make_unique<GameSession>(options, std::make_unique<engine::MemoryStore>());
        ASSERT_EQ(session->Start(), "");
        PaintEachFrame::Into(session->engine());
    }
    void RunSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) session->Step();
    }
    // Steps until the condition holds; false when it did not within the time.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 30.0) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (condition()) return true;
            session->Step();
        }
        return condition();
    }
    // A press and release over the object, through the event system.
    void Tap(engine::Transform* target) {
        const engine::ui::Canvas* canvas = engine::ui::Canvas::Of(*target->gameObject());
        ASSERT_NE(canvas, nullptr);
        engine::Input& input = *session->engine().GetSystem<engine::Input>();
        const glm::vec2 at = canvas->WorldToScreen(target->position());
        input.QueuePointerDown(at);
        session->Step();
        input.QueuePointerUp(at);
        session->Step();
    }
    std::string ActiveSceneName() {
        engine::Scene* scene = session->engine().scenes().GetActiveScene();
        return scene ? scene->name() : "";
    }
};

}  // namespace testsupport
