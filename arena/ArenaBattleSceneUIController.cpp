/*
 * Blanks both nickname labels when the level starts and types the names in later, once
 * ShowNickname brings the opponent's.
 */
#include "arena/ArenaBattleSceneUIController.h"

#include "engine/ui/UITweens.h"
#include "foundation/SaveLoadSystem.h"

void ArenaBattleSceneUIController::Start() {
    BattleSceneUIController::Start();
    if (SLS::Ready()) findPlayerCaption = SLS::Data().ValuesData.playerNickName.Value();
    for (const auto& label : {playerNicknameText, enemyNicknameText})
        if (label) label->text.clear();
}

void ArenaBattleSceneUIController::ShowNickname(const std::string& nickname) {
    if (enemyNicknameText) engine::ui::DOText(enemyNicknameText.Get(), nickname, 0.5f, true);
    // While the save is not ready the player's label stays as it was, and the opponent's name is
    // still typed.
    if (playerNicknameText && SLS::Ready())
        engine::ui::DOText(playerNicknameText.Get(), SLS::Data().ValuesData.playerNickName.Value(), 0.5f, true);
}
