#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "unit/engine/ui/UiTestSupport.h"

using engine::Color;
using engine::ui::RichText;
using engine::ui::Text;
using engine::ui::TextRun;
using engine::ui::TextStyle;

namespace {

std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs)
        out += "[" + r.text + "|" + r.style.color.ToHex() + (r.style.bold ? "|b" : "") + "|" + std::to_string(static_cast<int>(r.style.size)) + "]";
    return out;
}

TEST(RichTextTest, ParsesNestedTagsAndKeepsWhatIsNotATag) {
    const TextStyle base{Color::white, false, 20};
    struct Case {
        const char* text;
        const char* runs;
    };
    const Case cases[] = {
        {"plain", "[plain|#FFFFFF|20]"},
        {"a<b>b</b>c", "[a|#FFFFFF|20][b|#FFFFFF|b|20][c|#FFFFFF|20]"},
        {"<color=#FF0000>red <b>bold <size=30>big</size></b></color>!",
         "[red |#FF0000|20][bold |#FF0000|b|20][big|#FF0000|b|30][!|#FFFFFF|20]"},
        {"<color=#00FF0080>half</color>", "[half|#00FF0080|20]"},
        {"<color=yellow>金币</color> x3", "[金币|#FFFF00|20][ x3|#FFFFFF|20]"},
        {"<i>kept</i>", "[<i>kept</i>|#FFFFFF|20]"},                       // unknown tags are text
        {"<color=#GG0000>x</color>", "[<color=#GG0000>x</color>|#FFFFFF|20]"},  // bad colour: not a tag, nor its close
        {"<b>x</color>y</b>", "[x</color>y|#FFFFFF|b|20]"},                 // a close that does not match stays text
        {"<size=0>x</size>", "[<size=0>x</size>|#FFFFFF|20]"},
        {"1 < 2 > 0", "[1 < 2 > 0|#FFFFFF|20]"},
        {"<b>open", "[open|#FFFFFF|b|20]"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.runs, Describe(RichText::Parse(c.text, base))) << c.text;
}

TEST(RichTextTest, ColourTagsFadeWithTheLabel) {
    const auto runs = RichText::Parse("<color=#FF000080>x</color>", TextStyle{Color(1, 1, 1, 0.5f), false, 20});
    ASSERT_EQ(1u, runs.size());
    EXPECT_NEAR(0.25f, runs[0].style.color.a, 0.01f);
}

TEST(RichTextTest, TruncateKeepsTagsAndClosesThem) {
    struct Case {
        const char* text;
        int visible;
        const char* expected;
    };
    const Case cases[] = {
        {"<color=red>abc</color>def", 2, "<color=red>ab</color>"},
        {"<color=red>abc</color>def", 4, "<color=red>abc</color>d"},
        {"<b><size=30>你好</size></b>世界", 1, "<b><size=30>你</size></b>"},
        {"ab<b>cd</b>", 2, "ab"},
        {"<i>x", 2, "<i"},
        {"abc", 10, "abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, RichText::Truncate(c.text, c.visible)) << c.text << " " << c.visible;
    EXPECT_EQ(7, RichText::VisibleLength("<b>你好</b>, abc"));
    EXPECT_EQ("你好, abc", RichText::Strip("<b>你好</b>, <color=red>abc</color>"));
}

class TextTest : public uitest::UiTest {
protected:
    Text* MakeText(const std::string& s, glm::vec2 size = {400, 200}) {
        auto* rect = MakeRect("Label", root(), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.0f), size);
        auto* text = rect->gameObject()->AddComponent<Text>();
        text->text = s;
        return text;
    }
};

TEST_F(TextTest, ChineseAndLatinAreMeasuredWithTheFont) {
    ASSERT_TRUE(engine::ui::Font::Default().loaded());
    Text* chinese = MakeText("开始战斗");
    Text* latin = MakeText("Battle");
    Text* empty = MakeText("");
    EXPECT_GT(chinese->preferredWidth(), 4 * 30.0f);  // four ideographs at size 40, each nearly square
    EXPECT_GT(latin->preferredWidth(), 0.0f);
    EXPECT_EQ(0.0f, empty->preferredWidth());
    EXPECT_GT(chinese->preferredHeight(), 40.0f);
    // bold and bigger text are wider
    const float plain = chinese->preferredWidth();
    chinese->text = "<b>开始战斗</b>";
    EXPECT_GE(chinese->preferredWidth(), plain);
    chinese->text = "<size=80>开始战斗</size>";
    EXPECT_NEAR(2 * plain, chinese->preferredWidth(), plain * 0.1f);
    // broken UTF-8 measures as replacement characters, never as nothing or a crash
    latin->text = std::string("ab\xE5\xBC", 4);
    EXPECT_GT(latin->preferredWidth(), 0.0f);
    // tags are not measured
    latin->text = "<color=red>Battle</color>";
    const float tagged = latin->preferredWidth();
    latin->text = "Battle";
    EXPECT_FLOAT_EQ(tagged, latin->preferredWidth());
}

TEST_F(TextTest, WrapsAtTheWidthAndAlignsEachLine) {
    Text* text = MakeText("一二三四五六七八九十", {160, 400});
    text->alignment = engine::ui::TextAnchor::UpperCenter;
    const auto& layout = text->CurrentLayout();
    ASSERT_GE(layout.lineWidths.size(), 3u);  // about 40 units an ideograph: four to a line
    for (float w : layout.lineWidths) EXPECT_LE(w, 160.01f);
    // centred: the first glyph starts half the spare width in
    EXPECT_NEAR(-80 + (160 - layout.lineWidths[0]) / 2, layout.glyphs[0].pen.x, 0.01f);
    // its height grows with the lines, and latin words are not split
    EXPECT_GT(text->preferredHeight(), 2.5f * 40);
    text->text = "merge merge merge";
    const auto& words = text->CurrentLayout().lineWidths;
    ASSERT_EQ(3u, words.size());  // one word a line, the spaces between not counted
    EXPECT_FLOAT_EQ(words[0], words[1]);
    EXPECT_FLOAT_EQ(words[0], words[2]);
}

TEST_F(TextTest, TruncatesLinesBelowTheRectangleButKeepsTheFirst) {
    Text* text = MakeText("one\ntwo\nthree", {400, 60});
    EXPECT_EQ(1u, text->CurrentLayout().lineWidths.size());
    text->rectTransform()->SetSizeDelta({400, 10});
    EXPECT_EQ(1u, text->CurrentLayout().lineWidths.size());
    text->verticalOverflow = Text::VerticalWrapMode::Overflow;
    EXPECT_EQ(3u, text->CurrentLayout().lineWidths.size());
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    Text* text = MakeText("999999", {200, 100});
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 10;
    text->resizeTextMaxSize = 120;
    const auto& layout = text->CurrentLayout();
    ASSERT_FALSE(layout.glyphs.empty());
    const float fitted = layout.glyphs[0].style.size;
    EXPECT_GT(fitted, 30.0f);
    EXPECT_LT(fitted, 120.0f);
    EXPECT_LE(layout.size.x, 200.01f);
    // one size up would not fit: the label is as large as it can be
    text->resizeTextForBestFit = false;
    text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    text->fontSize = static_cast<int>(fitted) + 1;
    EXPECT_TRUE(text->preferredWidth() > 200 || text->preferredHeight() > 100);
    // nothing fits: the smallest size
    text->resizeTextForBestFit = true;
    text->rectTransform()->SetSizeDelta({5, 5});
    EXPECT_EQ(10.0f, text->CurrentLayout().glyphs[0].style.size);
}

TEST_F(TextTest, PaintsGlyphsOverTheirOutlineInTheTagColours) {
    Text* text = MakeText("<color=#FF0000>A</color>B");
    text->outlineWidth = 3;
    std::vector<engine::ui::UIQuad> quads;
    text->Populate(quads);
    ASSERT_EQ(4u, quads.size());  // two outlines, then two glyphs
    EXPECT_EQ(text->outlineColor, quads[0].color);
    EXPECT_EQ(Color(1, 0, 0, 1), quads[2].color);
    EXPECT_EQ(Color::white, quads[3].color);
    // the outline is the larger picture, centred on the glyph
    const float outlineWidth = quads[0].position[1].x - quads[0].position[0].x;
    const float glyphWidth = quads[2].position[1].x - quads[2].position[0].x;
    EXPECT_GT(outlineWidth, glyphWidth);
    EXPECT_NEAR((quads[0].position[0].x + quads[0].position[1].x) / 2, (quads[2].position[0].x + quads[2].position[1].x) / 2, 0.5f);
    ASSERT_TRUE(quads[2].texture);
    EXPECT_NE(quads[2].uv[0], quads[2].uv[2]);
}

// A letter drawn for the first time goes into the atlas and only its corner of the atlas goes to
// the graphics card; a label that did not change draws nothing new.
TEST_F(TextTest, NewLettersRefreshOnlyTheirPartOfTheAtlas) {
    Text* text = MakeText("AB");
    text->fontSize = 37;  // a size no other test draws, so the letters below are new
    text->outlineWidth = 2;
    std::vector<engine::ui::UIQuad> quads;
    text->Populate(quads);
    ASSERT_FALSE(quads.empty());
    const std::shared_ptr<engine::Texture> atlas = quads.back().texture;
    ASSERT_TRUE(atlas);
    atlas->TakeChangedRegion();

    quads.clear();
    text->Populate(quads);
    EXPECT_TRUE(atlas->TakeChangedRegion().empty()) << "an unchanged label draws no letter again";

    text->text = "AB龘";
    quads.clear();
    text->Populate(quads);
    ASSERT_EQ(6u, quads.size());  // three outlines, three letters
    const engine::Texture::Region changed = atlas->TakeChangedRegion();
    ASSERT_FALSE(changed.empty());
    EXPECT_LT(changed.width * changed.height, atlas->width() * atlas->height() / 16) << "only the new letter's corner";
    // the new letter's picture lies inside the region uploaded (uv is from the bottom left)
    const engine::ui::UIQuad& letter = quads.back();
    const float size = static_cast<float>(atlas->width());
    EXPECT_GE(letter.uv[0].x * size, changed.x - 0.5f);
    EXPECT_LE(letter.uv[2].x * size, changed.x + changed.width + 0.5f);
    EXPECT_GE((1.0f - letter.uv[2].y) * size, changed.y - 0.5f);
    EXPECT_LE((1.0f - letter.uv[0].y) * size, changed.y + changed.height + 0.5f);

    // the quads kept for an unchanged label follow a new outline colour
    text->outlineColor = Color(0, 0, 1, 1);
    quads.clear();
    text->Populate(quads);
    EXPECT_EQ(Color(0, 0, 1, 1), quads[0].color);
}

}  // namespace
