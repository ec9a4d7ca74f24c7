/*
 * Drives the doors and the podium with tweens between the poses read in Awake and the poses set in
 * the editor. The calls return at once, so a caller has to wait out doorMoveTime or podiumMoveTime
 * between steps. Raising, hovering and lowering all move the same transform, so each first kills
 * the tween running on it.
 */
#include "merge/PodiumStage.h"

#include "engine/core/Transform.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

void PodiumStage::Awake() {
    doorStartPos.clear();
    // A missing door still gets an entry, the identity, so that doorStartPos[i] keeps belonging to
    // door[i] in TurnDoors.
    for (const auto& d : door) doorStartPos.push_back(d ? d->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (podium) podiumStartPos = podium->position();
}

void PodiumStage::TurnDoors(bool open) {
    for (std::size_t i = 0; i < door.size(); ++i) {
        engine::Transform* d = door[i].Get();
        if (!d) continue;
        const engine::Transform* target = i < doorTarget.size() ? doorTarget[i].Get() : nullptr;
        const glm::quat to = open ? (target ? target->rotation() : d->rotation()) : doorStartPos[i];
        engine::DORotateQuaternion(d, to, doorMoveTime);
    }
}

void PodiumStage::OpenDoors() {
    TurnDoors(true);
    for (const auto& particles : doorParticles)
        if (particles) particles->Play();
}

void PodiumStage::CloseDoors() { TurnDoors(false); }

void PodiumStage::SetGlow(const engine::Color& color, bool playing) {
    for (const auto& particles : podiumParticles) {
        if (!particles) continue;
        particles->startColor = engine::Color(color.r, color.g, color.b, particles->startColor.a);
        if (playing)
            particles->Play();
        else
            particles->Stop();
    }
}

void PodiumStage::RaisePodium(const engine::Color& glow) {
    if (!podium) return;
    engine::DOKill(podium.Get());
    engine::DOMove(podium.Get(), podiumTargetMove, podiumMoveTime);
    SetGlow(glow, true);
}

void PodiumStage::LowerPodium() {
    // Left running, the hover routine would soon start another DOMove and pull the podium off its
    // way down.
    StopHover();
    SetGlow(engine::Color::white, false);
    if (!podium) return;
    engine::DOKill(podium.Get());
    engine::DOMove(podium.Get(), podiumStartPos, podiumMoveTime);
}

void PodiumStage::StartHover() {
    if (!podium) return;
    StopHover();
    // The ends are worked out once and kept: a podium at height 2 with an offset of 0.08 swings
    // between 1.92 and 2.08 from then on, so the first hover has to start with the podium fully
    // raised.
    if (podiumUpMoveTarget == glm::vec3(0.0f) || podiumDownMoveTarget == glm::vec3(0.0f)) {
        podiumUpMoveTarget = podium->position() + upDownMoveOffset;
        podiumDownMoveTarget = podium->position() - upDownMoveOffset;
    }
    hoverRoutine_ = StartRoutine(Hover());
}

void PodiumStage::StopHover() {
    if (hoverRoutine_) StopRoutine(hoverRoutine_);
    hoverRoutine_ = {};
    if (podium) engine::DOKill(podium.Get());
}

engine::Routine PodiumStage::Hover() {
    while (podium) {
        engine::DOMove(podium.Get(), podiumUpMoveTarget, upDownMoveTime).SetEase(engine::Ease::Linear);
        co_await engine::WaitForSeconds(upDownMoveTime);
        if (!podium) co_return;
        engine::DOMove(podium.Get(), podiumDownMoveTarget, upDownMoveTime).SetEase(engine::Ease::Linear);
        co_await engine::WaitForSeconds(upDownMoveTime);
    }
}
