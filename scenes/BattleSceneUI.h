#pragma once
#include <functional>

namespace engine {
class GameObject;
}
class BattleSceneUIController;
class CharacterChoiceUIController;

// The battle level's screen canvas: the HUD (fight, back and random buttons, captions, the
// opponent search and the ultimate bar) and the army choice panel with its card grid. The choice
// screen's 3D parts (stands, VS sign, camera pose) are set by the battle scene.
struct BattleSceneUI {
    BattleSceneUIController* hud = nullptr;
    CharacterChoiceUIController* choice = nullptr;
};
// The components the HUD and the choice panel carry: the ordinary ones where unset, the arena's
// in the arena battle level.
struct BattleSceneUIKinds {
    std::function<BattleSceneUIController*(engine::GameObject&)> hud;
    std::function<CharacterChoiceUIController*(engine::GameObject&)> choice;
};
BattleSceneUI BuildBattleSceneUI(const BattleSceneUIKinds& kinds = {});
