#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

// On every hand model of a ranged weapon: its muzzle (may be empty) and its firing effects.
class RangeObjectHolder : public engine::Component {
public:
    engine::Ref<engine::Transform> bulletSpawnPoint;
    std::vector<engine::Ref<engine::ParticleSystem>> onFireParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> fullFireParticles;
};
