#include "scenes/MergeBarrel.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshShapes.h"
#include "scenes/MergeScenePieces.h"

namespace MergeBarrel {

namespace {
using engine::Color;
using engine::MeshShapes;
using MergeScenePieces::Model;

constexpr float kRadius = 1.1f;
constexpr float kHeight = 1.6f;
}  // namespace

Parts Build(const glm::vec3& at) {
    Parts parts;
    engine::GameObject* root = engine::GameObject::Create("Barrel");
    root->transform()->SetPosition(at);
    engine::GameObject* body = engine::GameObject::Create("BarrelBody", root->transform());
    parts.body = body->transform();
    // a wooden tub with two golden hoops
    Model("Tub", MeshShapes::Cylinder(kRadius, kHeight, 32), Color::FromHex("#C7854A"), {0.0f, kHeight * 0.5f, 0.0f}, body->transform(), true);
    for (const float y : {0.35f, kHeight - 0.3f})
        Model("Hoop", MeshShapes::Cylinder(kRadius + 0.05f, 0.12f, 32), Color::FromHex("#F2C14E"), {0.0f, y, 0.0f}, body->transform());
    Model("Water", MeshShapes::Cylinder(kRadius - 0.12f, 0.04f, 32), Color::FromHex("#5EC8F2"), {0.0f, kHeight - 0.08f, 0.0f},
          body->transform());

    auto* catcher = root->AddComponent<engine::BoxCollider>();
    catcher->isTrigger = true;
    catcher->center = {0.0f, kHeight * 0.75f, 0.0f};
    catcher->size = {kRadius * 2.6f, kHeight * 1.8f, kRadius * 2.6f};
    parts.rayCatcher = catcher;
    engine::GameObject* mouth = engine::GameObject::Create("Mouth", root->transform());
    mouth->transform()->SetLocalPosition({0.0f, kHeight + 0.2f, 0.0f});
    parts.mouth = mouth->transform();
    return parts;
}

}  // namespace MergeBarrel
