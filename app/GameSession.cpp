#include "app/GameSession.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/http/Http.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/window/Window.h"
#include "edition/DeveloperRun.h"
#include "foundation/DataHolder.h"
#include "scenes/GalleryScene.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneNames.h"

namespace {

constexpr double kHeadlessStep = 1.0 / 60.0;
std::atomic<bool> g_quitSignalled{false};

std::string PrepareSaveDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) return "cannot use save folder '" + dir + "': " + (ec ? ec.message() : "not a folder");
    const std::filesystem::path probe = std::filesystem::path(dir) / ".write-test";
    std::ofstream out(probe);
    if (!out) return "cannot write to save folder '" + dir + "'";
    out.close();
    std::filesystem::remove(probe, ec);
    return "";
}

}  // namespace

GameSession::GameSession(GameOptions options, std::unique_ptr<engine::Store> store)
    : options_(std::move(options)), store_(std::move(store)) {}

GameSession::~GameSession() {
    if (started_) Flush();
    engine_.reset();
    engine::SetPrefs(nullptr);
    engine::Log::SetFile("");
}

std::string GameSession::Start() {
    if (!store_) {
        if (std::string error = PrepareSaveDir(options_.saveDir); !error.empty()) return error;
        try {
            store_ = std::make_unique<engine::SqliteStore>((std::filesystem::path(options_.saveDir) / "settings.db").string());
        } catch (const engine::StoreError& error) {
            return error.what();
        }
        engine::Log::SetFile((std::filesystem::path(options_.saveDir) / "barrel-brawl.log").string());
    }
    engine::InputScriptResult script;
    if (!options_.script.empty()) {
        script = engine::LoadInputScript(options_.script);
        if (!script.ok()) return script.error;
    }
    engine::SetPrefs(store_.get());
    if (options_.seed) engine::Random::InitState(*options_.seed);
    engine::ShuffleRandom::SeedFromClock();
    if (options_.seed) engine::ShuffleRandom::Seed(*options_.seed);

    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{options_.headless});
    if (!options_.headless) {
        std::string error;
        engine::Window* window = engine::Window::Open(*engine_, engine::WindowConfig{}, error);
        if (!window) return error;
        try {
            engine_->AddSystem<engine::Renderer>(*window).SetKeepLastFrame(!options_.screenshot.empty());
        } catch (const std::exception& e) {
            return std::string("cannot draw in the window: ") + e.what();
        }
    }
    // input after the window, whose events it reads in the same frame; sound stays off headless
    engine_->AddSystem<engine::Input>().SetScript(std::move(script.script));
    engine_->AddSystem<engine::Http>();
    engine_->AddSystem<engine::AudioDevice>(options_.headless);
    // the balance data loads before anything reads it; a broken file stops the start
    if (std::string error = DataHolder::Instance()->LoadAssets(platform::DefaultDataDir()); !error.empty()) return error;
    // the publishers' SDKs start before any scene loads
    std::string servicesError;
    services_ = PublisherServices::Start(
        *engine_, {platform::DefaultDataDir(), options_.saveDir, {options_.channel, options_.ads}, !options_.headless},
        servicesError);
    if (!services_) return servicesError;
    DeveloperRun::Set(options_.developer);
    RegisterGameScenes(engine_->scenes());
    engine_->scenes().LoadScene(options_.gallery ? kGallerySceneName : SceneNames::Boot);
    started_ = true;
    return "";
}

void GameSession::Step() {
    engine_->Step(kHeadlessStep);
    ++framesRun_;
}

int GameSession::Run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    const engine::Input& input = *engine_->GetSystem<engine::Input>();
    while (!engine_->quitRequested() && !g_quitSignalled && (options_.frames < 0 || framesRun_ < options_.frames)) {
        if (options_.headless) {
            Step();
        } else {
            const auto now = Clock::now();
            engine_->Step(std::chrono::duration<double>(now - last).count());
            last = now;
            ++framesRun_;
            const int fps = engine::Time::targetFrameRate();
            if (fps > 0) std::this_thread::sleep_until(now + std::chrono::duration<double>(1.0 / fps));
        }
        if (!input.scriptFailure().empty()) {
            runError_ = input.scriptFailure();
            return 3;
        }
    }
    if (!options_.screenshot.empty()) {
        const engine::Renderer* renderer = engine_->GetSystem<engine::Renderer>();
        if (!renderer) {
            engine::Log::Warning("no window, so no screenshot " + options_.screenshot);
            return 1;
        }
        if (!renderer->SaveScreenshot(options_.screenshot)) return 1;
    }
    return 0;
}

void GameSession::RequestQuitFromSignal() { g_quitSignalled = true; }

void GameSession::Flush() {
    if (store_) store_->Save();
}
