#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Draws the object's MeshFilter mesh, submesh i with material i. Materials beyond the submeshes
// draw the last submesh again (an outline over the body).
class MeshRenderer : public Component {
public:
    // materials as assigned, possibly shared with other renderers
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    void SetSharedMaterial(std::shared_ptr<Material> material) { SetSharedMaterials({std::move(material)}); }

    // This renderer's own copies: the first call copies the shared materials, so changes here
    // touch no other renderer.
    const std::vector<std::shared_ptr<Material>>& materials();
    std::shared_ptr<Material> material();

    // shadows: a soft dark blob on the ground below the object
    bool castShadows = false;
    float shadowGroundY = 0.0f;
    float shadowRadius = 0.0f;  // 0: from the mesh's width

    // world bounds of the mesh (empty without one)
    Bounds worldBounds() const;

protected:
    // a renderer is drawn while it is enabled on an active object
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    bool ownMaterials_ = false;
};

}  // namespace engine
