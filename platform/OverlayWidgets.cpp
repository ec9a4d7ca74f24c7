/*
 * Builds the basic pieces of an overlay by creating game objects and adding UI components to them.
 * ScreenCanvas gives the root, Rect and FullRect create child rectangles under a parent, and
 * Panel, Label and MakeButton then add their components to a rectangle that exists already. A
 * caller therefore makes the rectangle first and dresses it afterwards.
 */
#include "platform/OverlayWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"

namespace platform::widgets {

using engine::GameObject;
using engine::ui::RectTransform;

GameObject* ScreenCanvas(const std::string& name, int sortingOrder, engine::Transform* parent) {
    GameObject* root = GameObject::CreateWith<RectTransform>(name, parent);
    // 0.5 weighs width and height equally when the canvas is scaled to the screen.
    root->AddComponent<engine::ui::CanvasScaler>()->matchWidthOrHeight = 0.5f;
    root->AddComponent<engine::ui::Canvas>()->sortingOrder = sortingOrder;
    return root;
}

RectTransform* Rect(const std::string& name, engine::Transform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                    glm::vec2 size) {
    // The cast is unchecked and relies on CreateWith<RectTransform> having made the object's
    // transform a RectTransform.
    auto* rect = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    // The size is added to the span of the anchors: with equal anchors it is the whole size, while
    // anchors 0 to 1 across and a width of 0 give the parent's full width.
    rect->SetSizeDelta(size);
    return rect;
}

RectTransform* FullRect(const std::string& name, engine::Transform* parent) {
    return Rect(name, parent, {0.0f, 0.0f}, {1.0f, 1.0f});
}

engine::ui::Image* Panel(RectTransform* rect, const engine::Color& color, bool rounded) {
    auto* image = rect->gameObject()->AddComponent<engine::ui::Image>();
    // Without rounding no sprite is set, and the image keeps its default type.
    if (rounded) {
        image->sprite = engine::ui::Sprites::RoundedPanel();
        image->type = engine::ui::Image::Type::Sliced;
    }
    image->color = color;
    return image;
}

engine::ui::Text* Label(RectTransform* rect, const std::string& text, int fontSize, const engine::Color& color) {
    auto* label = rect->gameObject()->AddComponent<engine::ui::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->fontStyle = engine::ui::Text::FontStyle::Bold;
    label->alignment = engine::ui::TextAnchor::MiddleCenter;
    label->color = color;
    label->outlineWidth = 3.0f;
    return label;
}

engine::ui::Button* MakeButton(RectTransform* rect, const std::string& text, const engine::Color& color,
                               std::function<void()> onClick) {
    auto* image = rect->gameObject()->AddComponent<engine::ui::Image>();
    image->sprite = engine::ui::Sprites::RoundedButton();
    image->type = engine::ui::Image::Type::Sliced;
    image->color = color;
    auto* button = rect->gameObject()->AddComponent<engine::ui::Button>();
    button->onClick.Add(std::move(onClick));
    // The text sits in a child that fills the button, separate from the image on the button's own
    // object. It takes Label's default colour, white.
    Label(FullRect("Label", rect), text, 48);
    return button;
}

}  // namespace platform::widgets
