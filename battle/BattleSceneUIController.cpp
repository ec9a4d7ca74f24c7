/*
 * Connects the HUD's three buttons to handlers that pass the presses on to the choice screen and
 * the battle controller. A fight press raises its event first, and the choice screen's listener
 * hands both armies to the battle there, so that StartBattle can follow directly after it.
 * ShowFindPlayer is called when the choice screen prepares its stage; it runs the nickname column
 * as a routine beside the caption being typed.
 */
#include "battle/BattleSceneUIController.h"

#include "battle/BattleLevelController.h"
#include "battle/CharacterChoiceUIController.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "foundation/ButtonAnimation.h"
#include "foundation/SoundController.h"
#include "services/NativeAdManger.h"

void BattleSceneUIController::Start() {
    if (startBattleButton) {
        // The fight button stays hidden at zero scale until EnableStartBattleButton shows it,
        // which the choice screen asks for once the army is full and the enemy is found.
        startBattleButton->interactable = false;
        startBattleButton->gameObject()->SetActive(false);
        startBattleButton->transform()->SetLocalScale(glm::vec3(0.0f));
    }
    engine::Ref<BattleSceneUIController> self(this);
    // Binds a handler behind a weak reference, so that a click arriving after the HUD is gone does
    // nothing.
    const auto on = [self](void (BattleSceneUIController::*handler)()) {
        return [self, handler] {
            if (self) (self.Get()->*handler)();
        };
    };
    if (startBattleButton) startBattleButton->onClick.Add(on(&BattleSceneUIController::OnStartbattleButtonClick));
    if (backButton) backButton->onClick.Add(on(&BattleSceneUIController::OnBackButtonClick));
    if (randomButton) randomButton->onClick.Add(on(&BattleSceneUIController::OnRandomButtonClick));
    for (const auto& button : {backButton, randomButton}) {
        if (!button) continue;
        button->interactable = false;
        ButtonAnimation::Show(button.Get());
    }
}

void BattleSceneUIController::EnableStartBattleButton() { ButtonAnimation::Show(startBattleButton.Get()); }

void BattleSceneUIController::DisableStartBattleButton() { ButtonAnimation::Hide(startBattleButton.Get()); }

void BattleSceneUIController::OnStartbattleButtonClick() {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySingleSound(SoundController::SoundKey::OnFightButtonClick);
    OnFightButtonClickEvent();
    if (BattleLevelController* battle = BattleLevelController::Instance()) battle->StartBattle();
    if (startBattleButton) {
        startBattleButton->interactable = false;
        startBattleButton->gameObject()->SetActive(false);
    }
    ButtonAnimation::Hide(backButton.Get());
    ButtonAnimation::Hide(randomButton.Get());
}

void BattleSceneUIController::OnBackButtonClick() {
    OnBackButtonClickEvent();
    ButtonAnimation::Hide(backButton.Get());
    ButtonAnimation::Hide(randomButton.Get());
}

void BattleSceneUIController::OnRandomButtonClick() {
    ++randomCount;
    // randomCount has already risen here, so presses 2, 4 and 6 ask for the ad and press 1 does
    // not; the request for a new army goes out either way.
    if (isRandomAdvertised && randomCount % 2 == 0)
        if (NativeAdManger* ads = NativeAdManger::Instance()) ads->OpenPlaqueAd("activity_fail", nullptr, true);
    if (characterChoiceUIController) characterChoiceUIController->GenerateRandomArmy();
}

void BattleSceneUIController::ShowFindPlayer() {
    for (const auto& label : {playerPowerText, playerNicknameText, enemyPowerText})
        if (label) label->text.clear();
    StartRoutine(FindPlayer());
    if (playerNicknameText) engine::ui::DOText(playerNicknameText.Get(), findPlayerCaption, 0.5f, true);
}

engine::Routine BattleSceneUIController::FindPlayer() {
    engine::ui::RectTransform* column = nicknamePrefabParrent.Get();
    if (!column) co_return;
    // Walks a copy of the child list, since destroying rows may change the original under the
    // loop.
    for (engine::Transform* row : std::vector<engine::Transform*>(column->children())) engine::Destroy(row->gameObject());
    const std::vector<std::string> names = engine::ReadLines(nicknameList);
    for (int i = 0; i < kNicknameRows; ++i) {
        engine::GameObject* row = engine::Instantiate(nicknamePrefab, column);
        if (auto* label = row ? row->GetComponentInChildren<engine::ui::Text>() : nullptr) label->text = engine::Random::Pick(names);
    }
    co_await engine::NextFrame();
    engine::DOLocalMoveY(column, 9999.0f, 0.1f);
    engine::DOLocalMoveY(column, 0.0f, kSearchTime).SetEase(engine::Ease::OutBack, 0.2f);
    co_await engine::WaitForSeconds(kSearchTime);
    const auto rows = std::vector<engine::Transform*>(column->children());
    // Row 0 stays as the nickname found; of the 20 rows made, the other 19 go.
    for (std::size_t i = 1; i < rows.size(); ++i) engine::Destroy(rows[i]->gameObject());
}
