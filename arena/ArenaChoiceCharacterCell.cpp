/*
 * Fills and empties one portrait slot, fading the picture over half a second. Setup and
 * ClearCharacter can follow each other before a fade has ended, so each stops the running one
 * before it starts its own.
 */
#include "arena/ArenaChoiceCharacterCell.h"

#include "battle/CharacterUIPrefab.h"
#include "battle/ElementIcon.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UITweens.h"
#include "foundation/DataHolder.h"

namespace {

engine::Color CommonColor() {
    const DataHolder* holder = DataHolder::Instance();
    // A middle grey stands in when there is no data holder; the alpha is forced to full in both
    // cases.
    engine::Color color = holder ? holder->rarityData.GetRarity(RarityData::RarityEnum::Common).color : engine::Color(0.7f, 0.7f, 0.7f, 1.0f);
    color.a = 1.0f;
    return color;
}

}  // namespace

void ArenaChoiceCharacterCell::Setup(const BattleCharacterData& record, std::shared_ptr<engine::RenderTexture> texture) {
    if (rarityFrame) rarityFrame->color = CharacterUIPrefab::RarityColor(record);
    // A fighter without a main type counts as having no element, which hides the badge.
    const ElementData::ElementType element = record.mainType ? record.mainType->element : ElementData::ElementType::None;
    if (elementImage) elementImage->sprite = ElementIcon(element);
    if (elementParrent) elementParrent->SetActive(element != ElementData::ElementType::None);
    if (!characterImage) return;
    characterImage->texture = std::move(texture);
    characterImage->gameObject()->SetActive(true);
    // A fade-out left running by ClearCharacter would otherwise switch the new portrait off when
    // it completes.
    engine::DOKill(characterImage.Get());
    engine::ui::DOFade(characterImage.Get(), 1.0f, 0.5f);
}

void ArenaChoiceCharacterCell::ClearCharacter() {
    if (elementParrent) elementParrent->SetActive(false);
    if (rarityFrame) rarityFrame->color = CommonColor();
    if (!characterImage) return;
    engine::DOKill(characterImage.Get());
    // The callback runs half a second later, when the image may be gone, so it holds a Ref it can
    // test.
    engine::Ref<engine::ui::RawImage> portrait = characterImage;
    engine::ui::DOFade(characterImage.Get(), 0.0f, 0.5f).OnComplete([portrait] {
        if (portrait) portrait->gameObject()->SetActive(false);
    });
}
