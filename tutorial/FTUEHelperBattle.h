#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine::ui {
class Button;
}

// The battle scene's tutorial locator: the first card of the army choice, the fight button and
// the first ultimate card.
class FTUEHelperBattle : public engine::Component {
public:
    // editor: the battle scene's start button
    engine::Ref<engine::ui::Button> toFightButton;

    engine::Transform* GetFirstSelectArmyButton() const;
    engine::Transform* GetToFightButton() const;
    engine::Transform* GetUltimateButton() const;
};
