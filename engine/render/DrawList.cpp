/*
 * Collects what one camera sees into four lists: opaque items, blended items, shadow quads and
 * particle quads. Build empties and refills them on each call, walking the renderers first, then
 * sorting the items, then adding the particles. The items point at meshes, materials and renderers
 * without owning them, so the lists hold good only while those objects live.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"

namespace engine {

namespace {

glm::vec4 Rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }

constexpr glm::vec2 kUnitUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// two triangles
void AddQuad(std::vector<SpriteVertex>& out, const glm::vec3 (&corners)[4], const glm::vec4& color) {
    // Grows the list once by six, then fills the new slots through a pointer taken after the
    // resize, which may have moved the storage.
    const std::size_t first = out.size();
    out.resize(first + 6);
    SpriteVertex* v = out.data() + first;
    for (int i : {0, 1, 2, 0, 2, 3}) *v++ = {corners[i], kUnitUv[i], color};
}

}  // namespace

void DrawList::Build(const Camera& camera, float shadowStrength) {
    opaque.clear();
    blended.clear();
    shadows.clear();
    particles.clear();
    RenderWorld& world = RenderWorld::Get();
    const glm::vec3 eye = camera.transform()->position();
    world.renderers.ForEach([&](const MeshRenderer* renderer) {
        if (!camera.Sees(renderer->gameObject()->layer())) return;
        const MeshFilter* filter = renderer->gameObject()->GetComponent<MeshFilter>();
        if (!filter || !filter->mesh) return;
        const Mesh& mesh = *filter->mesh;
        const glm::mat4 model = renderer->transform()->LocalToWorld();
        const auto& materials = renderer->sharedMaterials();
        const int subMeshes = mesh.subMeshCount();
        // Measured from the eye to the object's origin, not to its nearest surface, so large
        // overlapping blended objects are ordered by their origins.
        const float distance = glm::length(glm::vec3(model[3]) - eye);
        for (int i = 0; i < static_cast<int>(materials.size()); ++i) {
            const Material* material = materials[static_cast<std::size_t>(i)].get();
            if (!material) continue;
            // Materials beyond the last submesh draw that submesh again: three materials on two
            // submeshes give indices 0, 1, 1. The item still keeps the material's own index i.
            const DrawItem item{&mesh, material, model, std::min(i, subMeshes - 1), distance, renderer, i};
            // a faded opaque material blends too, so fades work on any model
            (material->transparent() || material->alpha() < 0.999f ? blended : opaque).push_back(item);
        }
        // A renderer whose material slots are all empty still casts a shadow, since the loop above
        // only skips them.
        if (renderer->castShadows) {
            const Bounds bounds = mesh.bounds().Transformed(model);
            // This leaves the callback for the current renderer, so any step added after the
            // shadow would be skipped for empty bounds too.
            if (bounds.empty) return;
            const glm::vec3 size = bounds.size();
            // Without a radius of its own, a renderer gets half the wider side of its world
            // bounds: 2 by 3 on the ground gives 1.5.
            const float radius = renderer->shadowRadius > 0.0f ? renderer->shadowRadius : 0.5f * std::max(size.x, size.z);
            const float height = std::max(bounds.min.y - renderer->shadowGroundY, 0.0f);
            // the higher the object, the fainter and wider its shadow
            const float fade = 1.0f / (1.0f + height / std::max(radius, 0.05f));
            // With radius 1 and the underside 1 above the ground, fade is 0.5 and r is 1.25.
            // Resting on the ground gives fade 1 and r 1.1.
            const float r = radius * (1.1f + 0.3f * (1.0f - fade));
            // The small lift keeps the quad out of the plane at shadowGroundY, where it would
            // compete with a ground surface for the same depth.
            const glm::vec3 c(bounds.center().x, renderer->shadowGroundY + 0.01f, bounds.center().z);
            const glm::vec3 corners[4] = {c + glm::vec3(-r, 0, r), c + glm::vec3(r, 0, r), c + glm::vec3(r, 0, -r), c + glm::vec3(-r, 0, -r)};
            AddQuad(shadows, corners, glm::vec4(0.05f, 0.05f, 0.12f, shadowStrength * fade));
        }
    });
    // most frames draw one queue, already in order: a check saves the sort
    const auto byQueue = [](const DrawItem& a, const DrawItem& b) { return a.material->renderQueue < b.material->renderQueue; };
    // The stable sort keeps items of equal queue in the order the renderers were visited.
    if (!std::is_sorted(opaque.begin(), opaque.end(), byQueue)) std::stable_sort(opaque.begin(), opaque.end(), byQueue);
    // The queue decides first, and distance counts only within one queue: a far item in a higher
    // queue still comes after a near one in a lower queue.
    const auto byQueueFarFirst = [](const DrawItem& a, const DrawItem& b) {
        if (a.material->renderQueue != b.material->renderQueue) return a.material->renderQueue < b.material->renderQueue;
        return a.distance > b.distance;
    };
    if (!std::is_sorted(blended.begin(), blended.end(), byQueueFarFirst)) std::stable_sort(blended.begin(), blended.end(), byQueueFarFirst);

    // The quads share the camera's own axes, so they face its view plane whatever their position.
    // They are added in system and particle order, with no sorting by distance.
    const glm::vec3 right = camera.transform()->right(), up = camera.transform()->up();
    world.particleSystems.ForEach([&](const ParticleSystem* system) {
        if (!camera.Sees(system->gameObject()->layer())) return;
        for (const ParticleSystem::Particle& p : system->particles()) {
            const float half = 0.5f * system->SizeOf(p);
            const glm::vec3 r = right * half, u = up * half;
            const glm::vec3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u};
            AddQuad(particles, corners, Rgba(system->ColorOf(p)));
        }
    });
}

}  // namespace engine
