/*
 * Stages the screen after an arena battle and leads on from it. Show starts InfoStage, which fills
 * both rows, counts the points up and then brings in the buttons. Either button runs
 * HideAndShowArenaBoostUI, which lets one tap through per Show and calls LeadOn. The win and loss
 * screens differ in their points, their sounds and haptics, and where LeadOn goes.
 */
#include "arena/ArenaResultUI.h"

#include "arena/MythicBattleLevelController.h"
#include "arena/PassiveUI.h"
#include "battle/Taptic.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UITweens.h"
#include "foundation/ButtonAnimation.h"
#include "foundation/CountUpText.h"
#include "foundation/GameC.h"
#include "foundation/MenuUI.h"
#include "foundation/SoundController.h"
#include "services/NativeAdManger.h"

namespace Harlix::UI {

namespace {

// Null stands both for a missing menu and for a menu without a track; the callers then load the
// merge level instead.
PassiveUI* TrackScreen() {
    MenuUI* menu = MenuUI::Instance();
    return menu ? menu->passiveUI.Get() : nullptr;
}

void LoadMergeLevel() {
    if (GameC* game = GameC::Instance()) game->LoadLevel(LevelsController::LevelKeyData::MergeLevel);
}

}  // namespace

void ArenaResultUI::Start() {
    // the base binds its own continue; this screen's buttons all lead on
    BaseUIBehaviour::Start();
    for (const auto& button : {nextPartButton, continueButtonInfoPart})
        if (button) button->onClick.Add(engine::ui::UIBuilder::WhileAlive(this, &ArenaResultUI::HideAndShowArenaBoostUI));
}

void ArenaResultUI::SetData(const Army& player, const Cards& cards, const Army& enemy, const Portraits& portraits) {
    BattleEndScreenUI::SetData(player, cards, enemy, portraits);
    playerArmyTexture.clear();
    // A missing card still adds a null entry, which keeps each portrait at the index of its
    // fighter for FillRow.
    for (const auto& card : cards) playerArmyTexture.push_back(card ? card->texture : nullptr);
}

void ArenaResultUI::Show() {
    leaving_ = false;
    BaseEndScreenUI::Show();
    // Hidden and shrunk to nothing here, the buttons come back at the end of InfoStage, so the
    // player cannot leave before the points are counted.
    for (const auto& button : {nextPartButton, continueButtonInfoPart})
        if (button) {
            button->gameObject()->SetActive(false);
            button->transform()->SetLocalScale(glm::vec3(0.0f));
        }
    // An InfoStage still running from an earlier Show would count the points and bring in the
    // buttons a second time.
    StopAllRoutines();
    StartRoutine(InfoStage());
}

void ArenaResultUI::Hide() {
    BaseEndScreenUI::Hide();
    if (firstPart) firstPart->gameObject()->SetActive(false);
}

void ArenaResultUI::FillRow(engine::ui::RectTransform* row, const Army& army, const Portraits& portraits) {
    if (!row) return;
    // Old portraits are cleared through a copy of the child list, because destroying them may
    // change the original.
    for (engine::Transform* old : std::vector<engine::Transform*>(row->children())) engine::Destroy(old->gameObject());
    for (std::size_t i = 0; i < army.size(); ++i) {
        engine::GameObject* go = engine::Instantiate(charaterUiPrefab, row);
        if (!go) continue;
        go->SetName("portrait:" + std::to_string(i));
        if (auto* image = go->GetComponentInChildren<engine::ui::RawImage>())
            image->texture = i < portraits.size() ? portraits[i] : nullptr;
        const BattleCharacterController* unit = army[i].Get();
        // A fighter that is gone or has no record leaves the frame in the prefab's colour.
        if (auto* frame = go->GetComponent<engine::ui::Image>(); frame && unit && unit->battleData)
            frame->color = CharacterUIPrefab::RarityColor(*unit->battleData);
    }
}

// The panel fades in and shrinks from ten times its size during the first half second. The VS mark
// then punches while the points count for one second, so the buttons arrive about 1.5 seconds
// after the start.
engine::Routine ArenaResultUI::InfoStage() {
    FillRow(playerArmyParrent.Get(), playerArmy, playerArmyTexture);
    FillRow(enemyArmyParrent.Get(), enemyArmy, enemyArmyTexture);
    if (firstPart) {
        firstPart->gameObject()->SetActive(true);
        firstPart->alpha = 0.0f;
        engine::ui::DOFade(firstPart.Get(), 1.0f, 0.5f);
        firstPart->transform()->SetLocalScale(glm::vec3(10.0f));
        engine::DOScale(firstPart->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
    }
    if (arenaPointsText) arenaPointsText->text = "+0";
    co_await engine::WaitForSeconds(0.5);
    if (vsSprite) engine::DOPunchScale(vsSprite.Get(), glm::vec3(0.3f), 0.4f, 8, 1.0f);
    // The count runs as a routine of its own, and the wait below matches its one second. A reward
    // of 25 ends as "+25"; a loss counts from 0 to 0 and stays at "+0".
    StartRoutine(CountUpText(arenaPointsText, 0, Points(), "+{0}", 1.0f));
    co_await engine::WaitForSeconds(1.0);
    ButtonAnimation::Show(continueButtonInfoPart.Get());
    ButtonAnimation::Show(nextPartButton.Get());
}

void ArenaResultUI::HideAndShowArenaBoostUI() {
    // a second tap while the screen fades would open the track twice
    if (leaving_) return;
    leaving_ = true;
    for (const auto& button : {nextPartButton, continueButtonInfoPart})
        if (button) button->interactable = false;
    LeadOn();
}

void ArenaWinUI::Show() {
    ArenaResultUI::Show();
    Taptic::Play(Taptic::Kind::Success);
    if (SoundController* sound = SoundController::Instance()) {
        // The battle's ambient sounds stop first; in the reverse order this call would silence the
        // win theme as well.
        sound->StopAllAmbiantSound();
        sound->PlayAmbiantSound(SoundController::SoundKey::WinUIAmbiant);
    }
}

int ArenaWinUI::Points() const { return MythicBattleLevelController::OpponentReward(); }

void ArenaWinUI::LeadOn() {
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->OpenPlaqueAd("extra_win", nullptr, true);
    Hide();
    PassiveUI* track = TrackScreen();
    if (!track) {
        LoadMergeLevel();
        return;
    }
    // One value feeds both calls, so the text and the growth of the track agree.
    const int points = Points();
    track->SetRewardText(points);
    track->ShowWonPoints(points);
}

void ArenaLoseUI::Show() {
    ArenaResultUI::Show();
    Taptic::Play(Taptic::Kind::Failure);
}

void ArenaLoseUI::LeadOn() {
    Hide();
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->OpenPlaqueAd("extra_win", nullptr, true);
    PassiveUI* track = TrackScreen();
    // The track opens after a loss just when CheckDrawState reports something to draw, and with 0
    // points it gains nothing. Otherwise, or without a track, the merge level loads.
    if (track && track->CheckDrawState()) {
        track->SetRewardText(0);
        track->Show(0);
    } else {
        LoadMergeLevel();
    }
}

}  // namespace Harlix::UI
