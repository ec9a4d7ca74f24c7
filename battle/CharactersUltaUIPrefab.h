#pragma once
#include <memory>

#include "battle/BattleCharacterController.h"
#include "engine/core/Event.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

// One button of the ultimate bar: the unit's portrait greys less as the charge grows; charged, it
// rises, glows and shakes; a tap fires the ultimate and starts charging again.
class CharactersUltaUIPrefab : public engine::Component {
public:
    static constexpr float kChargeStep = 0.05f;

    engine::Ref<engine::ui::RawImage> characterImage;
    engine::Ref<engine::ui::Button> clickButton;
    engine::Ref<engine::GameObject> blockImage;
    engine::Ref<engine::GameObject> deathSkull;
    engine::Ref<engine::ui::Image> lightImage;
    engine::Ref<engine::ui::Text> readyText;
    engine::Ref<engine::ui::Image> rarityFrame;        // tinted with the rarity's colour
    engine::Ref<engine::ui::Image> grayFill;           // over the frame, shrinking as the charge grows
    engine::Ref<engine::ui::Image> elementBackground;  // tinted with the rarity's colour
    engine::Ref<engine::ui::Image> elementImage;
    engine::Ref<engine::ui::Image> rawImageEffect;  // the grey veil over the portrait
    float upValueOnFull = 40.0f;
    bool isDeath = false;
    engine::Ref<BattleCharacterController> controller;
    float startUltaCd = 0.0f;
    float curUltaCd = 0.0f;
    glm::vec3 startPos{0.0f}, fullPos{0.0f};
    engine::Event<BattleCharacterController*> OnClickEvent;

    void Setup(BattleCharacterController* controller, std::shared_ptr<engine::RenderTexture> texture);
    // Fires when charged, the unit lives and no ultimate runs; the charge resets only then.
    void OnClick();
    void Block();
    void UnBlock();
    void ShowUltaEffect();
    void HideUltaEffect();
    bool IsCharged() const { return startUltaCd > 0.0f && curUltaCd >= startUltaCd; }

private:
    engine::Routine Charge();
    engine::Routine Display();
    engine::Routine Glow();
    engine::Routine RememberPositions();
    std::shared_ptr<engine::RenderTexture> texture_;
};
