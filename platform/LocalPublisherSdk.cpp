/*
 * Plays the publisher's part locally: questions are answered from the settings, statistics become
 * JSON lines and advertisements go to the presenter. Results for the game are queued by Later and
 * run by Poll, so Poll must keep being called for callbacks to arrive. The set of open views
 * decides whether a view is shown or hidden, which keeps repeated calls harmless to the presenter.
 */
#include "platform/LocalPublisherSdk.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace platform {

namespace {

std::string Lookup(const std::map<std::string, std::string>& map, const std::string& key, const std::string& fallback) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

// These names are the keys OpenPage looks up in the settings' pages, so renaming one here loses
// its configured address.
const char* PageName(PublisherSdk::Page page) {
    switch (page) {
        case PublisherSdk::Page::Feedback: return "feedback";
        case PublisherSdk::Page::Web: return "web";
        case PublisherSdk::Page::PrivacyPolicy: return "privacy";
        case PublisherSdk::Page::UserAgreement: return "agreement";
        case PublisherSdk::Page::MoreGames: return "moreGames";
    }
    // Reached only by a value outside the enumeration, which is treated as a web page.
    return "web";
}

// what the player reads at the top of the page
const char* PageTitle(PublisherSdk::Page page) {
    switch (page) {
        case PublisherSdk::Page::Feedback: return "意见反馈";
        case PublisherSdk::Page::Web: return "网页";
        case PublisherSdk::Page::PrivacyPolicy: return "隐私政策";
        case PublisherSdk::Page::UserAgreement: return "用户协议";
        case PublisherSdk::Page::MoreGames: return "更多游戏";
    }
    return "网页";
}

// The player's identifier at the publisher: made once for the save folder and kept in a file there,
// the way a real SDK keeps the identifier its server gave the device. Without a folder it lasts the run.
std::string StoredUserId(const std::string& saveDir) {
    const std::filesystem::path file = saveDir.empty() ? std::filesystem::path() : std::filesystem::path(saveDir) / kUserIdFile;
    if (!file.empty()) {
        std::ifstream in(file);
        std::string id;
        // A missing file or an empty first line falls through to making a new identifier.
        if (std::getline(in, id) && !id.empty()) return id;
    }
    std::random_device device;
    // The bounds give exactly ten digits with no leading zero.
    const std::string id = std::to_string(std::uniform_int_distribution<long long>(1'000'000'000LL, 9'999'999'999LL)(device));
    if (!file.empty()) {
        std::ofstream out(file);
        out << id << "\n";
        // A failed write costs only the persistence: this run still uses the new identifier.
        if (!out) engine::Log::Warning("cannot keep the publisher's user identifier in " + file.string());
    }
    return id;
}

}  // namespace

// Any text other than "close" and "unready" counts as a watched advertisement, including an empty
// or misspelt one.
int HeadlessAdResult(const std::string& outcome) {
    if (outcome == "close") return PublisherSdk::Failed;
    if (outcome == "unready") return PublisherSdk::NotReady;
    return PublisherSdk::Success;
}

// The members are set in declaration order, settings_ first, so the later ones must read settings_
// and not the moved-from parameter. An empty saveDir gives the statistics an empty path, which
// keeps nothing. A null presenter is replaced by a headless one that ends with the configured
// outcome.
LocalPublisherSdk::LocalPublisherSdk(PlatformSettings settings, std::string dataDir, const std::string& saveDir,
                                     std::unique_ptr<AdPresenter> presenter)
    : settings_(std::move(settings)),
      dataDir_(std::move(dataDir)),
      userId_(settings_.userId.empty() ? StoredUserId(saveDir) : settings_.userId),
      statistics_(saveDir.empty() ? "" : (std::filesystem::path(saveDir) / "statistics.jsonl").string()),
      presenter_(presenter ? std::move(presenter)
                           : std::make_unique<HeadlessAdPresenter>(HeadlessAdResult(settings_.headlessAdOutcome))) {}

std::string LocalPublisherSdk::CustomSwitch(const std::string& name) const { return Lookup(settings_.switches, name, ""); }

std::string LocalPublisherSdk::ConfigValue(const std::string& name) const {
    return Lookup(settings_.configValues, name, "");
}

void LocalPublisherSdk::FetchGameConfigs(int /*version*/, std::function<void(bool ok)> done) {
    // Nothing is fetched, as the values are already in the settings; success is reported at the
    // next Poll.
    if (done) Later([done] { done(true); });
}

std::string LocalPublisherSdk::GetGameParamValue(const std::string& name, const std::string& fallback) const {
    return Lookup(settings_.serverParams, name, fallback);
}

