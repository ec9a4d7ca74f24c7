/*
 * Drives the boot with two routines started together, one animating the label, the other loading
 * the scene with activation held back. The loading routine moves the fill image through its stop
 * points until SdkReady lets it on, then fills the bar, waits for the curtain and allows
 * activation. OnDestroy reads the activation flag of the shared sceneLoading to tell a hand-over
 * from another end.
 */
#include "foundation/LoadingSceneController.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "platform/Platform.h"
#include "services/GlobalDate.h"
#include "services/NativeAdManger.h"
#include "services/RedPacketCheck.h"

namespace {

constexpr const char* kLoadingWord = "正在加载";

}  // namespace

void LoadingSceneController::AnnounceBoot() {
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->ShowLoadingTj();
    const platform::PublisherSdk* sdk = platform::Publisher();
    const std::string channel = sdk ? sdk->Channel() : "";
    GlobalDate::SetGameChannel(channel);
    engine::Log::Info("渠道：" + channel);
    engine::Log::SetEnabled(true);
}

void LoadingSceneController::ReportHomeScreen() {
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->ShowgameMenu();
}

void LoadingSceneController::Start() {
    AnnounceBoot();
    StartRoutine(Loading());
    StartRoutine(LoadingLabel());
}

void LoadingSceneController::OnDestroy() {
    // only a boot that handed over to the main scene reports the home screen (not one ended by a quit)
    if (!sceneLoading || !sceneLoading->allowSceneActivation) return;
    ReportHomeScreen();
    if (GlobalDate::gameChannel == GlobalDate::Channel::OPPOSD && redPacketCheck) redPacketCheck();
}

// Polled with the real time at which the waiting began; true means stop waiting, whether the SDK
// is up or sdkInitTimeout seconds have passed.
bool LoadingSceneController::SdkReady(double waitStart) {
    const platform::VantrelSdk* sdk = platform::Vantrel();
    if (sdk && sdk->IsInitialized()) {
        engine::Log::Info("<color=green>Vantrel inited</color>");
        return true;
    }
    // an SDK that never reports itself must not hold the game at the loading page for ever
    if (engine::Time::realtimeSinceStartup() - waitStart >= sdkInitTimeout) {
        engine::Log::Warning("<color=red>Vantrel did not report itself initialised within " +
                             std::to_string(static_cast<int>(sdkInitTimeout)) + " s; the game goes on without waiting</color>");
        return true;
    }
    return false;
}

engine::Routine LoadingSceneController::Loading() {
    StartRoutine(gamePerformanceManager.Initialize());
    std::size_t stopIndex = 0;
    co_await engine::WaitForSeconds(0.1);

    sceneLoading = engine::Engine::Current().scenes().LoadSceneAsync(sceneLoadName, engine::LoadSceneMode::Single);
    // Without this the new scene would replace this one, bar and curtain included, as soon as it
    // had loaded.
    sceneLoading->allowSceneActivation = false;

    const double waitStart = engine::Time::realtimeSinceStartup();
    while (!SdkReady(waitStart)) {
        if (!loadingStopPoint.empty()) {
            if (loadingFillImage) engine::ui::DOFillAmount(loadingFillImage.Get(), loadingStopPoint[stopIndex], loadingMoveTiime);
            // The index sticks at the last entry: three stop points give 0, 1, 2, 2, so a long
            // wait keeps the bar at its last level.
            stopIndex = std::min(stopIndex + 1, loadingStopPoint.size() - 1);
        }
        co_await engine::WaitForSeconds(loadingMoveTiime);
        co_await engine::WaitForSeconds(engine::Random::Range(loadingStopPointWaitTine.x, loadingStopPointWaitTine.y));
    }
    if (loadingFillImage) engine::ui::DOFillAmount(loadingFillImage.Get(), 1.0f, loadingMoveTiime);
    // Gives the final fill its full time before the curtain or the scene switch.
    co_await engine::WaitForSeconds(loadingMoveTiime);

    if (fadeAnim) {
        // The callback holds a Ref and tests it, so it does nothing if the curtain closes after
        // this controller is gone.
        engine::Ref<LoadingSceneController> self(this);
        fadeAnim->Show([self] {
            if (self) self->curtainClosed_ = true;
        });
        co_await engine::WaitUntil([this] { return curtainClosed_; });
    }
    sceneLoading->allowSceneActivation = true;
}

engine::Routine LoadingSceneController::LoadingLabel() {
    int dots = 1;
    while (true) {
        if (loadingText) {
            if (dots == 1) loadingText->text = kLoadingWord;
            std::string label = kLoadingWord;
            for (int i = 0; i < dots; ++i) label += ". ";
            engine::ui::DOText(loadingText.Get(), label, 0.2f, true);
        }
        co_await engine::WaitForSeconds(0.5);
        // Cycles 1, 2, 3, 1: three dots give 3 % 3 + 1 = 1.
        dots = dots % 3 + 1;
    }
}
