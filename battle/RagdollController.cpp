/*
 * Forwards each call to the BodyRagdollController that Init finds among the children. While that
 * reference is empty, the calls do nothing, so a unit whose model has no ragdoll can be driven the
 * same way.
 */
#include "battle/RagdollController.h"

#include "battle/BodyRagdollController.h"
#include "engine/core/GameObject.h"

void RagdollController::Init() {
    // The model has to be in place under this object before the search runs.
    bodyRagdollController = gameObject()->GetComponentInChildren<BodyRagdollController>(true);
    if (bodyRagdollController) bodyRagdollController->Init();
}

void RagdollController::EnableRagdoll() {
    if (bodyRagdollController) bodyRagdollController->EnableRagdoll();
}

void RagdollController::DisableRagdoll() {
    if (bodyRagdollController) bodyRagdollController->DisableRagdoll();
}

void RagdollController::AddForce(const glm::vec3& force, engine::ForceMode mode) {
    if (bodyRagdollController) bodyRagdollController->AddForce(force, mode);
}

void RagdollController::AddTorque(const glm::vec3& torque, engine::ForceMode mode) {
    if (bodyRagdollController) bodyRagdollController->AddTorque(torque, mode);
}

void RagdollController::Freeze() {
    if (bodyRagdollController) bodyRagdollController->Freeze();
}
