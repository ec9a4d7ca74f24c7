/*
 * Stands between the game and the SDK's advertisements: rewarded, interstitial, banner, native and
 * push, with toasts to explain failed rewarded requests. OpenAd checks readiness and passes the
 * SDK's answer to OnRewardedResult, which picks the success or the failure callback. OpenPlaqueAd
 * first goes through the tutorial, the timers and the SDK's own rule. A success with a callback
 * also moves openPlaqueAdTime, which holds interstitials back for a while. The native view and the
 * banner take turns, except on the HuaWei channel.
 */
#include "services/NativeAdManger.h"

#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "platform/Platform.h"
#include "services/GlobalDate.h"

namespace {

constexpr const char* kNotReadyTip = "视频广告未加载完成，请稍后再试！";
constexpr const char* kNotWatchedTip = "视频广告未观看完整！";
constexpr double kNoPlaqueAfterRewarded = 10.0;
constexpr double kReadinessReportGap = 2.0;
constexpr double kSameTipGap = 0.3;

// The advertisement service, or null after logging that it is missing.
platform::PublisherSdk* AdService() {
    platform::PublisherSdk* sdk = platform::Publisher();
    if (!sdk || !sdk->HasAdService()) {
        engine::Log::Error("the SDK's advertisement service is missing; the call is skipped");
        return nullptr;
    }
    return sdk;
}

void Run(const NativeAdManger::Action& action) {
    // Callbacks are optional, so an empty one is simply skipped.
    if (action) action();
}

}  // namespace

void NativeAdManger::Awake() {
    if (!RegisterPersistent()) return;
    const double now = clock();
    // Starting at the current time means no hold is in force yet, while the first interstitial's
    // wait is counted from now.
    openPlaqueAdTime = now;
    lastadposTime = now;
    showGameMenuTime = now;
}

bool NativeAdManger::IsHuaWei() const { return GlobalDate::gameChannel == GlobalDate::Channel::HuaWei; }

// ---- rewarded

void NativeAdManger::OpenAd(const std::string& adpos, Action action, Action failAction) {
    // Passing false keeps this check out of the readiness reports. With noad set the check fails,
    // so the request ends in failAction and the tip.
    if (IsAdReady(adpos, false)) {
        if (platform::PublisherSdk* sdk = AdService()) {
            // The answer may come after the manager is gone, so the reference is tested before it
            // is used.
            engine::Ref<NativeAdManger> self(this);
            sdk->OpenAd(adpos, [self, action, failAction](int result, const platform::PublisherSdk::AdResultParams& params) {
                if (self) self->OnRewardedResult(result, params.playAgain, action, failAction);
            });
            return;
        }
    }
    Run(failAction);
    PopTip(kNotReadyTip);
}

void NativeAdManger::OnRewardedResult(int result, int playAgain, const Action& action, const Action& failAction) {
    if (result == platform::PublisherSdk::Success) {
        if (playAgain == 0) OpenAgainPanel();
        if (action) {
            // The hold is set before the callback runs, because the callback may itself ask for an
            // interstitial. With the clock at 100, requests before 110 that reach the hold check
            // run their action without an ad.
            openPlaqueAdTime = clock() + kNoPlaqueAfterRewarded;
            action();
        }
        return;
    }
    // any other answer (not ready included) ends the request as a failure, so no caller waits for ever
    Run(failAction);
    PopTip(result == platform::PublisherSdk::Failed ? kNotWatchedTip : kNotReadyTip);
}

bool NativeAdManger::IsAdReady(const std::string& adPos, bool tj) {
    if (noad) return false;
    platform::PublisherSdk* sdk = AdService();
    if (!sdk) return false;
    const bool ready = sdk->IsAdReady(adPos);
    if (!ready || !tj) return ready;
    // A new position is reported at once, the same one only after the gap. One position polled at
    // 10.0, 11.5 and 12.0 is reported at 10.0 and 12.0.
    if (adPos != lastadpos || clock() - lastadposTime >= kReadinessReportGap) {
        engine::Log::Info("<color=#21FF16><b>" + adPos + "广告准备情况: </b></color>" + (ready ? "True" : "False"));
        ShowReadryButtonTJ(adPos);
    }
    return ready;
}

