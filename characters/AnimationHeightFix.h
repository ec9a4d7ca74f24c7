#pragma once
#include <vector>

#include "characters/model/ModelCollider.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

// Sets a model holder on the ground: its lowest ground marker is brought to the floor below it.
// The markers arrive with the model, which may be assembled after the holder starts.
class AnimationHeightFix : public engine::Component {
public:
    int groundLayer = ~0;
    std::vector<engine::Ref<engine::Transform>> calculatedPoint;
    bool isFind = false;

    // Against the ground below (the floor at height 0 until a physics layer casts rays).
    void Fix();
    // Against one floor collider, over moveTime seconds.
    void Fix(const model::ModelCollider& collider, float moveTime);

protected:
    void Start() override;

private:
    engine::Routine FindPoints();
    void MoveToGround(float ground, float moveTime);
};
