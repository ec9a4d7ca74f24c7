#include "arena/ArenaResultUI.h"

#include "arena/MythicBattleLevelController.h"
#include "arena/PassiveUI.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/ButtonAnimation.h"
#include "foundation/GameC.h"
#include "foundation/MenuUI.h"
#include "services/NativeAdManger.h"

namespace Harlix::UI {

namespace {

PassiveUI* TrackScreen() {
    MenuUI* menu = MenuUI::Instance();
    return menu ? menu->passiveUI.Get() : nullptr;
}

void ToMergeLevel() {
    if (GameC* game = GameC::Instance()) game->LoadLevel(LevelsController::LevelKeyData::MergeLevel);
}

}  // namespace

void ArenaResultUI::Show() {
    ledOn_ = false;
    BattleEndScreenUI::Show();
    if (!continueButtonInfoPart) return;
    continueButtonInfoPart->onClick.Clear();
    continueButtonInfoPart->onClick.Add(engine::ui::UIBuilder::WhileAlive(this, &ArenaResultUI::HideAndShowArenaBoostUI));
    continueButtonInfoPart->gameObject()->SetActive(false);
    StartRoutine(OfferContinue());
}

engine::Routine ArenaResultUI::OfferContinue() {
    // beside the next button, once the info stage offers it
    co_await engine::WaitUntil([this] { return !nextPartButton || nextPartButton->gameObject()->activeSelf(); });
    ButtonAnimation::Show(continueButtonInfoPart.Get());
}

void ArenaResultUI::HideAndShowArenaBoostUI() {
    // a second tap, or the other button, while the screen fades would open the track twice
    if (ledOn_) return;
    ledOn_ = true;
    for (const auto& button : {nextPartButton, continueButtonInfoPart})
        if (button) button->interactable = false;
    LeadOn();
}

int ArenaWinUI::ResultPoints() { return MythicBattleLevelController::OpponentReward(); }

void ArenaWinUI::LeadOn() {
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->OpenPlaqueAd("extra_win", nullptr, true);
    Hide();
    PassiveUI* track = TrackScreen();
    if (!track) {
        ToMergeLevel();
        return;
    }
    const int points = ResultPoints();
    track->SetRewardText(points);
    track->ShowWonPoints(points);
}

void ArenaLoseUI::LeadOn() {
    Hide();
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->OpenPlaqueAd("extra_win", nullptr, true);
    PassiveUI* track = TrackScreen();
    if (track && track->CheckDrawState()) {
        track->SetRewardText(0);
        track->Show(0);
    } else {
        ToMergeLevel();
    }
}

}  // namespace Harlix::UI
