/*
 * Turns battle scene objects into transforms for the tutorial to point at. The army card and the
 * ultimate card are searched for at each call, while the fight button comes from the editor field.
 * Null means the target is not there at the moment.
 */
#include "tutorial/FTUEHelperBattle.h"

#include "battle/CharacterChoiceUIController.h"
#include "battle/CharacterUIPrefab.h"
#include "battle/CharactersUltaUIPrefab.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

engine::Transform* FTUEHelperBattle::GetFirstSelectArmyButton() const {
    auto* choice = engine::FindObjectOfType<CharacterChoiceUIController>();
    // The list is checked before front(), which is undefined on an empty vector.
    if (!choice || choice->playerChoiceCharacters.empty()) return nullptr;
    CharacterUIPrefab* card = choice->playerChoiceCharacters.front().Get();
    return card ? card->transform() : nullptr;
}

engine::Transform* FTUEHelperBattle::GetToFightButton() const { return toFightButton ? toFightButton.Get()->transform() : nullptr; }

engine::Transform* FTUEHelperBattle::GetUltimateButton() const {
    auto* card = engine::FindObjectOfType<CharactersUltaUIPrefab>();
    return card && card->clickButton ? card->clickButton.Get()->transform() : nullptr;
}
