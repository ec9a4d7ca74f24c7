#pragma once
#include <string>

#include "battle/BattleSceneUIController.h"

// The arena battle level's HUD: the ordinary one with both armies named (the player's saved
// nickname and the picked opponent's) and a random button that asks for no advertisement.
class ArenaBattleSceneUIController : public BattleSceneUIController {
public:
    engine::Ref<engine::ui::Text> enemyNicknameText;

    ArenaBattleSceneUIController() { isRandomAdvertised = false; }

    // Types both nicknames in, the opponent's on the enemy's side.
    void ShowNickname(const std::string& nickname);

protected:
    void Start() override;
};
