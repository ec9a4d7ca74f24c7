#include "battle/RagdollController.h"

#include "battle/BodyRagdollController.h"
#include "engine/core/GameObject.h"

void RagdollController::Init() {
    bodyRagdollController = gameObject()->GetComponentInChildren<BodyRagdollController>(true);
    if (bodyRagdollController) bodyRagdollController->Init();
}

void RagdollController::EnableRagdoll() {
    if (bodyRagdollController) bodyRagdollController->EnableRagdoll();
}

void RagdollController::DisableRagdoll() {
    if (bodyRagdollController) bodyRagdollController->DisableRagdoll();
}

void RagdollController::AddForce(const glm::vec3& force) {
    if (bodyRagdollController) bodyRagdollController->AddForce(force);
}

void RagdollController::AddTorque(const glm::vec3& torque) {
    if (bodyRagdollController) bodyRagdollController->AddTorque(torque);
}

void RagdollController::Freeze() {
    if (bodyRagdollController) bodyRagdollController->Freeze();
}
