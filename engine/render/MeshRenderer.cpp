/*
 * Keeps a renderer's material list, swapping shared materials for private copies on first request,
 * and enters the renderer in the RenderWorld list while it is enabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    // A new list is shared again, so the next materials() call clones it afresh.
    ownMaterials_ = false;
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
    if (!ownMaterials_) {
        for (auto& material : materials_)
            if (material) material = material->Clone();
        ownMaterials_ = true;
    }
    return materials_;
}

std::shared_ptr<Material> MeshRenderer::material() {
    // Gives an empty list one default entry, since front() needs an element.
    if (materials_.empty()) materials_.push_back(Material::Create());
    return materials().front();
}

void MeshRenderer::OnEnable() { RenderWorld::Get().renderers.Add(this); }

void MeshRenderer::OnDisable() { RenderWorld::Get().renderers.Remove(this); }

Bounds MeshRenderer::worldBounds() const {
    const MeshFilter* filter = gameObject()->GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return {};
    return filter->mesh->bounds().Transformed(transform()->LocalToWorld());
}

}  // namespace engine
