/*
 * Gathers the triangles at and below the surface's object, bakes them and hands the mesh to the
 * navigation system. The result stays in navMesh_ while the surface is disabled, so enabling it
 * again shares the same mesh without a new bake. A disabled surface can be baked too; its mesh
 * then waits for OnEnable.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/render/MeshFilter.h"

namespace engine {

namespace {

// the modifier nearest above the object, up to the surface's own object
const NavMeshModifier* ModifierOf(const GameObject& go, const GameObject& surface) {
    // Starts at the object itself, so its own modifier beats one on a parent. The surface's object
    // is tested before the loop stops, so a modifier there covers everything below that has none
    // nearer.
    for (const Transform* t = go.transform(); t; t = t->parent()) {
        if (const auto* modifier = t->gameObject()->GetComponent<NavMeshModifier>()) return modifier;
        if (t->gameObject() == &surface) break;
    }
    return nullptr;
}

}  // namespace

std::vector<NavMeshBuildSource> NavMeshSurface::CollectSources() const {
    std::vector<NavMeshBuildSource> sources;
    for (MeshFilter* filter : gameObject()->GetComponentsInChildren<MeshFilter>()) {
        if (!filter->mesh) continue;
        const NavMeshModifier* modifier = ModifierOf(*filter->gameObject(), *gameObject());
        if (modifier && modifier->ignoreFromBuild) continue;
        NavMeshBuildSource source;
        // Meshes without a modifier count as walkable floor.
        source.walkable = !modifier || modifier->area == NavMeshModifier::Area::Walkable;
        const glm::mat4 toWorld = filter->transform()->LocalToWorld();
        source.vertices.reserve(filter->mesh->vertices.size());
        // The w of 1 lets the matrix's translation apply, so the vertices end up in world space.
        for (const Vertex& v : filter->mesh->vertices) source.vertices.emplace_back(toWorld * glm::vec4(v.position, 1.0f));
        source.indices = filter->mesh->indices;
        sources.push_back(std::move(source));
    }
    return sources;
}

bool NavMeshSurface::BuildNavMesh() {
    NavigationSystem& navigation = NavigationSystem::Ensure();
    std::shared_ptr<NavMesh> baked = NavMesh::Bake(CollectSources(), settings, lastError_);
    // A failed bake returns before anything is swapped, so the previous mesh goes on serving the
    // agents.
    if (!baked) return false;
    // The old mesh is found by its pointer, so it has to go before navMesh_ is overwritten.
    if (navMesh_) navigation.RemoveNavMesh(navMesh_.get());
    navMesh_ = std::move(baked);
    if (isActiveAndEnabled()) navigation.AddNavMesh(navMesh_);
    return true;
}

void NavMeshSurface::OnEnable() {
    if (navMesh_) NavigationSystem::Ensure().AddNavMesh(navMesh_);
}

void NavMeshSurface::OnDisable() {
    if (!navMesh_ || !Engine::HasCurrent()) return;
    if (auto* navigation = Engine::Current().GetSystem<NavigationSystem>()) navigation->RemoveNavMesh(navMesh_.get());
}

}  // namespace engine
