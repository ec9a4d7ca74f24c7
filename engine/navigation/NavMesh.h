#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// World-space triangles handed to the bake; `walkable` false marks solid ground agents never stand on
// (the tops of props), which still blocks the space it fills.
struct NavMeshBuildSource {
    std::vector<glm::vec3> vertices;
    std::vector<unsigned int> indices;  // three per triangle, counter-clockwise seen from above
    bool walkable = true;
};

// Agent size and voxel resolution of a bake, in world units and degrees.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    float cellSize = 0.1666667f;  // a third of the radius
    float cellHeight = 0.1f;
    float minRegionArea = 2.0f;  // islands smaller than this (square units) are dropped
};

// A baked navigation mesh and its queries.
class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Voxelises the sources and builds the walkable polygons; null with `error` set when nothing
    // walkable came out or a step failed.
    static std::shared_ptr<NavMesh> Bake(const std::vector<NavMeshBuildSource>& sources,
                                         const NavMeshBuildSettings& settings, std::string& error);

    // The nearest point of the mesh within `maxDistance` of `point`; false when there is none.
    bool SamplePosition(const glm::vec3& point, float maxDistance, glm::vec3& hit) const;
    // Whether the point stands on the mesh (within a small height tolerance).
    bool IsOnMesh(const glm::vec3& point) const;
    int polygonCount() const;
    const NavMeshBuildSettings& settings() const { return settings_; }

    struct Detour;
    Detour& detour() const { return *detour_; }

private:
    NavMesh();
    NavMeshBuildSettings settings_;
    std::unique_ptr<Detour> detour_;
};

}  // namespace engine