void NativeAdManger::ShowReadryButtonTJ(const std::string& adpos) {
    // The position and time noted here are what IsAdReady compares with on its next reporting
    // call.
    lastadpos = adpos;
    lastadposTime = clock();
    engine::Log::Info("<color=#21FF16><b>广告曝光上报 ：</b></color>" + adpos);
    if (platform::PublisherSdk* sdk = platform::Publisher()) sdk->SendEvent("ad_video_ready", {{"ad_pos", adpos}});
}

// ---- interstitial

void NativeAdManger::OpenPlaqueAd(const std::string& adpos, Action action, bool isStageControl) {
    // Until the main tutorial has ended the request stops here, and action is not run.
    if (!isMainTutorialEnd()) {
        engine::Log::Info("首页引导未结束！");
        return;
    }
    const double now = clock();
    // The wait after the menu appears does not apply to "exit_game". If firstPlaqueAdTime were 60
    // and the menu time 100, other positions would be refused until 160.
    if (adpos != "exit_game" && now - showGameMenuTime < firstPlaqueAdTime) {
        engine::Log::Info("首次弹出插屏条件不满足！");
        return;
    }
    if (now < openPlaqueAdTime) {
        Run(action);
        return;
    }
    platform::PublisherSdk* sdk = AdService();
    const int level = GlobalDate::Level();
    // The SDK's rule counts only when isStageControl is set; without it, a refusal for this
    // position and level is ignored.
    const bool allowed = sdk && sdk->IsPlaqueAllowed(adpos, level);
    engine::Log::Info("<color=#21FF16><b>打开插屏:: </b></color>" + adpos + "  " + std::to_string(level));
    if ((isStageControl && !allowed) || showPlaqueAd || !sdk) {
        showPlaqueAd = false;
        Run(action);
        engine::Log::Info("当前插屏，不显示");
        return;
    }
    // Set before the SDK is called, since an answer given during the call clears it, and setting
    // it afterwards would leave it on.
    showPlaqueAd = true;
    engine::Ref<NativeAdManger> self(this);
    sdk->OpenAd(adpos, [self, action](int result, const platform::PublisherSdk::AdResultParams&) {
        if (result == platform::PublisherSdk::Success) engine::Log::Error("关闭 插屏");
        // Runs whatever the result was and even if the manager is gone, so the caller's next step
        // does not depend on the ad being shown.
        Run(action);
        if (self) self->showPlaqueAd = false;
    });
}

// ---- banner, native, push

void NativeAdManger::OpenBanner() {
    // On HuaWei a banner already opened in this run is not requested again; other channels ask the
    // SDK on each call.
    if (GlobalDate::isOpenBanner && IsHuaWei()) return;
    engine::Log::Info("OpenBanner");
    if (platform::PublisherSdk* sdk = AdService()) sdk->OpenAd("banner", nullptr);
    GlobalDate::isOpenBanner = true;
}

void NativeAdManger::CloseBanner() {
    if (platform::PublisherSdk* sdk = AdService()) sdk->CloseAd("banner");
}

void NativeAdManger::OpenNativeAd(float /*dealy*/) { StartRoutine(OpenNativeAdAtEndOfFrame()); }

engine::Routine NativeAdManger::OpenNativeAdAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    if (!IsAdReady("load_msg", false)) co_return;
    if (platform::PublisherSdk* sdk = AdService()) sdk->OpenViewWhenReady("load_msg", ysPlane.Get());
    isOpenYs = true;
    // The banner makes room for the native view, and CloseNativeAd brings it back. On HuaWei
    // neither step touches the banner.
    if (!IsHuaWei()) CloseBanner();
}

