/*
 * Fills a choice card from a battle record and a portrait texture, and handles its blocked states
 * and taps. Setup ties the record to the images and routes button clicks to OnButtonClick, which
 * raises OnClick with the card itself. The block flags are only stored here: a tap is reported
 * without consulting them, so listeners must check them.
 */
#include "battle/CharacterUIPrefab.h"

#include "battle/ElementIcon.h"
#include "characters/ILocalizedTexts.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/SoundController.h"

engine::Color CharacterUIPrefab::RarityColor(const BattleCharacterData& record) {
    // Works on a copy with full alpha; Block then lowers the alpha of its own copy for the veil.
    engine::Color color = record.rarity.color;
    color.a = 1.0f;
    return color;
}

void CharacterUIPrefab::Setup(std::shared_ptr<engine::RenderTexture> renderTexture, std::shared_ptr<BattleCharacterData> record) {
    texture = std::move(renderTexture);
    data = std::move(record);
    // Must run before the power text is written, since that text reads the record's computed
    // power.
    data->Calculate();
    if (characterImage) {
        characterImage->texture = texture;
        characterImage->gameObject()->SetActive(true);
    }
    if (powerText)
        powerText->text = LocalizedTexts().GetText(powerLocalizationCode) + " " + engine::Format(powerTextFormat, data->power);
    for (const auto& frame : {rarityFrame, elementBackground})
        if (frame) frame->color = RarityColor(*data);
    if (button) {
        engine::Ref<CharacterUIPrefab> self(this);
        button->onClick.Add([self] {
            if (self) self->OnButtonClick();
        });
    }
    if (elementImage) {
        elementImage->sprite = data->mainType ? ElementIcon(data->mainType->element) : nullptr;
        elementImage->gameObject()->SetActive(true);
    }
}

void CharacterUIPrefab::SetupBlackScreen() {
    if (characterImage) characterImage->gameObject()->SetActive(false);
    // A blank card has no record, so it counts as blocked from the start.
    isBlock = true;
    if (blockImage) {
        blockImage->color = engine::Color(0.2f, 0.2f, 0.26f, 0.85f);
        blockImage->gameObject()->SetActive(true);
    }
    if (elementImage) elementImage->gameObject()->SetActive(false);
    if (powerText) powerText->text.clear();
}

void CharacterUIPrefab::Block(bool isOn) {
    if (blockImage) {
        // Without a record there is no rarity to tint by, and the veil keeps its present colour.
        if (data) {
            engine::Color veil = RarityColor(*data);
            veil.a = 0.6f;
            blockImage->color = veil;
        }
        blockImage->gameObject()->SetActive(isOn);
    }
    isBlock = isOn;
}

void CharacterUIPrefab::PermanentBlock() {
    Block(true);
    // Block(false) would lift the veil and isBlock, but not this flag or the disabled button.
    isPermanentBlock = true;
    if (button) button->interactable = false;
    if (permanentBlock) permanentBlock->gameObject()->SetActive(true);
}

void CharacterUIPrefab::Clear() {
    if (characterImage) characterImage->texture.reset();
    data.reset();
    texture.reset();
    baseDataIndex = -1;
}

void CharacterUIPrefab::OnButtonClick() {
    if (SoundController* sound = SoundController::Instance())
        sound->PlaySingleSound(SoundController::SoundKey::OnPrebattleFighterSelected);
    // Finishes a shake still running, so quick taps each start from the resting scale.
    engine::DOComplete(transform());
    engine::DOShakeScale(transform(), 0.3f, glm::vec3(0.2f), 10, 90.0f, true);
    OnClick(this);
}
