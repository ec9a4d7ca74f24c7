#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A scanner that grows out of nothing part by part: leg, then box, then head.
class ScanLaser : public engine::Component {
public:
    engine::Ref<engine::Transform> leg;
    engine::Ref<engine::Transform> box;
    engine::Ref<engine::Transform> head;
    glm::vec3 legTargetScale{1.0f};
    glm::vec3 boxTargetScale{1.0f};
    glm::vec3 headTargetScale{1.0f};
    // shares of StartAnimation's time each part takes
    float legAnimTimeCoef = 1.0f;
    float boxAnimTimeCoef = 1.0f;
    float headAnimTimeCoef = 1.0f;

    // Grows the three parts to their sizes one after the other.
    void StartAnimation(float time);

protected:
    void Awake() override;
};
