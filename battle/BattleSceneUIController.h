#pragma once
#include <string>

#include "battle/UltimateUI.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/MonoSingleton.h"

class CharacterChoiceUIController;

// The battle level's HUD: the fight, back and random buttons of the army choice, the opponent
// search (a spinning column of nicknames), the army's caption and the ultimate bar. Its buttons only
// announce; the choice screen and the battle controller act. The arena's HUD is this one with
// its differences in the fields below.
class BattleSceneUIController : public MonoSingleton<BattleSceneUIController> {
public:
    engine::Ref<engine::ui::Button> startBattleButton;
    engine::Ref<engine::ui::Button> backButton;
    engine::Ref<engine::ui::Button> randomButton;
    engine::Ref<CharacterChoiceUIController> characterChoiceUIController;
    engine::Ref<UltimateUI> ultimateUI;
    engine::Ref<engine::ui::Text> playerPowerText, playerNicknameText, enemyPowerText;
    engine::Prefab nicknamePrefab;  // one row: a Text
    engine::Ref<engine::ui::RectTransform> nicknamePrefabParrent;
    std::string nicknameList;  // one nickname a line
    engine::Event<> OnFightButtonClickEvent;
    engine::Event<> OnBackButtonClickEvent;
    int randomCount = 0;

    // the ordinary battle's differences from the arena's
    std::string findPlayerCaption = "你的队伍";
    bool isRandomAdvertised = true;  // every second random press asks for "activity_fail"

    // The opponent search: labels cleared, the nickname column spins for 3 s, the caption types in.
    void ShowFindPlayer();
    void EnableStartBattleButton();
    void DisableStartBattleButton();
    void OnStartbattleButtonClick();
    void OnBackButtonClick();
    void OnRandomButtonClick();

    static constexpr int kNicknameRows = 20;
    static constexpr float kSearchTime = 3.0f;

protected:
    void Start() override;

private:
    engine::Routine FindPlayer();
};
