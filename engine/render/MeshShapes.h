#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

// Procedural meshes for the toy-like models. Every shape is centred on the origin, stands along +Y,
// has unit normals pointing outwards and counter-clockwise front faces.
struct MeshShapes {
    static std::shared_ptr<Mesh> Box(const glm::vec3& size);
    static std::shared_ptr<Mesh> Sphere(float radius, int segments = 24, int rings = 16);
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24);
    // height is the whole length, caps included (never less than the diameter)
    static std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 24, int capRings = 8);
    static std::shared_ptr<Mesh> Cone(float radius, float height, int segments = 24);
    // a box whose edges and corners are rounded with the radius (at most half the smallest side)
    static std::shared_ptr<Mesh> RoundedBox(const glm::vec3& size, float radius, int cornerSegments = 2);
    // A flat outline in the XY plane (any winding, no self-crossings) pulled along Z by depth.
    static std::shared_ptr<Mesh> Extrude(const std::vector<glm::vec2>& outline, float depth);

    // One piece of a merged mesh: a mesh moved by a matrix into a submesh of the result.
    struct Part {
        std::shared_ptr<const Mesh> mesh;
        glm::mat4 transform{1.0f};
        int submesh = 0;
    };
    // Joins the parts; the result has as many submeshes as the highest submesh index plus one.
    static std::shared_ptr<Mesh> Merge(const std::vector<Part>& parts);
};

}  // namespace engine
