#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/routine/Routine.h"

// Sets a model holder on the ground: its lowest ground marker is brought to the floor below it.
// The markers arrive with the model, which may be assembled after the holder starts.
class AnimationHeightFix : public engine::Component {
public:
    int groundLayer = engine::LayerMask::Everything;
    std::vector<engine::Ref<engine::Transform>> calculatedPoint;
    bool isFind = false;

    // Against whatever of the ground layer lies below (triggers too), else the height 0.
    void Fix();
    // Against one floor collider, over moveTime seconds.
    void Fix(engine::Collider& collider, float moveTime);

protected:
    void Start() override;

private:
    engine::Routine FindPoints();
    // a ray straight down from 2 units above the holder, of unlimited length
    engine::Ray DownRay() const;
    void MoveToGround(float ground, float moveTime);
};
