/*
 * Starts the local platform for service tests and keeps what it shows and reports where a test can
 * read it. StartPlatform joins settings, store and presenter, and can be called again to start
 * over with other settings; the store, the save folder and the list of shown advertisements carry
 * over. MakeAds then builds the facade on top. Results are read from that list and from the
 * statistics file.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/EngineFixture.h"
#include "engine/store/Store.h"
#include "platform/Platform.h"
#include "services/GlobalDate.h"
#include "services/NativeAdManger.h"
#include "unit/platform/TempFolder.h"

namespace testsupport {

// Remembers what the stand-in was asked to show; every advertisement ends with `result`.
class RecordingPresenter : public platform::AdPresenter {
public:
    // Refers to the fixture's list, so entries outlast the presenter when the platform is rebuilt.
    std::vector<std::string>& shown;
    int result = platform::PublisherSdk::Success;
    explicit RecordingPresenter(std::vector<std::string>& log) : shown(log) {}
    void ShowAd(const std::string& position, const std::string&, std::function<void(int)> done) override {
        shown.push_back(position);
        // Reports the outcome before ShowAd returns, so a test must set the result before it
        // triggers the advertisement.
        done(result);
    }
    void ShowView(const std::string& position, const std::string&, engine::ui::RectTransform*) override {
        shown.push_back("view " + position);
    }
    void HideView(const std::string&) override {}
    void ShowPage(const std::string& title, const std::string&) override { shown.push_back("page " + title); }
};

// A headless engine with the local publisher stand-ins, an in-memory store, a temporary save
// folder and a clock the test moves by hand.
class ServicesTest : public EngineTest {
protected:
    TempFolder save;
    engine::MemoryStore store;
    double now = 1000.0;
    bool tutorialEnded = true;
    std::vector<std::string> shown;
    // Not owned: the platform takes the presenter over, so this pointer is good until the platform
    // is reset and is renewed by StartPlatform.
    RecordingPresenter* presenter = nullptr;
    std::unique_ptr<platform::LocalPlatform> services;

    void SetUp() override { StartPlatform(Settings()); }
    void TearDown() override {
        // The platform goes while the store is still in place; then the global prefs let go of the
        // store, which is a member and dies with the fixture.
        services.reset();
        engine::SetPrefs(nullptr);
        GlobalDate::ResetRunState();
    }

    static platform::PlatformSettings Settings() {
        platform::PlatformSettings s;
        s.positions["item_mfzs"] = {"rewarded", true, 0};
        s.positions["not_ready"] = {"rewarded", false, 0};
        for (const char* position : {"game_win", "level_win", "exit_game"}) s.positions[position] = {"interstitial", true, 0};
        s.positions["level_up"] = {"interstitial", true, 5};
        s.positions["banner"] = {"banner", true, 0};
        s.positions["load_msg"] = {"native", true, 0};
        s.positions["mini_video"] = {"push", true, 0};
        s.switches["vlogo"] = "0";
        return s;
    }
    void StartPlatform(const platform::PlatformSettings& settings) {
        engine::SetPrefs(&store);
        // The old platform is gone before its successor is built, so two of them do not share the
        // save folder.
        services.reset();
        auto recording = std::make_unique<RecordingPresenter>(shown);
        presenter = recording.get();
        services = std::make_unique<platform::LocalPlatform>(engine, settings, DataDir(), save.path(), std::move(recording));
        GlobalDate::ResetRunState();
    }
    // The facade made the way a scene builder makes it, on the test's clock.
    NativeAdManger* MakeAds() {
        NativeAdManger* ads = nullptr;
        {
            engine::BuildScope scope;
            ads = engine::GameObject::Create("NativeAdManger")->AddComponent<NativeAdManger>();
            // The clock reads the member at each call, so changing now moves the facade's time at
            // once.
            ads->clock = [this] { return now; };
            ads->isMainTutorialEnd = [this] { return tutorialEnded; };
        }
        return ads;
    }
    platform::LocalPublisherSdk& sdk() { return services->publisher(); }
    // the statistics lines' event names, with their attributes when they have any
    std::vector<std::string> Statistics() const {
        std::vector<std::string> out;
        for (const std::string& line : save.Lines("statistics.jsonl")) {
            // The ordered type keeps keys as they were written, so dumped attributes compare
            // reliably. An event "a" with attributes {"n":1} and level "3" becomes a {"n":1} 3.
            const nlohmann::ordered_json json = nlohmann::ordered_json::parse(line);
            std::string text = json["event"].get<std::string>();
            if (json.contains("attributes")) text += " " + json["attributes"].dump();
            if (json.contains("level")) text += " " + json["level"].get<std::string>();
            out.push_back(text);
        }
        return out;
    }
};

}  // namespace testsupport
