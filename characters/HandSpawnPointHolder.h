#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// On every body model: where the weapon's hand models are attached.
class HandSpawnPointHolder : public engine::Component {
public:
    engine::Ref<engine::Transform> leftHandPoint;
    engine::Ref<engine::Transform> rightHandPoint;
};