void NativeAdManger::CloseNativeAd() {
    if (platform::PublisherSdk* sdk = AdService()) sdk->CloseAd("load_msg");
    isOpenYs = false;
    if (!IsHuaWei()) OpenBanner();
}

void NativeAdManger::ClearNativeAd() {
    // Without this check a call with no native view open would still go on to open the banner.
    if (!isOpenYs) return;
    engine::Log::Info("清理原生");
    CloseNativeAd();
}

// Takes the view down but leaves isOpenYs set, which is how CloseNoYsView knows there is a view to
// put back.
void NativeAdManger::OpenNoYsView() {
    if (!isOpenYs) return;
    if (platform::PublisherSdk* sdk = AdService()) sdk->CloseAd("load_msg");
}

void NativeAdManger::CloseNoYsView() {
    if (!isOpenYs) return;
    if (platform::PublisherSdk* sdk = AdService()) sdk->OpenViewWhenReady("load_msg", ysPlane.Get());
}

void NativeAdManger::ClosePushView() {
    // Closes can be nested, and only the outermost reaches the SDK. Close, close, open, open takes
    // the counter through 1, 2, 1, 0: the view closes on the first call and returns on the last.
    if (closePushPanel <= 0) {
        engine::Log::Info("ClosePushView");
        if (platform::PublisherSdk* sdk = AdService()) sdk->CloseAd("mini_video");
    }
    ++closePushPanel;
}

void NativeAdManger::OpenPushView() {
    --closePushPanel;
    // an outer close is still in force
    if (closePushPanel > 0) return;
    // An open without a matching close would leave -1; going back to 0 keeps later nesting counted
    // correctly.
    closePushPanel = 0;
    engine::Log::Info("OpenPushView");
    if (platform::PublisherSdk* sdk = AdService()) sdk->OpenViewWhenReady("mini_video", m_push.Get());
}

void NativeAdManger::OpenAgainPanel() {
    if (agaginPanel) agaginPanel->SetActive(true);
}

void NativeAdManger::CloseAgainPanel() {
    if (agaginPanel) agaginPanel->SetActive(false);
}

// ---- toast

void NativeAdManger::PopTip(const std::string& txt_tip) {
    const double now = clock();
    // Only the same text within the gap is dropped. After a tip at 5.0 its repeat at 5.2 is
    // ignored and one at 5.4 is shown, while a different text passes at once.
    if (txt_tip == cur_tip && cur_time >= 0.0 && now - cur_time < kSameTipGap) return;
    cur_tip = txt_tip;
    // set at once too, so a second request in the same frame is already seen as a repeat
    cur_time = now;
    if (!p_tip) {
        // no toast template in this scene: the player still learns why through the log
        engine::Log::Info("toast: " + txt_tip);
        return;
    }
    engine::GameObject* clone = p_tip(tipParent.Get(), txt_tip);
    if (!clone) return;
    clone->SetActive(true);
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(clone->transform());
    if (!rect) return;
    // The callbacks run later, when the toast or the manager may already be destroyed, so both are
    // held as references and tested first.
    engine::Ref<engine::GameObject> tip(clone);
    engine::Ref<NativeAdManger> self(this);
    // unscaled: the toast also moves while the exit dialog holds the game still
    engine::ui::DOAnchorPosY(rect, 150.0f, 0.5f).SetUpdate(true).OnPlay([tip, self] {
        if (tip) tip->SetActive(true);
        if (self) self->cur_time = self->clock();
    });
    if (auto* image = clone->GetComponent<engine::ui::Image>())
        engine::ui::DOFade(image, 0.3f, 0.8f).SetDelay(0.8f).SetUpdate(true);
    // The toast rises to 150 by 0.5, rests until 0.8, then climbs to 350 while fading, and is
    // destroyed at 1.6.
    engine::ui::DOAnchorPosY(rect, 350.0f, 0.8f).SetDelay(0.8f).SetUpdate(true).OnComplete([tip] {
        if (tip) engine::Destroy(tip.Get());
    });
}
