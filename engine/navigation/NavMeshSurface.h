#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

// The walkable floor of a level: bakes the meshes of its object and children into a navigation
// mesh for the agents. Its mesh serves the agents while the surface is enabled.
class NavMeshSurface : public Component {
public:
    NavMeshBuildSettings settings;

    // Bakes now and hands the new mesh to the agents; false (and lastError) when nothing walkable came out.
    bool BuildNavMesh();
    // The world-space triangles a bake would use, with the modifiers applied.
    std::vector<NavMeshBuildSource> CollectSources() const;
    const std::shared_ptr<NavMesh>& navMeshData() const { return navMesh_; }
    const std::string& lastError() const { return lastError_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<NavMesh> navMesh_;
    std::string lastError_;
};

}  // namespace engine
