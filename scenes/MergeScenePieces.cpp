/*
 * Makes the building blocks that the other scene builders share: coloured meshes, and flat
 * canvases standing in the world. GlassModel is Model with its material changed afterwards.
 * WorldLabel and WorldImage take the transform of a canvas such as the one WorldCanvas returns,
 * and their sizes and offsets are in canvas units, not world units.
 */
#include "scenes/MergeScenePieces.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace MergeScenePieces {

namespace w = engine::ui::UIBuilder;

engine::GameObject* Model(const std::string& name, std::shared_ptr<engine::Mesh> mesh, const engine::Color& color,
                          const glm::vec3& localPosition, engine::Transform* parent, bool castShadows) {
    auto* go = engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(localPosition);
    go->AddComponent<engine::MeshFilter>()->mesh = std::move(mesh);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    // A new material for each call, so changing one model's colour or outline leaves the others
    // alone. GlassModel relies on this when it edits the shared material in place.
    renderer->SetSharedMaterial(engine::Material::Create(color));
    renderer->castShadows = castShadows;
    return go;
}

engine::GameObject* GlassModel(const std::string& name, std::shared_ptr<engine::Mesh> mesh, const engine::Color& color,
                               const glm::vec3& localPosition, engine::Transform* parent) {
    engine::GameObject* go = Model(name, std::move(mesh), color, localPosition, parent);
    auto material = go->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    // The transparent queue is drawn after the opaque models, so the colour's alpha blends over
    // what is already there.
    material->renderQueue = engine::RenderQueue::Transparent;
    material->shading = engine::Material::Shading::Unlit;
    return go;
}

engine::ui::RectTransform* WorldCanvas(const std::string& name, engine::Transform* parent, glm::vec2 size,
                                       const glm::vec3& localPosition) {
    // Created with a RectTransform in place of the plain transform, which is what makes the
    // static_cast below valid.
    engine::GameObject* go = engine::GameObject::CreateWith<engine::ui::RectTransform>(name, parent);
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::Canvas::RenderMode::WorldSpace;
    // the view it is seen through, found once here rather than at every paint
    canvas->worldCamera = engine::Camera::main();
    auto* rect = static_cast<engine::ui::RectTransform*>(go->transform());
    rect->SetSizeDelta(size);
    rect->SetLocalScale(glm::vec3(kWorldCanvasScale));
    rect->SetLocalPosition(localPosition);
    // MergeScene.cpp aims the camera from (0, 8.5, -6.5) at (0, 0, 3): 8.5 down over 9.5 forward
    // gives 41.8 degrees. Moving the camera means changing kCameraPitch too. The angle is local,
    // so a rotated parent would turn the canvas away from the player.
    rect->SetLocalEulerAngles({kCameraPitch, 0.0f, 0.0f});
    return rect;
}

engine::ui::Text* WorldLabel(const std::string& name, engine::Transform* canvas, glm::vec2 anchor, glm::vec2 size,
                             glm::vec2 offset, const std::string& text, w::TextSize textSize, const engine::Color& color) {
    return w::PassThrough(w::Label(w::Placed(name, canvas, anchor, size, offset), text, textSize, color));
}

engine::ui::Image* WorldImage(const std::string& name, engine::Transform* canvas, glm::vec2 anchor, glm::vec2 size,
                              glm::vec2 offset, std::shared_ptr<engine::ui::Sprite> sprite, const engine::Color& color) {
    engine::ui::RectTransform* rect = w::Placed(name, canvas, anchor, size, offset);
    // A null sprite is a valid input and gives a plain panel in the colour; with a sprite, the
    // colour tints the picture.
    if (!sprite) return w::PassThrough(w::Panel(rect, color));
    auto* image = rect->gameObject()->AddComponent<engine::ui::Image>();
    image->sprite = std::move(sprite);
    image->type = engine::ui::Image::Type::Simple;
    image->color = color;
    return w::PassThrough(image);
}

}  // namespace MergeScenePieces
