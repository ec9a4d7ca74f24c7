/*
 * Builds an item's model under this object and switches it between held and loose. Setup collects
 * the model's colliders and SetPhysics then toggles that list together with the body, so the list
 * has to be filled first.
 */
#include "merge/InventoryItem.h"

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "merge/MonoTextureEnabler.h"

void InventoryItem::Awake() { rigidbody = gameObject()->GetComponent<engine::Rigidbody>(); }

void InventoryItem::Setup(const InventoryItemData* item) {
    data = item;
    // Setup does not count on Awake having found the body already.
    if (!rigidbody) rigidbody = gameObject()->GetComponent<engine::Rigidbody>();
    modelColliders.clear();
    if (item) {
        const model::ModelKit& kit = modelKit ? *modelKit : model::ModelKit::Default();
        if (engine::GameObject* model = engine::Instantiate(kit.Models(*item).itemModel, transform())) {
            // every part can turn grey when the player owns none
            for (engine::MeshRenderer* renderer : model->GetComponentsInChildren<engine::MeshRenderer>())
                MonoTextureEnabler::AddTo(renderer->gameObject());
            for (engine::Collider* collider : model->GetComponentsInChildren<engine::Collider>())
                modelColliders.emplace_back(collider);
        }
    }
    // Comes last, so that the colliders just collected are switched off too.
    SetPhysics(false);
}

void InventoryItem::SetPhysics(bool isActive) {
    if (rigidbody) rigidbody->SetKinematic(!isActive);
    for (const auto& collider : modelColliders)
        if (collider) collider->SetEnabled(isActive);
}
