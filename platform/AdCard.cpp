/*
 * Builds an advertisement card as a small tree of rectangles under the given place. BuildAdCard
 * picks one of two fixed layouts, and the helpers above it fill the parts in. All graphics are
 * made through Paint or Write, which keep them from taking touches. Nothing is stored here, so a
 * second call on the same place builds another card.
 */
#include "platform/AdCard.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "platform/PublisherLook.h"

namespace platform {

namespace {

namespace w = engine::ui::UIBuilder;
namespace look = PublisherLook;
using engine::ui::RectTransform;

// Returns the image so that a caller can still change it, as Thumbnail does with the star's
// sprite.
engine::ui::Image* Paint(RectTransform* rect, const engine::Color& colour, bool rounded = true) {
    return w::PassThrough(w::Panel(rect, colour, rounded));
}

engine::ui::Text* Write(RectTransform* rect, const std::string& text, w::TextSize size, const engine::Color& colour,
                        engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter) {
    engine::ui::Text* label = w::PassThrough(w::Label(rect, text, size, colour));
    label->alignment = alignment;
    return label;
}

// the picture of the advertised game: a bright tile with a star
void Thumbnail(RectTransform* rect) {
    Paint(rect, look::Thumbnail);
    // The star fills the middle 64% of the tile on both axes, from 0.18 to 0.82.
    engine::ui::Image* star = Paint(w::Rect("Star", rect, {0.18f, 0.18f}, {0.82f, 0.82f}), engine::Color::white, false);
    star->sprite = engine::ui::Sprites::Star();
}

// the small grey "广告" mark every advertisement carries in its top right corner
void AdTag(RectTransform* card, glm::vec2 size) {
    // Anchored at the top right corner and shifted by minus half its size: a 96 by 52 tag moves by
    // (-48, -26).
    RectTransform* tag = w::Placed("AdTag", card, {1.0f, 1.0f}, size, -0.5f * size);
    Paint(tag, look::AdTag);
    Write(w::FullRect("Text", tag), "广告", w::TextSize::Small, engine::Color::white);
}

}  // namespace

void BuildAdCard(RectTransform* place, AdCardShape shape) {
    RectTransform* card = w::Rect("Card", place, {0, 0}, {1, 1}, {-12, -12});
    Paint(card, look::Card);
    // Tall stacks its parts upward: button from 0.04 to 0.2, headline from 0.2 to 0.4, picture
    // from 0.42 to 0.9.
    if (shape == AdCardShape::Tall) {
        Thumbnail(w::Rect("Picture", card, {0.1f, 0.42f}, {0.9f, 0.9f}));
        Write(w::Rect("Headline", card, {0.0f, 0.2f}, {1.0f, 0.4f}), "小游戏", w::TextSize::Small, look::CardText);
        RectTransform* button = w::Rect("Button", card, {0.12f, 0.04f}, {0.88f, 0.2f});
        Paint(button, look::CallToAction);
        Write(w::FullRect("Text", button), "试玩", w::TextSize::Small, engine::Color::white);
        AdTag(card, {84, 48});
        return;
    }
    // Wide sets its parts side by side: picture up to 0.25, both texts from 0.29 to 0.7, button
    // from 0.72. Widening one column means moving its neighbours.
    Thumbnail(w::Rect("Picture", card, {0.03f, 0.12f}, {0.25f, 0.88f}));
    Write(w::Rect("Headline", card, {0.29f, 0.5f}, {0.7f, 0.92f}), "趣味小游戏", w::TextSize::Body, look::CardText,
          engine::ui::TextAnchor::MiddleLeft);
    Write(w::Rect("Note", card, {0.29f, 0.1f}, {0.7f, 0.5f}), "轻松一刻 · 免费畅玩", w::TextSize::Small, look::CardNote,
          engine::ui::TextAnchor::MiddleLeft);
    RectTransform* button = w::Rect("Button", card, {0.72f, 0.22f}, {0.97f, 0.78f});
    Paint(button, look::CallToAction);
    Write(w::FullRect("Text", button), "立即体验", w::TextSize::Small, engine::Color::white);
    AdTag(card, {96, 52});
}

}  // namespace platform
