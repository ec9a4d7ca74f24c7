/*
 * Fills one fighter's portrait in a single call: the picture and skull come first because they
 * need no battle data, then the tints and the element icon, which do.
 */
#include "progression/WinUICharacterUIPrefab.h"

#include "battle/CharacterUIPrefab.h"
#include "battle/ElementIcon.h"
#include "engine/core/GameObject.h"

void WinUICharacterUIPrefab::Setup(BattleCharacterController* unit, std::shared_ptr<engine::RenderTexture> texture, bool isDeath) {
    controller = unit;
    if (characterImage) characterImage->texture = std::move(texture);
    if (deathSkull) deathSkull->SetActive(isDeath);
    const BattleCharacterData* data = unit && unit->battleData ? unit->battleData.get() : nullptr;
    if (!data) return;
    for (const auto& frame : {rarityFrame, elementBackground})
        if (frame) frame->color = CharacterUIPrefab::RarityColor(*data);
    // A fighter without a main type leaves the image with whatever sprite it had.
    if (elementImage && data->mainType) elementImage->sprite = ElementIcon(data->mainType->element);
}
