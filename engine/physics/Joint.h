#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Rigidbody;
namespace physics_detail {
struct JointEntry;
}

// Ties the Rigidbody of its object to `connectedBody` (or to the world when that is empty) at
// `anchor`, a point in this object's local space; the other side takes the same world point as
// it stands when the joint is made. A ragdoll is one body per limb, each with a joint to the limb
// it hangs from:
//   Fixed - the two move as one.
//   Hinge - turns about `axis` (local), between lowLimit and highLimit degrees (an elbow, a knee).
//   Cone  - swings up to swingLimit degrees away from `axis` and twists up to twistLimit degrees
//           about it (a shoulder, a hip, the neck).
// Change the fields before the joint is enabled; disable and enable it to apply changes.
class Joint : public Component {
public:
    enum class Kind { Fixed, Hinge, Cone };

    Kind kind = Kind::Cone;
    Ref<Rigidbody> connectedBody;
    glm::vec3 anchor{0.0f};
    glm::vec3 axis{1.0f, 0.0f, 0.0f};
    float lowLimit = -90.0f;
    float highLimit = 90.0f;
    float swingLimit = 45.0f;
    float twistLimit = 20.0f;
    bool enableCollision = false;  // the two bodies may still collide

    // the joint holds the two bodies (both in the world)
    bool IsActive() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    physics_detail::JointEntry* entry_ = nullptr;
};

}  // namespace engine
