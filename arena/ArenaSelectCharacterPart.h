#pragma once
#include <glm/vec3.hpp>

#include "characters/BattleCharacterData.h"
#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class Image;
class RawImage;
}  // namespace engine::ui

namespace Raids {

// One enemy's portrait on an opponent card: a photograph of its model, framed in its rarity's
// colour, with its element's icon. The card owns the photograph's texture through it.
class ArenaSelectCharacterPart : public engine::Component {
public:
    engine::Prefab characterPrefab;  // a MergeCharacter model
    engine::Ref<engine::ui::RawImage> characterImage;
    engine::Ref<engine::ui::Image> elementImage;
    engine::Ref<engine::ui::Image> rarityFrame;
    glm::vec3 cameraSpawnOffset{0.0f, -0.75f, 2.7f};

    void Setup(const BattleCharacterData& record);

    // Where the n-th photograph is taken: a place of its own, off the diagonal where the choice
    // screens' and the reward stage's cameras stand, so no camera sees another's model.
    static glm::vec3 CameraPlace(int n);

private:
    engine::Routine Photograph(BattleCharacterData record);
};

}  // namespace Raids
