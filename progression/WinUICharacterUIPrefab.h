#pragma once
#include <memory>

#include "battle/BattleCharacterController.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

// A fighter's portrait on the end screens: the picture from the army choice, the rarity frame,
// the element and a skull over the fallen.
class WinUICharacterUIPrefab : public engine::Component {
public:
    engine::Ref<engine::ui::RawImage> characterImage;
    engine::Ref<engine::GameObject> deathSkull;
    engine::Ref<engine::ui::Image> rarityFrame;        // tinted with the rarity's colour
    engine::Ref<engine::ui::Image> elementBackground;  // likewise
    engine::Ref<engine::ui::Image> elementImage;
    engine::Ref<BattleCharacterController> controller;

    void Setup(BattleCharacterController* unit, std::shared_ptr<engine::RenderTexture> texture, bool isDeath);
};
