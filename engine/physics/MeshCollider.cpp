/*
 * Turns a mesh into a Bullet shape: triangles for a collider that stands alone, a convex hull on a
 * body or when there is no full triangle. Scale and centre are worked into the points, so the
 * shape has to be placed at the collider's centre without scaling.
 */
#include "engine/physics/MeshCollider.h"

#include <functional>

#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/render/MeshFilter.h"

namespace engine {

namespace {

// A triangle shape that owns its triangles.
class OwnedTriangleMeshShape : public btBvhTriangleMeshShape {
public:
    // The base class keeps only a raw pointer to the triangles, so they must live as long as the
    // shape.
    explicit OwnedTriangleMeshShape(std::unique_ptr<btTriangleMesh> triangles)
        : btBvhTriangleMeshShape(triangles.get(), true), triangles_(std::move(triangles)) {}

private:
    std::unique_ptr<btTriangleMesh> triangles_;
};

}  // namespace

void MeshCollider::OnEnable() {
    // Runs before the base class so the mesh is already chosen; a mesh taken here stays even if
    // the filter gets another.
    if (!sharedMesh)
        if (const auto* filter = gameObject()->GetComponent<MeshFilter>()) sharedMesh = filter->mesh;
    Collider::OnEnable();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const glm::vec3& scale, bool onBody) const {
    using physics_detail::ToBt;
    const bool hasTriangles = sharedMesh && sharedMesh->indices.size() >= 3;
    if (onBody || !hasTriangles) {
        auto hull = std::make_unique<btConvexHullShape>();
        // With centre (1, 0, 0) and scale (2, 1, 1), a vertex at (3, 0, 0) becomes (4, 0, 0).
        if (sharedMesh)
            for (const Vertex& v : sharedMesh->vertices) hull->addPoint(ToBt((v.position - center) * scale), false);
        if (hull->getNumPoints() == 0) hull->addPoint(btVector3(0, 0, 0), false);
        hull->recalcLocalAabb();
        return hull;
    }
    auto triangles = std::make_unique<btTriangleMesh>();
    const auto& vertices = sharedMesh->vertices;
    const auto& indices = sharedMesh->indices;
    // Indices left over after the last full triangle are ignored, and triangles naming a missing
    // vertex are skipped.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size()) continue;
        triangles->addTriangle(ToBt((vertices[indices[i]].position - center) * scale),
                               ToBt((vertices[indices[i + 1]].position - center) * scale),
                               ToBt((vertices[indices[i + 2]].position - center) * scale));
    }
    if (triangles->getNumTriangles() == 0) return std::make_unique<btSphereShape>(0.0f);
    return std::make_unique<OwnedTriangleMeshShape>(std::move(triangles));
}

std::size_t MeshCollider::ShapeKey() const {
    const std::size_t mesh = std::hash<const Mesh*>{}(sharedMesh.get());
    // The version is part of the key, so a new version of the same mesh gives a new key.
    return mesh ^ (HashShapeValues({4.0f, center.x, center.y, center.z}) +
                   (sharedMesh ? static_cast<std::size_t>(sharedMesh->version()) : 0u) * 0x9e3779b97f4a7c15ull);
}

}  // namespace engine
