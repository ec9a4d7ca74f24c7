#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "foundation/MonoSingleton.h"

class BattleCharacterController;

// Durations and an ease of the camera's moves, as the editor sets them.
struct CustomTweenParameters {
    glm::vec3 _targetVector{0.0f};
    float _targetFloat = 0.0f;
    glm::vec2 ToBackDuration{0.5f, 0.5f};  // two durations in seconds
    engine::AnimationCurve Curva;          // the ease; without keys, a smooth out-ease
};

// The camera rig of the battle levels: a parent that follows the armies, with the camera as its
// child that moves to the army choice's pose, zooms onto an ultimate's attacker under a dark fog and
// comes back.
class BattleCameraController : public MonoSingleton<BattleCameraController> {
public:
    using Army = std::vector<engine::Ref<BattleCharacterController>>;

    CustomTweenParameters movingToTarget;
    CustomTweenParameters rotationToTarget;
    float fovChangeTime = 0.4f;
    float cameraCritZoom = 12.0f;
    CustomTweenParameters backMoveAndMove;
    engine::Ref<engine::MeshRenderer> fogPlane;
    glm::vec3 startRunOffset{0.0f};

    // start poses, read when the rig is made
    glm::vec3 startPos{0.0f};
    glm::quat startRot{1, 0, 0, 0};
    glm::vec3 cameraStartLocalPos{0.0f};
    glm::quat cameraStartLocalRot{1, 0, 0, 0};
    float cameraStartFOV = 60.0f;
    engine::Ref<engine::Camera> cam;
    std::shared_ptr<engine::Material> fogMaterial;
    std::vector<std::shared_ptr<engine::Material>> fogWorkMaterial;

    // Follows one army (the lists are the battle's live armies and must outlive the follow).
    void AutoCenterLook(const Army& list);
    void AutoCenterLook(const Army& player, const Army& enemy);
    // Moves the camera onto the pose of a scene transform; -1: the editor's durations.
    void CameraMoveTo(engine::Transform* target, float time);
    void MoveBack(float time);
    void MoveParrentBack(float time);
    void MoveCameraBack(float time);
    void EnableFog(BattleCharacterController* attacking);
    void DisableFog(BattleCharacterController* attacking);

    // The centre of the living units of both lists; false (and nothing written) when there is none.
    static bool ArmyCentre(const Army* player, const Army* enemy, glm::vec3& centre);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Follow(const Army* player, const Army* enemy, glm::vec3 offset);
    void RaiseRenderQueue(BattleCharacterController* attacking, int by);
    engine::Tween follow_;
    engine::Ref<engine::Camera> hiddenCamera_;  // the main scene's camera, off while the battle's shows
};
