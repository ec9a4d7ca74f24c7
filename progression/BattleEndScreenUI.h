#pragma once
#include <memory>
#include <vector>

#include "battle/BattleCharacterController.h"
#include "battle/CharacterUIPrefab.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "foundation/BaseEndScreenUI.h"

namespace Harlix::UI {

// The base of the screens a battle ends in: both receive the armies whatever the result.
class BattleEndScreenUI : public BaseEndScreenUI {
public:
    using Army = std::vector<engine::Ref<BattleCharacterController>>;
    using Cards = std::vector<engine::Ref<CharacterUIPrefab>>;
    using Portraits = std::vector<std::shared_ptr<engine::RenderTexture>>;

    Army playerArmy;
    Cards playerCards;
    Army enemyArmy;
    Portraits enemyPortraits;

    // The player's starting units, their chosen cards, the enemy's starting units and portraits.
    virtual void SetData(const Army& player, const Cards& cards, const Army& enemy, const Portraits& portraits) {
        playerArmy = player;
        playerCards = cards;
        enemyArmy = enemy;
        enemyPortraits = portraits;
    }
    void Show() override;
    // Back to the merge level (once: a second tap while the level changes does nothing).
    void Continue();

    engine::Ref<engine::ui::Button> continueButton;

protected:
    void Start() override;
};

}  // namespace Harlix::UI
