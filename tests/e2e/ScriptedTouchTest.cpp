#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "app/GameSession.h"
#include "foundation/InputSystem.h"

namespace {

class ScriptedTouch : public ::testing::Test {
protected:
    std::unique_ptr<GameSession> Session(const std::string& scriptText) {
        const std::string path = testing::TempDir() + "/touch.script";
        std::ofstream(path) << scriptText;
        GameOptions options;
        options.headless = true;
        options.script = path;
        return std::make_unique<GameSession>(options, std::make_unique<engine::MemoryStore>());
    }
};

// The script acts once the game has booted into its main scene, well before frame 900.
TEST_F(ScriptedTouch, APressAndDragReachTheTouchInputsListeners) {
    auto session = Session(
        "# press, drag upwards to the right a little, hold, release; then a tap\n"
        "900 down 540 300\n"
        "901 move 550 400\n"
        "902 move 560 700\n"
        "910 up 560 900\n"
        "920 down 200 200\n"
        "920 up 200 200\n");
    ASSERT_EQ(session->Start(), "");
    while (session->framesRun() < 899) session->Step();
    InputSystem* touch = InputSystem::Instance();
    ASSERT_NE(touch, nullptr);
    ASSERT_TRUE(touch->IsCameraIncluded()) << "the touch surface works only under the main camera";

    int touches = 0, releases = 0;
    std::vector<SwipeData> swipes;
    std::vector<float> turns;
    touch->OnTouch.Add([&] { ++touches; });
    touch->OnRelease.Add([&] { ++releases; });
    touch->OnSwipe.Add([&](SwipeData swipe) { swipes.push_back(swipe); });

    while (session->framesRun() < 930) {
        session->Step();
        if (session->framesRun() == 901 || session->framesRun() == 902) turns.push_back(touch->Horizontal());
    }
    EXPECT_EQ(touches, 2);
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(turns, (std::vector<float>{10.0f, 10.0f}));  // a model under the finger turns with the drag
    ASSERT_EQ(swipes.size(), 2u);
    EXPECT_EQ(swipes[0].StartPosition, glm::vec2(540, 300));
    EXPECT_EQ(swipes[0].EndPosition, glm::vec2(560, 900));
    EXPECT_EQ(swipes[0].Direction, SwipeDirection::Up);
    EXPECT_EQ(swipes[1].Direction, SwipeDirection::None);  // the tap
}

TEST_F(ScriptedTouch, AMalformedScriptStopsTheStartNamingTheLine) {
    auto session = Session("10 down 1 2\n20 drag 3 4\n");
    const std::string error = session->Start();
    EXPECT_NE(error.find("line 2 '20 drag 3 4'"), std::string::npos) << error;
}

}  // namespace
