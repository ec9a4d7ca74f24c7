#pragma once
#include <string>
#include <vector>

#include "arena/RaidData.h"
#include "engine/core/Engine.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Raids {

// One opponent card of the arena panel: the army's power, the reward and a nickname; tapping it
// picks the opponent.
class ArenaChoiceCell : public engine::Component {
public:
    engine::Ref<engine::ui::Text> powerText;
    engine::Ref<engine::ui::Text> nicknameText;
    engine::Ref<engine::ui::Text> rewardText;
    std::string rewardTextFormat = "+{0}";  // {0} = points
    engine::Ref<engine::ui::Button> selectRaidButton;
    engine::Ref<engine::Transform> charactersParrent;
    engine::Prefab characterCellPrefab;  // one portrait (ArenaSelectCharacterPart)
    RaidData raidData;
    int allPower = 0;  // the last computed power sum

    // Takes the army and its reward, lengthens the opponents' ultimate cooldown and fills the texts.
    void Setup(const std::vector<BattleCharacterData>& army, int reward);
    // Recomputes every record and sums their powers.
    static int CalculatePower(std::vector<BattleCharacterData>& army);
    // The power shown, and a drawn nickname and flag.
    void SetupData();
    // Hands a copy of the opponent to the holder, which loads the arena battle.
    void SelectCell();

protected:
    void Start() override;
};

}  // namespace Raids
