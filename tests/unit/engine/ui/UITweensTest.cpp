/*
 * Runs the UI tween shortcuts on components under the fixture's canvas and samples their values as
 * simulated time passes. The tests start linear tweens, step to the halfway mark, then step past
 * the end. Halfway values are compared with a tolerance, end values exactly. The second test does
 * the same for text with tags, where progress is counted in visible characters.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "unit/engine/ui/UiTestSupport.h"

using engine::Color;
using engine::Ease;

namespace {

class UITweensTest : public uitest::UiTest {};

TEST_F(UITweensTest, ShortcutsDriveTheirPropertyAndStopByTarget) {
    engine::ui::RectTransform* rect = MakeRect("Panel", root());
    auto* image = rect->gameObject()->AddComponent<engine::ui::Image>();
    auto* group = rect->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    image->fillAmount = 0.0f;
    engine::ui::DOFade(image, 0.0f, 1.0f).SetEase(Ease::Linear);
    engine::ui::DOFade(group, 0.5f, 1.0f).SetEase(Ease::Linear);
    engine::ui::DOFillAmount(image, 1.0f, 1.0f).SetEase(Ease::Linear);
    engine::ui::DOAnchorPos(rect, {100, 50}, 1.0f).SetEase(Ease::Linear);
    engine::ui::DOSizeDelta(rect, {300, 100}, 1.0f).SetEase(Ease::Linear);
    // Half of a linear second puts each value midway: the group's alpha goes from 1 to 0.5 and
    // reads 0.75, the width goes from 100 to 300 and reads 200.
    Seconds(0.5);
    EXPECT_NEAR(0.5f, image->color.a, 0.02f);
    EXPECT_NEAR(0.75f, group->alpha, 0.02f);
    EXPECT_NEAR(0.5f, image->fillAmount, 0.02f);
    EXPECT_NEAR(50.0f, rect->anchoredPosition().x, 1.0f);
    EXPECT_NEAR(200.0f, rect->sizeDelta().x, 2.0f);
    // The total is now 1.1 seconds, past the end, so the targets must be met exactly.
    Seconds(0.6);
    EXPECT_EQ(0.0f, image->color.a);
    EXPECT_EQ(glm::vec2(100, 50), rect->anchoredPosition());
    EXPECT_EQ(glm::vec2(300, 100), rect->sizeDelta());

    // one axis at a time, and a kill by the rectangle stops it where it is
    engine::ui::DOAnchorPosY(rect, 250, 1.0f).SetEase(Ease::Linear);
    // This tween belongs to the image, not the rectangle, so the kill below counts one tween and
    // the colour still reaches red.
    engine::ui::DOColor(image, Color::red, 1.0f);
    Seconds(0.5);
    EXPECT_EQ(100.0f, rect->anchoredPosition().x);
    EXPECT_EQ(1, engine::DOKill(rect));
    const float y = rect->anchoredPosition().y;
    Seconds(0.6);
    EXPECT_EQ(y, rect->anchoredPosition().y);
    EXPECT_EQ(Color::red, image->color);
}

TEST_F(UITweensTest, TextTypesInWithItsTagsWhole) {
    auto* text = MakeRect("Label", root())->gameObject()->AddComponent<engine::ui::Text>();
    engine::ui::DOText(text, "<b>你好</b>ab", 1.0f).SetEase(Ease::Linear);
    Seconds(0.5);
    // Four characters are visible, so halfway shows two. The tags are not counted and the bold
    // pair is already closed.
    EXPECT_EQ("<b>你好</b>", engine::ui::RichText::Truncate(text->text, 2));
    EXPECT_EQ(2, engine::ui::RichText::VisibleLength(text->text));
    Seconds(0.6);
    EXPECT_EQ("<b>你好</b>ab", text->text);
}

}  // namespace
