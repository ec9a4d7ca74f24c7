#pragma once
#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

// The triangles of a mesh (the object's MeshFilter mesh when none is given). A static mesh keeps
// every triangle; on a moving body the mesh stands in as its convex hull.
class MeshCollider : public Collider {
public:
    std::shared_ptr<Mesh> sharedMesh;

    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale, bool onBody) const override;
    std::size_t ShapeKey() const override;

protected:
    void OnEnable() override;
};

}  // namespace engine
