#pragma once
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/SaveFolder.h"
#include "engine/core/Engine.h"
#include "engine/store/Store.h"
#include "services/PublisherServices.h"

// One run of the game: the engine, the stored settings, the log and the scenes.
// The program and the end-to-end tests both drive it frame by frame.
class GameSession {
public:
    // A given store replaces the save folder's settings file (tests use an in-memory one).
    explicit GameSession(GameOptions options, std::unique_ptr<engine::Store> store = nullptr);
    ~GameSession();

    // Prepares the save folder, the store and the scenes; returns a one-line error, or "" when ready.
    std::string Start();
    // Runs one frame at the session's step.
    void Step();
    // Runs frames until the frame limit or a quit request; returns the exit code: 0, 1 when the
    // screenshot failed, 3 when the input script stopped (runError() says why).
    int Run();
    const std::string& runError() const { return runError_; }
    // Flushes the stored settings (also done when the session ends); false when that failed
    // (store().saveError() says why).
    bool Flush();
    // Safe to call from a signal handler: the running session quits after its current frame.
    static void RequestQuitFromSignal();

    engine::Engine& engine() { return *engine_; }
    engine::Store& store() { return *store_; }
    const GameOptions& options() const { return options_; }
    int framesRun() const { return framesRun_; }

private:
    GameOptions options_;
    std::unique_ptr<SaveFolder> saveFolder_;  // locked while the session lives
    std::unique_ptr<engine::Store> store_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<PublisherServices> services_;
    std::string runError_;
    int framesRun_ = 0;
    bool started_ = false;
};
