#pragma once
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"

// The hatch in the floor at the barrel's place and the podium under it: the doors swing open,
// the podium rises through them and hovers with whatever stands on it, and goes back down. The
// creation presentation and the mythic upgrade both put their character on it.
class PodiumStage : public engine::Component {
public:
    // editor
    engine::Ref<engine::Transform> podium;
    std::vector<engine::Ref<engine::Transform>> door;
    std::vector<engine::Ref<engine::Transform>> doorTarget;  // one per door: its open rotation
    float doorMoveTime = 0.4f;
    glm::vec3 podiumTargetMove{0.0f};  // the raised position
    float podiumMoveTime = 0.8f;
    glm::vec3 upDownMoveOffset{0.0f, 0.08f, 0.0f};  // half the hover
    float upDownMoveTime = 1.2f;
    // the hover's ends; computed at the first hover when either is zero
    glm::vec3 podiumUpMoveTarget{0.0f};
    glm::vec3 podiumDownMoveTarget{0.0f};
    std::vector<engine::Ref<engine::ParticleSystem>> podiumParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> doorParticles;
    // run time
    std::vector<glm::quat> doorStartPos;  // the closed rotations
    glm::vec3 podiumStartPos{0.0f};       // the lowered position

    // Swings the doors open over doorMoveTime, with their particles.
    void OpenDoors();
    void CloseDoors();
    // Moves the podium up over podiumMoveTime; its glow takes the colour (alpha of its own).
    void RaisePodium(const engine::Color& glow);
    // Stops the hover and the glow and moves the podium down over podiumMoveTime.
    void LowerPodium();
    // The endless hover of the raised podium.
    void StartHover();
    void StopHover();
    bool IsHovering() const { return static_cast<bool>(hoverRoutine_); }
    // The glow in the colour (alpha of its own), playing or stopped.
    void SetGlow(const engine::Color& color, bool playing);

protected:
    void Awake() override;

private:
    engine::Routine Hover();
    void TurnDoors(bool open);
    engine::RoutineHandle hoverRoutine_;
};
