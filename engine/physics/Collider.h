#pragma once
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
namespace physics_detail {
struct ColliderEntry;
}

// A contact between two colliders, as one of them sees it.
struct Contact {
    Ref<Collider> other;
    Ref<Rigidbody> otherRigidbody;
    std::string otherTag;  // the other object's tag when the contact began
    bool isTrigger = false;  // one of the two is a trigger
    glm::vec3 point{0.0f};   // on this collider (at the contact's start)
    glm::vec3 normal{0.0f};  // pointing from the other collider to this one
};

// A solid or trigger shape on an object, following the object's transform (its lossy scale too).
// A collider with a Rigidbody on its object or a parent moves with that body; otherwise it is
// static and is only moved by its transform. Enabled colliders are in the world; the layer is the
// object's layer. Triggers report contacts but push nothing.
class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // in the object's local space

    // raised after the fixed step in which a contact with another collider began or ended
    Event<const Contact&> OnContactEnter;
    Event<const Contact&> OnContactExit;

    // This collider alone, whatever its layer: the nearest hit within maxDistance, if any.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Physics::Infinity);
    // World box round the shape (empty while the collider is disabled).
    Bounds bounds();
    // the body it moves with, or none
    Rigidbody* attachedRigidbody() const;

    // For the world: a new Bullet shape of this collider at the given world scale; `onBody` asks
    // for a shape a moving body can carry (a mesh gives its convex hull).
    virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale, bool onBody) const = 0;
    // Changes whenever a shape field changes, so the world knows to rebuild the shape.
    virtual std::size_t ShapeKey() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    physics_detail::ColliderEntry* entry_ = nullptr;
};

// Mixes numbers into a shape key.
std::size_t HashShapeValues(std::initializer_list<float> values);

}  // namespace engine
