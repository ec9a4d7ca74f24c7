#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "characters/MergeCharacter.h"
#include "characters/MythicCharacterController.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "foundation/CameraShaker.h"
#include "foundation/MonoSingleton.h"
#include "merge/CharactersInventoryController.h"
#include "merge/MythicCharacterInventoryCell.h"
#include "merge/MythicExperience.h"
#include "merge/MythicUpgradeUI.h"
#include "merge/PodiumStage.h"
#include "merge/SelectedObjectHolder.h"
#include "progression/LeagueScreenConteroller.h"

// Mystical characters grow by eating ordinary ones. Opening the mythic tab raises a podium in the
// barrel's place behind a pair of doors; a character picked from the mythic shelf stands on it;
// ordinary characters dropped on it circle along a path of waypoints while the screen previews
// their power as experience. The upgrade button eats them one by one and applies the upgrade:
// the fed characters leave the collection, the Mystical one gains hit points and damage for every
// level and keeps its new experience. Undo gives the fed characters back, back empties the
// podium, the end button closes it.
class MythicalUpgradeController : public MonoSingleton<MythicalUpgradeController> {
public:
    using ParticleList = std::vector<engine::Ref<engine::ParticleSystem>>;

    // editor
    float characterRotateSpeed = 40.0f;
    glm::vec2 characterFlyTime{3.0f, 5.0f};  // seconds of one lap, lowest and highest
    engine::Ref<engine::Transform> characterFlyItemsParrent;
    engine::Ref<engine::Transform> characterFlyItemsUpMovePoint;
    engine::Ref<engine::Transform> characterFlyItemsDownMovePoint;
    float preUpgradeAnimationTime = 0.6f;
    float upgradeAnimationTime = 2.4f;
    CameraShaker::CameraShakePreset onItemEatShake;
    CameraShaker::CameraShakePreset onEndShake;
    // the hatch doors and the podium in the barrel's place
    engine::Ref<PodiumStage> podiumStage;
    engine::Prefab onTapToItemFX;
    engine::Prefab trailFX;
    engine::Ref<engine::ParticleSystem> onUpgradeFX;
    engine::Ref<engine::ParticleSystem> onUpgradeEndFX;
    engine::Ref<engine::ParticleSystem> onUpgradeEnd1FX;
    std::vector<engine::Ref<engine::Transform>> flyItemsMovePoint;
    engine::Prefab characterPrefab;  // a MythicCharacterController template
    engine::Ref<engine::Transform> characterSpawnPos;
    engine::Ref<CharactersInventoryController> charactersInventory;
    // the barrel: it dissolves while the podium stands in its place, and a fed character must be
    // released over its catcher
    engine::Ref<SelectedObjectHolder> selectedObject;
    engine::Ref<engine::BoxCollider> mythicInvRayCatcher;
    engine::Ref<MythicUpgradeUI> mythicUpgradeUI;
    engine::Ref<LeagueScreenConteroller> leagueScreen;

    // run time
    engine::Ref<MythicCharacterController> workCharacter;
    std::shared_ptr<MythicCharacterData> workData;
    std::vector<engine::Ref<MergeCharacter>> selectedItemsToUpgrade;
    std::vector<glm::vec3> movePath;
    engine::Ref<engine::Camera> camera;
    float newCharacterPowerXP = 0.0f;
    engine::RoutineHandle fixHeightRoutine, rotateCharacterRoutine;

    // The doors open, the barrel fades, the podium rises, the doors close; then the callback and the bob.
    void ShowPodium(std::function<void()> callback);
    // The doors open, the podium goes down, the doors close, the barrel comes back if asked; then the callback.
    void HidePodium(std::function<void()> callback, bool isShowBarrel);
    // Puts the cell's character on the podium and enters mythic mode.
    void OnAddMythicCharacterButtonClick(MythicCharacterInventoryCell* cell);
    // A character released from the characters shelf feeds the podium character (mythic mode only).
    void CharactersInventory_OnItemDrop(CharacterInventoryCell* cell, glm::vec3 position, bool isMousePos);
    // The fed characters are eaten and the upgrade applied.
    void StartUpgradeCharacter();
    // Closes the podium and returns to the items tab.
    void FinishUpgradeCharacter();
    // The fed characters go back to the characters shelf.
    void CancelUpgrade();
    // back: the fed characters vanish, then the podium is emptied
    void ClearCharacters();
    void Clear();
    // The podium character flies up and is gone.
    void HideCharacter();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // what the apply needs, read when the run starts: the fed models may be gone by its end
    struct PendingUpgrade {
        std::shared_ptr<MythicCharacterData> character;
        std::vector<std::shared_ptr<MergeCharacterData>> fed;
        MythicExperience experience;
    };

    engine::Routine ShowPodiumRoutine(std::function<void()> callback);
    engine::Routine HidePodiumRoutine(std::function<void()> callback, bool isShowBarrel);
    engine::Routine UpgradeRoutine(PendingUpgrade pending);
    engine::Routine MoveFlyPointRoutine(engine::Ref<engine::Transform> holder);
    engine::Routine FixHeight(engine::Ref<MythicCharacterController> character);
    engine::Routine RotateCharacter(engine::Ref<MythicCharacterController> character);
    void SetCharacter(std::shared_ptr<MythicCharacterData> data);
    void AddUpgradeItem(MergeCharacter* model, std::shared_ptr<MergeCharacterData> record);
    void CheckToShowUpgradeButton();
    void ApplyUpgrade(const PendingUpgrade& pending);
    void CreateFlyPath();
    BarrelEffectsController* BarrelEffects() const { return selectedObject ? selectedObject->BarrelEffects() : nullptr; }
    // every fed model still there shrinks away in the time and is destroyed
    void ShrinkFedCharacters(float time, bool stopTweens);
    bool IsOverBarrel(const glm::vec3& position, bool isMousePos) const;

    MythicExperience experience_;
    std::vector<std::shared_ptr<MergeCharacterData>> selectedRecords_;
    bool running_ = false;
    engine::Event<CharacterInventoryCell*, glm::vec3, bool>::Token dropToken_ = 0;
};