std::string LocalPublisherSdk::ReadPackagedFile(const std::string& name) const {
    // only plain file names: a packaged file never lies outside the data folder
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "..")
        return "";
    std::ifstream in(std::filesystem::path(dataDir_) / name);
    // A file that cannot be opened gives the same empty text as an empty file.
    if (!in) return "";
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool LocalPublisherSdk::IsMoreGameAllowed() const {
    const std::string value = CustomSwitch("moreGame");
    return !value.empty() && value != "0";
}

bool LocalPublisherSdk::IsAdReady(const std::string& position) const {
    // Without an advertisement service no position is ready, whatever its own setting says.
    return settings_.hasAdService && settings_.Position(position).ready;
}

void LocalPublisherSdk::OpenAd(const std::string& position, AdCallback callback) {
    const std::string& kind = settings_.Position(position).kind;
    // These kinds stay on screen as views and have no ending to report, so the callback serves the
    // other kinds only.
    if (kind == "banner" || kind == "native" || kind == "push") {
        OpenViewWhenReady(position, nullptr);
        return;
    }
    engine::Log::Info("advertisement " + kind + " \"" + position + "\" opens");
    // position and callback are captured by copy because a presenter may finish long after OpenAd
    // has returned.
    presenter_->ShowAd(position, kind, [this, position, callback](int result) {
        engine::Log::Info("advertisement \"" + position + "\" ends with " + std::to_string(result));
        // A headless presenter ends inside ShowAd itself; Later still holds the result back until
        // Poll.
        if (callback) Later([callback, result] { callback(result, AdResultParams{}); });
    });
}

void LocalPublisherSdk::CloseAd(const std::string& position) {
    // erase returns 0 for a view that is not open, so closing twice hides it once.
    if (openViews_.erase(position)) presenter_->HideView(position);
}

bool LocalPublisherSdk::IsPlaqueAllowed(const std::string& position, int level) const {
    // The limit is inclusive: with allowedFromLevel 5, level 4 is refused and level 5 allowed.
    return level >= settings_.Position(position).allowedFromLevel;
}

void LocalPublisherSdk::OpenViewWhenReady(const std::string& position, engine::ui::RectTransform* area) {
    // A position that is not ready is not remembered, so the caller has to ask again. One already
    // open keeps its first area.
    if (!IsAdReady(position) || openViews_.count(position)) return;
    openViews_.insert(position);
    presenter_->ShowView(position, settings_.Position(position).kind, area);
}

void LocalPublisherSdk::SendEvent(const std::string& name, const Attributes& attributes) {
    nlohmann::ordered_json line{{"event", name}};
    // The key is left out when there are no attributes, instead of writing an empty object.
    if (!attributes.empty()) line["attributes"] = attributes;
    statistics_.Append(line);
}

void LocalPublisherSdk::LevelStart(const std::string& level) {
    // Level events put their fields at the top level of the line, unlike SendEvent, which nests
    // its own under "attributes".
    statistics_.Append({{"event", "level_start"}, {"level", level}});
}

void LocalPublisherSdk::LevelFinish(const std::string& level, const std::string& text) {
    statistics_.Append({{"event", "level_finish"}, {"level", level}, {"text", text}});
}

void LocalPublisherSdk::LevelFail(const std::string& level, const std::string& text) {
    statistics_.Append({{"event", "level_fail"}, {"level", level}, {"text", text}});
}

void LocalPublisherSdk::OpenPage(Page page, const std::string& address) {
    // An address passed by the caller wins over the configured one; with neither, the page opens
    // with an empty address.
    const std::string shown = address.empty() ? Lookup(settings_.pages, PageName(page), "") : address;
    engine::Log::Info(std::string("page ") + PageName(page) + ": " + shown);
    presenter_->ShowPage(PageTitle(page), shown);
}

void LocalPublisherSdk::OpenExitDialog() { engine::Log::Info("the publisher's exit dialog opens"); }

void LocalPublisherSdk::ExitApplication() {
    engine::Log::Info("the publisher quits the application");
    // Without a running engine there is nothing to quit, and the call only logs.
    if (engine::Engine::HasCurrent()) engine::Engine::Current().RequestQuit();
}

void LocalPublisherSdk::OpenDebugDialog() { engine::Log::Info("the publisher's debug dialog opens"); }

void LocalPublisherSdk::Poll() {
    std::vector<std::function<void()>> due;
    // The swap empties the queue first. A callback that queues another one adds it to pending_ for
    // the next Poll, and the vector being walked never grows.
    due.swap(pending_);
    for (auto& callback : due) callback();
}

}  // namespace platform
