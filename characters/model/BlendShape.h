#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace model {

// The blend shapes of a primitive model part: shape 0 is a squash or stretch (and a shift) that
// the weight, 0 to 100, applies on top of the part's rest pose.
class BlendShape : public engine::Component {
public:
    glm::vec3 fullScale{1.0f, 1.2f, 1.0f};  // scale factor at weight 100
    glm::vec3 fullOffset{0.0f};              // shift at weight 100

    float GetBlendShapeWeight(int index) const { return index == 0 ? weight_ : 0.0f; }
    void SetBlendShapeWeight(int index, float weight) {
        if (index != 0) return;
        if (!rested_) {
            restScale_ = transform()->localScale();
            restPosition_ = transform()->localPosition();
            rested_ = true;
        }
        weight_ = weight;
        const float w = weight / 100.0f;
        transform()->SetLocalScale(restScale_ * glm::mix(glm::vec3(1.0f), fullScale, w));
        transform()->SetLocalPosition(restPosition_ + fullOffset * w);
    }

private:
    float weight_ = 0.0f;
    bool rested_ = false;
    glm::vec3 restScale_{1.0f};
    glm::vec3 restPosition_{0.0f};
};

}  // namespace model
