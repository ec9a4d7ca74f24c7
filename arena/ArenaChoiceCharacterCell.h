#pragma once
#include <memory>

#include "characters/BattleCharacterData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"

namespace engine::ui {
class Image;
class RawImage;
}  // namespace engine::ui

// One portrait slot of the arena's army choice: a chosen fighter or an enemy, framed in its
// rarity's colour with its element's badge; an empty slot shows the Common frame.
class ArenaChoiceCharacterCell : public engine::Component {
public:
    engine::Ref<engine::ui::RawImage> characterImage;
    engine::Ref<engine::GameObject> elementParrent;
    engine::Ref<engine::ui::Image> elementImage;
    engine::Ref<engine::ui::Image> rarityFrame;

    void Setup(const BattleCharacterData& record, std::shared_ptr<engine::RenderTexture> texture);
    void ClearCharacter();
};
