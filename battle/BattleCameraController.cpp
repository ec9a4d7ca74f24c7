/*
 * Shows the battle through a two-level rig: this object's transform glides after the average
 * position of the armies, while the child camera moves, turns and zooms by itself. Awake records
 * the rig's world pose and the camera's local pose and field of view, and the return methods tween
 * back to those values. The fog calls work as a pair on one attacker, the second undoing the
 * render queue shift of the first.
 */
#include "battle/BattleCameraController.h"

#include "battle/BattleCharacterController.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace {

engine::Tween& Eased(engine::Tween& tween, const engine::AnimationCurve& curve) {
    if (curve.keys.empty())
        tween.SetEase(engine::Ease::OutQuad);
    else
        tween.SetEase(curve);
    return tween;
}

// Exactly -1 asks for the configured duration; any other time, 0 included, is used as given.
float Or(float time, float fallback) { return time == -1.0f ? fallback : time; }

}  // namespace

void BattleCameraController::Awake() {
    MonoSingleton::Awake();
    cam = gameObject()->GetComponentInChildren<engine::Camera>();
    if (cam) {
        cameraStartLocalPos = cam->transform()->localPosition();
        cameraStartLocalRot = cam->transform()->localRotation();
        cameraStartFOV = cam->fieldOfView;
        // the battle is seen through this camera only
        engine::Camera* main = engine::Camera::main();
        // A main camera inside this rig stays enabled; one outside it is switched off and
        // remembered, so that OnDestroy can switch it on again.
        if (main && main != cam.Get() && !main->transform()->IsChildOf(transform())) {
            hiddenCamera_ = main;
            main->SetEnabled(false);
        }
        cam->gameObject()->SetTag("MainCamera");
    }
    startPos = transform()->position();
    startRot = transform()->rotation();
    if (fogPlane) fogMaterial = fogPlane->materials().empty() ? nullptr : fogPlane->materials().front();
}

void BattleCameraController::OnDestroy() {
    if (hiddenCamera_) hiddenCamera_->SetEnabled(true);
}

// Each unit weighs the same, so the larger army pulls the centre: three units at x = 0 and one at
// x = 4 give x = 1. With no units it returns false and leaves centre unset.
bool BattleCameraController::ArmyCentre(const Army* player, const Army* enemy, glm::vec3& centre) {
    glm::vec3 sum(0.0f);
    int count = 0;
    for (const Army* army : {player, enemy}) {
        if (!army) continue;
        for (const auto& unit : *army)
            if (unit) {
                sum += unit->transform()->position();
                ++count;
            }
    }
    if (count == 0) return false;
    centre = sum / static_cast<float>(count);
    return true;
}

void BattleCameraController::AutoCenterLook(const Army& list) {
    // Ends the earlier Follow, so two loops never steer the rig at once. The new one keeps a
    // pointer to the list, which must outlive it.
    StopAllRoutines();
    StartRoutine(Follow(&list, nullptr, startRunOffset));
}

void BattleCameraController::AutoCenterLook(const Army& player, const Army& enemy) {
    StopAllRoutines();
    StartRoutine(Follow(&player, &enemy, glm::vec3(0.0f)));
}

engine::Routine BattleCameraController::Follow(const Army* player, const Army* enemy, glm::vec3 offset) {
    const float duration = movingToTarget.ToBackDuration.x;
    while (true) {
        glm::vec3 centre;
        follow_.Kill();
        // with nobody left to follow the rig keeps its last pose
        if (ArmyCentre(player, enemy, centre))
            follow_ = engine::DOMove(transform(), centre + offset, duration).SetEase(engine::Ease::Linear);
        // Aims again halfway through each glide: with a duration of 0.4 a new tween starts every
        // 0.2 seconds, so the rig keeps up with moving units.
        co_await engine::WaitForSeconds(duration > 0.0f ? duration * 0.5f : 0.0);
    }
}

void BattleCameraController::CameraMoveTo(engine::Transform* target, float time) {
    if (!cam || !target) return;
    engine::Transform* camera = cam->transform();
    engine::Tween move = engine::DOMove(camera, target->position(), Or(time, backMoveAndMove.ToBackDuration.x));
    Eased(move, movingToTarget.Curva);
    engine::Tween turn =
        engine::DORotateQuaternion(camera, target->rotation(), Or(time, rotationToTarget.ToBackDuration.x));
    Eased(turn, rotationToTarget.Curva);
}

void BattleCameraController::MoveBack(float time) {
    MoveParrentBack(time);
    MoveCameraBack(time);
}

void BattleCameraController::MoveParrentBack(float time) {
    const float duration = Or(time, backMoveAndMove.ToBackDuration.y);
    follow_.Kill();
    engine::Tween move = engine::DOMove(transform(), startPos, duration);
    Eased(move, backMoveAndMove.Curva);
    engine::Tween turn = engine::DORotateQuaternion(transform(), startRot, duration);
    Eased(turn, backMoveAndMove.Curva);
}

void BattleCameraController::MoveCameraBack(float time) {
    if (!cam) return;
    const float duration = Or(time, backMoveAndMove.ToBackDuration.y);
    engine::Transform* camera = cam->transform();
    // Local tweens bring the camera back to its place within the rig, even while the rig itself is
    // moving.
    engine::Tween move = engine::DOLocalMove(camera, cameraStartLocalPos, duration);
    Eased(move, backMoveAndMove.Curva);
    engine::Tween turn = engine::DOLocalRotateQuaternion(camera, cameraStartLocalRot, duration);
    Eased(turn, backMoveAndMove.Curva);
    // The zoom back takes fovChangeTime, whatever time the caller passed.
    engine::Tween fov = engine::DOFieldOfView(cam.Get(), cameraStartFOV, fovChangeTime);
    Eased(fov, movingToTarget.Curva);
}

// Shifts the first material of each renderer relative to its current queue, so an equal negative
// shift restores it: 2000 goes to 3000 and back.
void BattleCameraController::RaiseRenderQueue(BattleCharacterController* attacking, int by) {
    fogWorkMaterial.clear();
    if (!attacking) return;
    for (engine::MeshRenderer* renderer : attacking->gameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
        const auto& own = renderer->materials();
        if (own.empty()) continue;
        fogWorkMaterial.push_back(own.front());
        own.front()->renderQueue += by;
    }
}

void BattleCameraController::EnableFog(BattleCharacterController* attacking) {
    if (cam) {
        // Clears running camera tweens first, so an unfinished return does not pull against the
        // zoom and the turn towards the attacker.
        engine::DOKill(cam->transform());
        engine::DOKill(cam.Get());
        engine::Tween fov = engine::DOFieldOfView(cam.Get(), cameraStartFOV - cameraCritZoom, fovChangeTime);
        Eased(fov, movingToTarget.Curva).SetUpdate(true);
        if (attacking) engine::DOLookAt(cam->transform(), attacking->transform()->position(), fovChangeTime);
    }
    RaiseRenderQueue(attacking, 1000);
    if (fogMaterial) engine::DOColor(fogMaterial, engine::Color(0.0f, 0.0f, 0.0f, 0.75f), 0.4f).SetUpdate(true);
}

void BattleCameraController::DisableFog(BattleCharacterController* attacking) {
    // Needs the same attacker that EnableFog was given; another unit would end up 1000 too low and
    // the first stay raised.
    RaiseRenderQueue(attacking, -1000);
    if (fogMaterial) engine::DOColor(fogMaterial, engine::Color(0.0f, 0.0f, 0.0f, 0.0f), 0.4f).SetUpdate(true);
    MoveCameraBack(-1.0f);
}
