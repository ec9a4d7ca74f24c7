#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/ui/UIBuilder.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace ui
}  // namespace engine

// Small builders of the merge scene's pieces: toy-like meshes, and labels and icons on little
// canvases in the world that face the camera.
namespace MergeScenePieces {

// world units per canvas unit of the world labels: a title step is 0.4 world units tall
inline constexpr float kWorldCanvasScale = 0.005f;
// the main camera looks down this much: world labels lean back by it to face the player
inline constexpr float kCameraPitch = 41.8f;

engine::GameObject* Model(const std::string& name, std::shared_ptr<engine::Mesh> mesh, const engine::Color& color,
                          const glm::vec3& localPosition, engine::Transform* parent, bool castShadows = false);
// A transparent model (the invisible strips and the like while they show).
engine::GameObject* GlassModel(const std::string& name, std::shared_ptr<engine::Mesh> mesh, const engine::Color& color,
                               const glm::vec3& localPosition, engine::Transform* parent);
// A world canvas of the size (canvas units) at the local position, turned to face the camera.
engine::ui::RectTransform* WorldCanvas(const std::string& name, engine::Transform* parent, glm::vec2 size,
                                       const glm::vec3& localPosition);
// An outlined label that touches pass through.
engine::ui::Text* WorldLabel(const std::string& name, engine::Transform* canvas, glm::vec2 anchor, glm::vec2 size,
                             glm::vec2 offset, const std::string& text, engine::ui::UIBuilder::TextSize textSize,
                             const engine::Color& color);
// A picture (or rounded plate, without a sprite) that touches pass through.
engine::ui::Image* WorldImage(const std::string& name, engine::Transform* canvas, glm::vec2 anchor, glm::vec2 size,
                              glm::vec2 offset, std::shared_ptr<engine::ui::Sprite> sprite, const engine::Color& color);

}  // namespace MergeScenePieces
