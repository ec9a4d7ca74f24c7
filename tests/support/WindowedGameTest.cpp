/*
 * Drives a real game session in a window on the private display, from opening it to the picture
 * left after the run. OpenWindow must have returned true before the stepping and scene methods are
 * used, as they go straight to the session. QuitAndRun ends that session, and Screenshot can be
 * read afterwards because the path is kept apart from it.
 */
#include "support/WindowedGameTest.h"

#include <filesystem>

#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"

namespace testsupport {

namespace {

// GTEST_SKIP returns from the function it stands in, which must be void, so OpenWindow, which
// returns bool, cannot use it directly.
void Skip(const std::string& why) { GTEST_SKIP() << why; }

}  // namespace

void WindowedGameTest::TearDown() {
    // The session goes first, so its window closes while the X server is still running.
    session.reset();
    display_.reset();
}

bool WindowedGameTest::OpenWindow(const std::string& shotName, const std::function<void(GameOptions&)>& configure) {
    session.reset();
    if (!display_) display_ = std::make_unique<VirtualDisplay>();
    if (!display_->ok()) {
        Skip(display_->error());
        return false;
    }
    shot_.clear();
    if (!shotName.empty()) {
        const auto folder = std::filesystem::current_path() / "screenshots";
        std::filesystem::create_directories(folder);
        shot_ = (folder / shotName).string();
        // An old picture is removed so that a run that writes none cannot pass on the last one.
        std::filesystem::remove(shot_);
    }
    GameOptions options;
    options.headless = false;
    options.screenshot = shot_;
    options.saveDir = save.path();
    // Called after the defaults are set, so it can override them; Screenshot still reads shot_,
    // even if the screenshot option is changed here.
    if (configure) configure(options);
    session = std::make_unique<GameSession>(options, std::make_unique<engine::MemoryStore>());
    std::string error;
    {
        LeakCheckPause pause;
        error = session->Start();
    }
    if (!error.empty()) {
        Skip("no OpenGL window: " + error);
        return false;
    }
    return true;
}

void WindowedGameTest::StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) session->Step();
}

bool WindowedGameTest::ReachTheMergeLevel(int settleFrames) {
    for (int frame = 0; frame < 60 * 30 && ActiveSceneName() != "Merge"; ++frame) session->Step();
    if (ActiveSceneName() != "Merge") return false;
    StepFrames(settleFrames);
    return true;
}

std::string WindowedGameTest::ActiveSceneName() const {
    engine::Scene* scene = session->engine().scenes().GetActiveScene();
    return scene ? scene->name() : "";
}

int WindowedGameTest::QuitAndRun() {
    session->engine().RequestQuit();
    // The quit request is already in place, so Run only has to finish the game.
    const int code = session->Run();
    session.reset();
    return code;
}

void WindowedGameTest::ExpectFloorAt(const PngImage& image, std::initializer_list<std::pair<int, int>> points) {
    for (const auto& [x, y] : points) {
        const Rgb floor = image.At(x, y);
        // Puts the point and its colour into the message of a failed check below; a point outside
        // the picture reads as black and fails.
        SCOPED_TRACE("at " + std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(floor.r) + "," +
                     std::to_string(floor.g) + "," + std::to_string(floor.b));
        EXPECT_GT(floor.g, 150);
        EXPECT_GT(floor.g, floor.r);
        EXPECT_GE(floor.g, floor.b);
    }
}

}  // namespace testsupport
