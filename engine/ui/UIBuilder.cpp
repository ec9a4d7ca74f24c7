/*
 * Assembles interface objects in code, from canvases and rectangles to panels, labels and buttons.
 * Rect creates a child object with its anchors and size, and Placed and FullRect are built on it.
 * Panel, Label and MakeButton then add components to the object of a rectangle that the caller has
 * already made. ScreenCanvas gives a root for such a tree, and EnsureEventSystem supplies the
 * event system.
 */
#include "engine/ui/UIBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace engine::ui::UIBuilder {

namespace {

Image* SlicedImage(RectTransform* rect, std::shared_ptr<Sprite> sprite, const Color& color) {
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->type = Image::Type::Sliced;
    image->color = color;
    return image;
}

}  // namespace

GameObject* ScreenCanvas(const std::string& name, int sortingOrder, Transform* parent, float matchWidthOrHeight) {
    GameObject* root = GameObject::CreateWith<RectTransform>(name, parent);
    root->AddComponent<CanvasScaler>()->matchWidthOrHeight = matchWidthOrHeight;
    root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return root;
}

RectTransform* Rect(const std::string& name, Transform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 size) {
    auto* rect = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetSizeDelta(size);
    return rect;
}

// Both anchors are the same point and the pivot is the centre, so offset runs from that point in
// the parent to the middle of the new rectangle.
RectTransform* Placed(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
    RectTransform* rect = Rect(name, parent, anchor, anchor, size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

RectTransform* FullRect(const std::string& name, Transform* parent) { return Rect(name, parent, {0.0f, 0.0f}, {1.0f, 1.0f}); }

Image* Panel(RectTransform* rect, const Color& color, bool rounded) {
    if (rounded) return SlicedImage(rect, Sprites::RoundedPanel(), color);
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->color = color;
    return image;
}

int FontSize(TextSize size) {
    switch (size) {
        case TextSize::Title: return 80;
        case TextSize::Body: return 52;
        case TextSize::Small: return 38;
    }
    // Reached only by a value outside the enum, which then gets the Body size.
    return 52;
}

// Picks an outline that contrasts with the text by weighing the channels for brightness: pure
// green gives 0.7152 and a dark outline, pure red 0.2126 and a light one. The text's alpha plays
// no part.
Color OutlineFor(const Color& textColor) {
    const float luminance = 0.2126f * textColor.r + 0.7152f * textColor.g + 0.0722f * textColor.b;
    return luminance < 0.5f ? Color(1.0f, 1.0f, 1.0f, 0.85f) : Color(0.05f, 0.07f, 0.15f, 0.85f);
}

Text* Label(RectTransform* rect, const std::string& text, TextSize size, const Color& color) {
    auto* label = rect->gameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = FontSize(size);
    label->fontStyle = Text::FontStyle::Bold;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = color;
    label->outlineColor = OutlineFor(color);
    label->outlineWidth = size == TextSize::Small ? 2.0f : 3.0f;
    return label;
}

// The face and the Button go on rect's own object, while the text goes on a new child that fills
// it, so rect should not already carry an image.
Button* MakeButton(RectTransform* rect, const std::string& text, const Color& color, std::function<void()> onClick) {
    SlicedImage(rect, Sprites::RoundedButton(), color);
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->onClick.Add(std::move(onClick));
    Label(FullRect("Label", rect), text, TextSize::Body);
    return button;
}

// Repeated calls return the one that exists. A new one is kept across scene loads, so later scenes
// find it here too.
EventSystem* EnsureEventSystem() {
    if (auto* existing = FindObjectOfType<EventSystem>()) return existing;
    GameObject* holder = GameObject::Create("EventSystem");
    DontDestroyOnLoad(holder);
    return holder->AddComponent<EventSystem>();
}

}  // namespace engine::ui::UIBuilder
