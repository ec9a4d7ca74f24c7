#include "app/GameSession.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "arena/PassiveController.h"
#include "characters/model/CharacterAnimations.h"
#include "characters/model/ModelRecipe.h"
#include "engine/audio/AudioDevice.h"
#include "engine/http/Http.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Format.h"
#include "engine/window/Window.h"
#include "engine/xml/XmlChildText.h"
#include "edition/DeveloperRun.h"
#include "foundation/DataHolder.h"
#include "foundation/SoundController.h"
#include "scenes/GalleryScene.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneNames.h"
#include "services/GlobalDate.h"

namespace {

constexpr double kHeadlessStep = 1.0 / 60.0;
std::atomic<bool> g_quitSignalled{false};

// Without a display SDL quietly draws nowhere and the player sees nothing; an invisible window is
// there only for who asks for one (SDL_VIDEODRIVER=offscreen, as test machines do).
std::string CheckForADisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(variable); value && *value) return "";
    return "no display to open the window on (DISPLAY is not set): run with --headless, or set "
           "SDL_VIDEODRIVER=offscreen for a window nobody sees";
}

// A channel no edition knows plays as the default one; the player learns which names there are.
void WarnOfAnUnknownChannel(const std::optional<std::string>& channel) {
    const std::vector<std::string> known = GlobalDate::ChannelNames();
    if (!channel || std::find(known.begin(), known.end(), *channel) != known.end()) return;
    std::string list;
    for (const std::string& name : known) list += (list.empty() ? "" : ", ") + name;
    engine::Log::Warning("unknown channel '" + engine::PrintableExcerpt(*channel) + "' plays as csj; the known channels are " + list);
}

// The publisher's packaged settings (the QQ group, the marketing switch) as the settings panel reads them.
std::string CheckPackagedSettings(const std::string& path) {
    std::string error;
    const std::string xml = engine::ReadTextFile(path, error);
    if (!error.empty()) return error;
    const engine::XmlLookup root = engine::XmlChildText(xml, "root", "");
    return root.error.empty() ? "" : path + ": " + root.error;
}

// The data files read when scenes are built, checked now so a broken one stops the start.
std::string CheckSceneData() {
    const std::string data = platform::DefaultDataDir();
    std::string error;
    Passive::PassiveController::LoadTemplate(data + "/passive_track.json", error);
    if (!error.empty()) return error;
    if (const model::ModelRecipes& recipes = model::ModelRecipes::Default(); !recipes.ok()) return recipes.error;
    model::CharacterAnimations::Load(model::DataPath("animation/clips.json"), model::DataPath("animation/states.json"), error);
    if (!error.empty()) return error;
    SoundController::LoadSoundSettings(data + "/sounds/sounds.json", error);
    if (!error.empty()) return error;
    return CheckPackagedSettings(data + "/CustomConfig.xml");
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
    if (!options_.headless) {
        if (std::string error = CheckForADisplay(); !error.empty()) return error;
    }
    if (!store_) {
        std::string error, notice;
        saveFolder_ = SaveFolder::Open(options_.saveDir, error);
        if (!saveFolder_) return error;
        engine::Log::SetFile((std::filesystem::path(options_.saveDir) / "barrel-brawl.log").string());
        store_ = saveFolder_->OpenStore(notice, error);
        if (!store_) return error;
        if (!notice.empty()) engine::Log::Error(notice);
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
    if (std::string error = CheckSceneData(); !error.empty()) return error;
    WarnOfAnUnknownChannel(options_.channel);
    // the publishers' SDKs start before any scene loads
    std::string servicesError;
    services_ = PublisherServices::Start(
        *engine_, {platform::DefaultDataDir(), options_.saveDir, {options_.channel, options_.ads}, !options_.headless},
        servicesError);
    if (!services_) return servicesError;
    // the stand-in's texts and game configuration: without them texts would show their keys
    if (const std::string& error = services_->platform().vantrel().loadError(); !error.empty()) return error;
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
        const auto now = Clock::now();
        // a script counts frames: a scripted window runs at the fixed step, as a headless run does
        const bool fixedStep = options_.headless || !options_.script.empty();
        engine_->Step(fixedStep ? kHeadlessStep : std::chrono::duration<double>(now - last).count());
        last = now;
        ++framesRun_;
        if (engine::Window* window = engine_->GetSystem<engine::Window>()) window->PaceFrame();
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

bool GameSession::Flush() {
    if (!store_) return true;
    store_->Save();
    return store_->saveError().empty();
}
