/*
 * Drives the settings panel: it applies the stored switches at start-up, flips them on clicks and
 * opens or closes the panel. Start reads the saved record, sets the pictures to match and passes
 * the values on to the haptics and the SoundController. A click on a switch writes the record
 * first, then updates the picture and the device from the stored value. Opening and closing both
 * go through StartOpenClose, which replaces the running OpenClose routine. The remote sound switch
 * decides whether sound starts on and whether its button is shown.
 */
#include "foundation/SettingsUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/SaveLoadSystem.h"
#include "foundation/SoundController.h"
#include "platform/Platform.h"
#include "services/GlobalDate.h"
#include "services/NativeAdManger.h"
#include "services/RemoteConfigData.h"

namespace Harlix::UI {

namespace {

constexpr float kPopTime = 0.3f;

void SetSoundEnabled(bool enabled) {
    if (SoundController* controller = SoundController::Instance()) controller->SetIsEnableSound(enabled);
}

void SetHapticsEnabled(bool enabled) {
    if (platform::Haptics* haptics = platform::Current().haptics) haptics->SetEnabled(enabled);
}

// sound plays only when the remote switch is exactly 1
bool IsSoundAllowed() { return RemoteConfigData::Instance()->isEnableSound == 1.0f; }

// Does nothing without a publisher SDK, so the page handlers below need no check of their own.
void OpenPage(platform::PublisherSdk::Page page) {
    if (platform::PublisherSdk* sdk = platform::Publisher()) sdk->OpenPage(page);
}

void SetShown(engine::ui::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// The merge scene's push view gives way to the native advertisement while the panel is open.
void SwapAdvertisements(NativeAdManger& ads, bool panelOpen) {
    // Decides only the push view's part: the native advertisement opens and closes with the panel
    // whether or not the merge buttons are loaded.
    const bool mergeButtons = ads.isMergeButtonsLoaded();
    if (panelOpen) {
        if (mergeButtons) ads.ClosePushView();
        ads.OpenNativeAd(0.0f);
    } else {
        if (mergeButtons) ads.OpenPushView();
        ads.CloseNativeAd();
    }
}

}  // namespace

void SettingsUI::Start() {
    SettingsData& settings = SLS::Data().SettingsData;
    const bool soundEnabled = settings.SoundEnabled.Value();
    const bool vibrationEnabled = settings.VibrationEnabled.Value();
    ShowSwitch(sound.Get(), soundEnabled, soundOn, soundOff);
    ShowSwitch(vibration.Get(), vibrationEnabled, vibrationOn, vibrationOff);
    SetHapticsEnabled(vibrationEnabled);
    // The SoundController starts muted, so this call is what makes the game audible. Both
    // conditions must hold: with the remote switch at 0 and the stored setting on, the game starts
    // muted and the stored setting stays as it was.
    SetSoundEnabled(IsSoundAllowed() && soundEnabled);

    platform::PublisherSdk* sdk = platform::Publisher();
    // Without an SDK the entry is hidden as well.
    if (oppoMoreGame) oppoMoreGame->SetActive(sdk && sdk->IsMoreGameAllowed());
    if (oppoQQ) {
        oppoQQ->text = GlobalDate::getCustomConfigXmlByKey("QQ");
        oppoQQ->gameObject()->SetActive(GlobalDate::IsOPPOChannel());
    }
    if (vivoEmail) {
        // Without an SDK the line consists of the label alone.
        vivoEmail->text = "反馈邮箱：" + (sdk ? sdk->ConfigValue("Email") : std::string());
        vivoEmail->gameObject()->SetActive(GlobalDate::gameChannel == GlobalDate::Channel::VIVO);
    }
    // Only ever switches the button on; with another configured value it keeps the state the scene
    // gave it.
    if (marketingBtn && GlobalDate::getCustomConfigXmlByKey("isMarketing") == "1") marketingBtn->SetActive(true);
}

void SettingsUI::ShowSwitch(engine::ui::Image* image, bool on, const std::shared_ptr<engine::ui::Sprite>& onSprite,
                            const std::shared_ptr<engine::ui::Sprite>& offSprite) {
    if (image) image->sprite = on ? onSprite : offSprite;
}

void SettingsUI::OnClickOnSettings() {
    SoundController::PlayOnce(SoundController::SoundKey::OnSettingsButtonClick);
    StartOpenClose(true);
}

void SettingsUI::ShowSettingsButton() { SoundController::PlayOnce(SoundController::SoundKey::OnSettingsButtonClick); }

void SettingsUI::HideSettingsButton() { StartOpenClose(false); }

// Stops the routine of an earlier request before starting the new one, so the latest call decides
// whether the panel ends up open or closed.
void SettingsUI::StartOpenClose(bool open) {
    StopRoutine(openCloseRoutine_);
    openCloseRoutine_ = StartRoutine(OpenClose(open));
}

void SettingsUI::OnSoundClick() {
    // Requested before the switch flips, so the controller's old state decides: when sound is
    // being turned on, the controller is still muted and this click stays silent.
    SoundController::PlayOnce(SoundController::SoundKey::OnButtonInSettingsClick);
    // the stored cell saves its record on change
    StoredValue<bool>& enabled = SLS::Data().SettingsData.SoundEnabled;
    // From here on the stored value is read back instead of being worked out again, so the record,
    // the picture and the controller agree.
    enabled.SetValue(!enabled.Value());
    ShowSwitch(sound.Get(), enabled.Value(), soundOn, soundOff);
    SetSoundEnabled(enabled.Value());
}

void SettingsUI::OnVibrationClick() {
    SoundController::PlayOnce(SoundController::SoundKey::OnButtonInSettingsClick);
    SettingsData& settings = SLS::Data().SettingsData;
    settings.VibrationEnabled.SetValue(!settings.VibrationEnabled.Value());
    ShowSwitch(vibration.Get(), settings.VibrationEnabled.Value(), vibrationOn, vibrationOff);
    SetHapticsEnabled(settings.VibrationEnabled.Value());
    settings.Save();
}

void SettingsUI::OnInfoClick() { SoundController::PlayOnce(SoundController::SoundKey::OnButtonInSettingsClick); }

void SettingsUI::OnPrivacyPolicyClick() { OpenPage(platform::PublisherSdk::Page::PrivacyPolicy); }

void SettingsUI::OnUserAgreementClick() { OpenPage(platform::PublisherSdk::Page::UserAgreement); }

void SettingsUI::OnClickMoreGame() { OpenPage(platform::PublisherSdk::Page::MoreGames); }

engine::Routine SettingsUI::OpenClose(bool open) {
    // The sound button needs the remote switch as well as an open panel; the other buttons follow
    // the panel alone.
    SetShown(soundButton.Get(), open && IsSoundAllowed());
    SetShown(vibrationButton.Get(), open);
    SetShown(userAgreenButton.Get(), open);
    SetShown(privacyPolicyButton.Get(), open);
    if (NativeAdManger* ads = NativeAdManger::Instance()) SwapAdvertisements(*ads, open);
    // Closing ends here, with the content gone at once; only opening is animated.
    if (content) content->SetActive(open);
    // only the look follows: the panel is usable from this frame on
    if (open && panel) {
        // Reopening within the 0.3 s of an earlier pop would leave two tweens writing the same
        // scale, so the old one is killed before the scale restarts from 0. OutBack carries the
        // scale a little past 1 before it settles there.
        engine::DOKill(panel.Get());
        panel->SetLocalScale(glm::vec3(0.0f));
        engine::DOScale(panel.Get(), 1.0f, kPopTime).SetEase(engine::Ease::OutBack).SetUpdate(true);
    }
    // Nothing is awaited; this statement is what makes the function a coroutine, so it cannot
    // simply be dropped.
    co_return;
}

}  // namespace Harlix::UI
