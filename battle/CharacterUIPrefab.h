#pragma once
#include <memory>
#include <string>

#include "characters/BattleCharacterData.h"
#include "engine/core/Event.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

// A character card of the army choice screens: portrait, power, rarity frame and element icon. The
// chosen cards travel on to the ultimate bar and the end screens.
class CharacterUIPrefab : public engine::Component {
public:
    engine::Ref<engine::ui::RawImage> characterImage;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> blockImage;      // over a chosen card, in the rarity's colour
    engine::Ref<engine::ui::Image> permanentBlock;  // over a card that can never be chosen
    engine::Ref<engine::ui::Image> elementImage;
    engine::Ref<engine::ui::Image> rarityFrame;        // tinted with the rarity's colour
    engine::Ref<engine::ui::Image> elementBackground;  // likewise
    engine::Ref<engine::ui::Text> powerText;
    std::string powerTextFormat = "{0}";
    std::string powerLocalizationCode = "power";
    std::shared_ptr<BattleCharacterData> data;  // none on a blank card
    std::shared_ptr<engine::RenderTexture> texture;
    int baseDataIndex = -1;  // the stand the character stands on
    bool isBlock = false;
    bool isPermanentBlock = false;  // never chosen (the arena's cards below Epic)
    engine::Event<CharacterUIPrefab*> OnClick;

    const std::shared_ptr<BattleCharacterData>& Data() const { return data; }
    void Setup(std::shared_ptr<engine::RenderTexture> renderTexture, std::shared_ptr<BattleCharacterData> record);
    // A blank filler card: no portrait, no power, never chosen.
    void SetupBlackScreen();
    void Block(bool isOn);
    void PermanentBlock();
    void Clear();
    void OnButtonClick();

    // the colour of a rarity, as the rarity data gives it
    static engine::Color RarityColor(const BattleCharacterData& record);
};
