#pragma once
#include <vector>

#include "battle/BattleCharacterController.h"
#include "battle/CharactersUltaUIPrefab.h"
#include "engine/ui/CanvasGroup.h"

class CharacterUIPrefab;

// The HUD's ultimate bar: one charging button per player unit.
class UltimateUI : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> content;
    engine::Prefab partUIPrefab;  // a CharactersUltaUIPrefab
    engine::Ref<engine::Transform> ultaUIPartParrent;
    bool isBlockOnClick = true;  // a tap shows the lock on every button for 3 s
    std::vector<engine::Ref<CharacterUIPrefab>> selectedCharactersUI;  // the player's chosen cards
    std::vector<engine::Ref<CharactersUltaUIPrefab>> allParts;

    void Setup(const std::vector<engine::Ref<BattleCharacterController>>& characters);
    void SetUIPrefabs(const std::vector<engine::Ref<CharacterUIPrefab>>& uiPrefabs) { selectedCharactersUI = uiPrefabs; }
    void OnClick(BattleCharacterController* character);
    void Hide();
};
