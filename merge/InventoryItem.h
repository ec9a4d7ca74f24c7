#pragma once
#include <vector>

#include "characters/InventoryItemData.h"
#include "characters/model/ModelKit.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

// An item's model as it stands in a shelf cell, lies in the barrel or flies between them.
class InventoryItem : public engine::Component {
public:
    std::vector<engine::Ref<engine::Collider>> modelColliders;
    engine::Ref<engine::Rigidbody> rigidbody;
    const InventoryItemData* data = nullptr;
    // the models come from here; the game's kit when not set
    const model::ModelKit* modelKit = nullptr;

    const InventoryItemData* Data() const { return data; }
    // Builds the item's model under this object, physics off.
    void Setup(const InventoryItemData* data);
    // true: the model falls and collides; false: it is held (kinematic) and its colliders are off
    void SetPhysics(bool isActive);

protected:
    void Awake() override;
};
