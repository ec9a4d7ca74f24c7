/*
 * Shows a fighter's portrait by photographing its model. Setup colours the frame and the badge at
 * once and hides the image, then starts Photograph, which poses the model before a camera of its
 * own, waits briefly, clears the camera away and reveals the picture.
 */
#include "arena/ArenaSelectCharacterPart.h"

#include <memory>

#include "battle/CharacterUIPrefab.h"
#include "battle/ElementIcon.h"
#include "battle/ModelPortrait.h"
#include "characters/Animations.h"
#include "characters/MergeCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace Raids {

namespace {

// photographs taken so far; 64 places are more than a panel ever takes at once
int photographs = 0;
constexpr int kPlaces = 64;

}  // namespace

glm::vec3 ArenaSelectCharacterPart::CameraPlace(int n) {
    // Places lie 999 units apart along x and repeat after 64: number 0 gives -999, number 63 gives
    // -63936, and number 64 is back at -999.
    return {-999.0f * static_cast<float>(n % kPlaces + 1), 999.0f, -999.0f};
}

void ArenaSelectCharacterPart::Setup(const BattleCharacterData& record) {
    if (rarityFrame) rarityFrame->color = CharacterUIPrefab::RarityColor(record);
    if (characterImage) characterImage->gameObject()->SetActive(false);
    const ElementData::ElementType element = record.mainType ? record.mainType->element : ElementData::ElementType::None;
    if (elementImage) {
        elementImage->sprite = ElementIcon(element);
        elementImage->gameObject()->SetActive(element != ElementData::ElementType::None);
    }
    StartRoutine(Photograph(record));
}

// The record comes by value because the routine may run on after the caller's reference has ended.
engine::Routine ArenaSelectCharacterPart::Photograph(BattleCharacterData record) {
    // Each photograph takes the next number, so cards filled together do not catch one another's
    // models.
    engine::Camera* camera = ModelPortrait::MakeCamera(transform(), CameraPlace(photographs++));
    engine::GameObject* model = ModelPortrait::PlaceModel(camera, characterPrefab, cameraSpawnOffset);
    if (auto* character = model ? model->GetComponent<MergeCharacter>() : nullptr) {
        character->Setup(std::make_shared<MergeCharacterData>(record));
        character->SetAnimations(Animations::Photo, 0.0f);
    }
    std::shared_ptr<engine::RenderTexture> texture = ModelPortrait::Aim(camera);
    engine::Ref<engine::GameObject> cameraObject = camera->gameObject();
    // Gives the camera time to render into the texture before it is released.
    co_await engine::WaitForSeconds(0.1);
    ModelPortrait::Release(camera);
    engine::Destroy(cameraObject.Get());
    // The image may have gone during the wait. The test comes after the clean-up, so the camera is
    // removed either way.
    if (!characterImage) co_return;
    characterImage->texture = std::move(texture);
    characterImage->gameObject()->SetActive(true);
}

}  // namespace Raids
