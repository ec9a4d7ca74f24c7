// The statistics funnel, the back key and the exit dialog of the advertisement facade.
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/store/Store.h"
#include "foundation/SaveLoadSystem.h"
#include "platform/Platform.h"
#include "services/GlobalDate.h"
#include "services/NativeAdManger.h"

namespace {

// An event is dropped silently when the run has no publisher SDK, so callers need no check of
// their own. Omitted attributes send the bare name.
void Send(const std::string& name, const platform::PublisherSdk::Attributes& attributes = {}) {
    if (platform::PublisherSdk* sdk = platform::Publisher()) sdk->SendEvent(name, attributes);
}

}  // namespace

void NativeAdManger::ShowLoadingTj() { Send("app_loading_show"); }

void NativeAdManger::ShowgameMenu() {
    Send("app_home_show");
    engine::Prefs().AddToInt("ShowgameMenu", 1);  // stops at the largest int, never wraps
    engine::Prefs().Save();
    showGameMenuTime = clock();
    engine::Log::Error("ShowgameMenu");
}

// These preferences hold the highest level already reported for each event, not the level being
// played. The default of 0 makes level 1 the first that can be reported.
int NativeAdManger::GetTjEnterLevel() { return engine::Prefs().GetInt("levelEnter", 0); }
void NativeAdManger::SetTjEnterLevel(int level) { engine::Prefs().SetInt("levelEnter", level); }
int NativeAdManger::GetTjFinishLevel() { return engine::Prefs().GetInt("levelFinish", 0); }
void NativeAdManger::SetTjFinishLevel(int level) { engine::Prefs().SetInt("levelFinish", level); }
int NativeAdManger::GetTjFailLevel() { return engine::Prefs().GetInt("levelFail", 0); }
void NativeAdManger::SetTjFailLevel(int level) { engine::Prefs().SetInt("levelFail", level); }

// Reports the first entry to a level only. With 5 stored, entering 3 or 5 is just logged, while
// entering 6 is sent and stored. The mark also moves when there is no SDK.
void NativeAdManger::LevelEnterStat(int level) {
    if (GetTjEnterLevel() >= level) {
        engine::Log::Info("<color=#00C1FF><b>重复进入关卡 不统计： </b></color>" + std::to_string(level));
        return;
    }
    if (platform::PublisherSdk* sdk = platform::Publisher()) sdk->LevelStart(std::to_string(level));
    engine::Log::Info("<color=#00C1FF><b>进入关卡: L_</b></color>" + std::to_string(level));
    SetTjEnterLevel(level);
}

void NativeAdManger::LevelSueccessStat(int level) {
    if (GetTjFinishLevel() >= level) {
        engine::Log::Info("<color=#00C1FF><b>重复完成关卡 不统计：</b></color>" + std::to_string(level));
        return;
    }
    if (platform::PublisherSdk* sdk = platform::Publisher()) sdk->LevelFinish(std::to_string(level), "");
    engine::Log::Info("<color=#00C1FF><b>完成关卡: L_</b></color>" + std::to_string(level));
    SetTjFinishLevel(level);
    // Raising the fail mark along with the finish mark keeps a later loss in a replay of this
    // level out of the failure count.
    SetTjFailLevel(level);
}

// Counts one failure per level, and none for a level already finished. After level 4 is won,
// losing 4 again is only logged; the first loss on 5 is sent and the second is not.
void NativeAdManger::LevelFailStat(int level) {
    if (GetTjFailLevel() >= level) {
        engine::Log::Info("<color=#00C1FF><b>重复关卡失败 不统计：</b></color>" + std::to_string(level));
        return;
    }
    if (platform::PublisherSdk* sdk = platform::Publisher()) sdk->LevelFail(std::to_string(level), "");
    engine::Log::Info("<color=#00C1FF><b>失败关卡: L_</b></color>" + std::to_string(level));
    SetTjFailLevel(level);
}

// The counter is raised before the event reads it, so the battle now starting is included: a
// stored 7 sends "8".
void NativeAdManger::StartArenaBattle() {
    GlobalDate::SetArenaLevel(GlobalDate::ArenaLevel() + 1);
    Send("self_arena", {{"times", std::to_string(GlobalDate::ArenaLevel())}});
}

void NativeAdManger::ArenaBattleResult(bool win) { Send("self_arena", {{"result", win ? "1" : "2"}}); }

void NativeAdManger::GetComponents(const std::string& name, int wayIndex) {
    Send("self_components", {{"components", name}, {"unlock_way", std::to_string(wayIndex)}});
}

// Reports only a type above the highest one seen. The default of 1 means type 1 is never sent;
// with 3 stored, 2 and 3 are ignored and 4 is stored, then sent.
void NativeAdManger::CreatMerge(int type) {
    if (engine::Prefs().GetInt("CreatMergeType", 1) >= type) return;
    engine::Prefs().SetInt("CreatMergeType", type);
    engine::Prefs().Save();
    Send("self_merge", {{"rarity", std::to_string(type)}});
}

// ---- back key and dialogs

void NativeAdManger::Update() {
    const engine::Input* input = engine::Input::Current();
    if (input && input->GetBackKeyDown()) OnBackKey();
}

void NativeAdManger::OnBackKey() {
    platform::PublisherSdk* sdk = platform::Publisher();
    if (sdk && sdk->SupportsExitDialog()) {
        engine::Log::Info("---IsSupportExit");
        sdk->OpenExitDialog();
        return;
    }
    // the game's own dialog waits for the save records, which the boot scene does not have yet
    if (!SLS::Ready()) return;
    // A second press while the dialog is open must stop here. Going on would save the paused speed
    // 0 as m_timeScale, and closing the dialog would then leave the game frozen.
    if (exitPanel && exitPanel->activeSelf()) return;
    engine::Log::Info("---Not SupportExit");
    // The speed has to be read before the pause at the end of this method, because OnCloseExit
    // restores from it.
    m_timeScale = engine::Time::timeScale();
    if (isMergeButtonsLoaded()) ClosePushView();
    if (exitPanel) exitPanel->SetActive(true);
    OpenPlaqueAd("exit_game", nullptr, false);
    OpenNativeAd(0.0f);
    engine::Time::SetTimeScale(0.0f);
}

void NativeAdManger::OnCloseExit() {
    // Here -1 means the saved speed has already been given back. A dialog opened at speed 1 finds
    // 0 now and restores 1; one opened while the game stood at 0 finds no difference and leaves it
    // paused.
    if (m_timeScale != -1.0f && engine::Time::timeScale() != m_timeScale) {
        engine::Time::SetTimeScale(m_timeScale);
        m_timeScale = -1.0f;
    }
    if (isMergeButtonsLoaded()) OpenPushView();
    if (exitPanel) exitPanel->SetActive(false);
    CloseNativeAd();
}

void NativeAdManger::StartLevelTime() {
    NativeAdManger* ads = IsInstantiated() ? Instance() : nullptr;
    if (ads && ads->exitPanel && ads->exitPanel->activeSelf()) {
        // Only the saved speed changes, so the running one stays 0 under the dialog. OnCloseExit
        // then sees 0 against 1 and starts the level at full speed.
        ads->m_timeScale = 1.0f;
        return;
    }
    engine::Time::SetTimeScale(1.0f);
}

void NativeAdManger::OnCloseGame() {
    if (platform::PublisherSdk* sdk = platform::Publisher()) sdk->ExitApplication();
}

void NativeAdManger::OpenGM() {
    if (GM) GM->SetActive(true);
    CloseNativeAd();
}
