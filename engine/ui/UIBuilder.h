#pragma once
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class EventSystem;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

// Builds interface objects in code: rectangles placed by anchors, rounded panels, outlined labels
// and rounded buttons, on screen canvases drawn over the 1080 x 1920 reference.
namespace engine::ui::UIBuilder {

// A screen-space canvas, painted at this sorting order.
GameObject* ScreenCanvas(const std::string& name, int sortingOrder, Transform* parent = nullptr,
                         float matchWidthOrHeight = 0.5f);
// A rectangle between two anchors (fractions of the parent), with a size added to them.
RectTransform* Rect(const std::string& name, Transform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                    glm::vec2 size = {0.0f, 0.0f});
// A rectangle of this size around one anchor point, moved from it by the offset.
RectTransform* Placed(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset);
// A rectangle that fills its parent.
RectTransform* FullRect(const std::string& name, Transform* parent);
// A rounded panel (sliced) or a flat rectangle of colour.
Image* Panel(RectTransform* rect, const Color& color, bool rounded = true);

// The three steps of the type scale every label takes its size from.
enum class TextSize { Title, Body, Small };
// canvas units of a step on the 1080 x 1920 reference
int FontSize(TextSize size);
// The outline that sets text of this colour off: dark around light text, light around dark text.
Color OutlineFor(const Color& textColor);
// A bold label filling the rectangle, outlined so that it reads on any background.
Text* Label(RectTransform* rect, const std::string& text, TextSize size, const Color& color = Color::white);
// A rounded button with its label; onClick runs on a click.
Button* MakeButton(RectTransform* rect, const std::string& text, const Color& color, std::function<void()> onClick);

// A picture or label that only shows: touches go through it to what lies behind.
template <class Shown>
Shown* PassThrough(Shown* graphic) {
    graphic->raycastTarget = false;
    return graphic;
}

// A click handler that calls the component's method only while the component lives.
template <class Owner>
std::function<void()> WhileAlive(Owner* owner, void (Owner::*method)()) {
    return [self = Ref<Owner>(owner), method] {
        if (self) (self.Get()->*method)();
    };
}

// The event system that turns touches into clicks, made (and kept across scene loads) when none is there.
EventSystem* EnsureEventSystem();

}  // namespace engine::ui::UIBuilder
