#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace HongbaoStarter {

// A pointing finger tapping between two poses, on real time.
class FingerClick : public engine::Component {
public:
    engine::Ref<engine::Transform> fingerPoint;
    glm::vec2 point0{0.0f, 0.0f};
    glm::vec2 scale0{1.0f, 1.0f};
    glm::vec2 point1{0.0f, 0.0f};
    glm::vec2 scale1{1.0f, 1.0f};
    float clickSpeed = 0.5f;  // seconds per leg

    bool dirClick = false;
    float deltaDist = 0.0f;
    float deltaScale = 0.0f;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace HongbaoStarter
