#include "battle/BodyRagdollController.h"

void BodyRagdollController::EnableRagdoll() {
    if (animator) animator->SetEnabled(false);
}

void BodyRagdollController::DisableRagdoll() {
    if (animator) animator->SetEnabled(true);
}

void BodyRagdollController::AddForce(const glm::vec3&) {}

void BodyRagdollController::AddTorque(const glm::vec3&) {}

void BodyRagdollController::Freeze() {}
