#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "support/EngineFixture.h"

namespace {

namespace w = engine::ui::UIBuilder;
using engine::Color;

bool Light(const Color& c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }
bool Dark(const Color& c) { return c.r < 0.2f && c.g < 0.2f && c.b < 0.3f; }

// Dark text on a pale panel gets a light outline, light text a dark one, so both read.
TEST(UIBuilderOutline, ContrastsWithTheText) {
    const struct {
        const char* text;
        bool lightOutline;
    } cases[] = {
        {"#FFFFFF", false},  // white labels on buttons
        {"#FFE27A", false},  // the boot page's yellow title
        {"#FFD94D", false},  // the overlays' gold titles
        {"#2B3A55", true},   // dark text on cream dialogs
        {"#E23C3C", true},   // the withdrawal window's red on cream
        {"#000000", true},
    };
    for (const auto& c : cases) {
        const Color outline = w::OutlineFor(Color::FromHex(c.text));
        EXPECT_TRUE(c.lightOutline ? Light(outline) : Dark(outline)) << c.text << " gets " << outline.ToHex();
    }
}

class UIBuilderLabel : public testsupport::EngineTest {};

// A label takes its size from the three-step scale and its outline from its colour.
TEST_F(UIBuilderLabel, TakesTheTypeScaleAndAContrastingOutline) {
    engine::GameObject* canvas = w::ScreenCanvas("Canvas", 0);
    engine::ui::Text* title = w::Label(w::FullRect("Title", canvas->transform()), "标题", w::TextSize::Title);
    engine::ui::Text* body = w::Label(w::FullRect("Body", canvas->transform()), "正文", w::TextSize::Body, Color::FromHex("#2B3A55"));
    engine::ui::Text* small = w::Label(w::FullRect("Small", canvas->transform()), "小字", w::TextSize::Small);
    EXPECT_GT(title->fontSize, body->fontSize);
    EXPECT_GT(body->fontSize, small->fontSize);
    EXPECT_GT(title->outlineWidth, 0.0f);
    EXPECT_TRUE(Dark(title->outlineColor));
    EXPECT_TRUE(Light(body->outlineColor));
}

}  // namespace
