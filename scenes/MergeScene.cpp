#include "scenes/MergeScene.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

namespace {

engine::GameObject* AddModel(const std::string& name, std::shared_ptr<engine::Mesh> mesh, const engine::Color& color,
                             const glm::vec3& position, bool castShadows, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    go->AddComponent<engine::MeshFilter>()->mesh = std::move(mesh);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Material::Create(color));
    renderer->castShadows = castShadows;
    return go;
}

}  // namespace

void BuildMergeScene(engine::Scene&) {
    using engine::MeshShapes;
    auto* environment = engine::GameObject::Create("Environment");
    engine::Transform* root = environment->transform();

    // a pale, slightly tinted floor with a soft back wall
    AddModel("Floor", MeshShapes::RoundedBox({9.0f, 0.6f, 14.0f}, 0.25f), engine::Color(0.8f, 0.93f, 0.82f), {0.0f, -0.3f, 2.0f},
             false, root);
    AddModel("Backdrop", MeshShapes::RoundedBox({9.0f, 2.4f, 0.6f}, 0.25f), engine::Color(0.96f, 0.84f, 0.76f), {0.0f, 0.9f, 9.0f},
             false, root);

    // soft toy-like props at the edges, each with its shadow
    AddModel("Crate", MeshShapes::RoundedBox({1.0f, 1.0f, 1.0f}, 0.18f), engine::Color(0.98f, 0.72f, 0.36f), {-2.3f, 0.5f, 6.0f},
             true, root);
    AddModel("Ball", MeshShapes::Sphere(0.5f), engine::Color(0.45f, 0.7f, 1.0f), {2.4f, 0.5f, 5.5f}, true, root);
    AddModel("Drum", MeshShapes::Cylinder(0.45f, 0.9f), engine::Color(1.0f, 0.5f, 0.55f), {-1.9f, 0.45f, 1.2f}, true, root);
    AddModel("Post", MeshShapes::Capsule(0.3f, 1.4f), engine::Color(0.62f, 0.85f, 0.45f), {2.0f, 0.7f, 1.8f}, true, root);

    auto* sun = engine::GameObject::Create("Directional Light", root);
    sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<engine::Light>();
}
