#include "edition/HongbaoUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TransformTweens.h"
#include "services/GlobalDate.h"
#include "services/NativeAdManger.h"

namespace HongbaoStarter {

namespace {
constexpr float kPopTime = 0.35f;
}

void HongbaoUI::Show(Handler handler) {
    handlerBack = std::move(handler);
    gameObject()->SetActive(true);
    if (panel) {
        engine::DOKill(panel.Get());
        panel->SetLocalScale(glm::vec3(0.0f));
        engine::DOScale(panel.Get(), 1.0f, kPopTime).SetEase(engine::Ease::OutBack).SetUpdate(true);
    }
}

void HongbaoUI::Hide(bool invokeHandlerBack) {
    gameObject()->SetActive(false);
    Handler handler = std::move(handlerBack);
    handlerBack = nullptr;
    if (invokeHandlerBack && handler) handler();
}

void HongbaoUI::CloseAdvertisements() {
    if (!NativeAdManger::IsInstantiated()) return;
    NativeAdManger* ads = NativeAdManger::Instance();
    ads->ClosePushView();
    ads->CloseNativeAd();
    ads->CloseBanner();
}

void HongbaoUI::ReopenAdvertisementsInMenu() {
    if (GlobalDate::gameState != GlobalDate::GameState::MENU || !NativeAdManger::IsInstantiated()) return;
    NativeAdManger* ads = NativeAdManger::Instance();
    ads->OpenPushView();
    ads->OpenBanner();
}

}  // namespace HongbaoStarter
