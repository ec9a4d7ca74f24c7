#pragma once
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

// Small builders for the panels the stand-ins and the boot page draw: rectangles placed by anchors,
// rounded panels, outlined labels and rounded buttons, in the game's look.
namespace platform::widgets {

// A screen-space canvas on the 1080 x 1920 reference, painted at this sorting order.
engine::GameObject* ScreenCanvas(const std::string& name, int sortingOrder, engine::Transform* parent = nullptr);
// A rectangle between two anchors (fractions of the parent), with a size added to them.
engine::ui::RectTransform* Rect(const std::string& name, engine::Transform* parent, glm::vec2 anchorMin,
                                glm::vec2 anchorMax, glm::vec2 size = {0.0f, 0.0f});
// A rectangle that fills its parent.
engine::ui::RectTransform* FullRect(const std::string& name, engine::Transform* parent);
// A rounded panel (sliced) or a flat rectangle of colour.
engine::ui::Image* Panel(engine::ui::RectTransform* rect, const engine::Color& color, bool rounded = true);
// A bold outlined label filling the rectangle.
engine::ui::Text* Label(engine::ui::RectTransform* rect, const std::string& text, int fontSize,
                        const engine::Color& color = engine::Color::white);
// A rounded button with its label; onClick runs on a click.
engine::ui::Button* MakeButton(engine::ui::RectTransform* rect, const std::string& text, const engine::Color& color,
                               std::function<void()> onClick);

}  // namespace platform::widgets
