/*
 * Checks text that types itself out, first the function that cuts a text after a number of
 * letters, then the tween that raises that number over time. Letters are code points, and in rich
 * mode tags take no part in the count.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/TextTween.h"
#include "support/EngineFixture.h"

namespace {

TEST(TypedTextTest, KeepsTagsWholeAndCountsCodePoints) {
    struct Case {
        const char* text;
        int letters;
        bool rich;
        const char* typed;
    };
    // When the cut falls inside a tag pair, the closing tag is still added so the markup stays
    // balanced. Without rich mode the characters of a tag count as letters, so two letters of the
    // third bold case give <b.
    const Case cases[] = {
        {"Hello", 2, true, "He"},
        {"<color=#FF0000>Hi</color> you", 1, true, "<color=#FF0000>H</color>"},
        {"<color=#FF0000>Hi</color> you", 4, true, "<color=#FF0000>Hi</color> y"},
        {"<b>x</b>", 0, true, "<b></b>"},
        {"<b>x</b>", 2, false, "<b"},
        {"升级成功!", 2, true, "升级"},
        {"a < b", 3, true, "a <"},  // a lone '<' is a letter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::TypedText(c.text, c.letters, c.rich), c.typed);
    }
    EXPECT_EQ(engine::CountLetters("<color=#FF0000>Hi</color> you", true), 6);
    EXPECT_EQ(engine::CountLetters("升级成功!", true), 5);
}

class TextTweenTest : public testsupport::EngineTest {};

TEST_F(TextTweenTest, TypesOneCodePointAtATime) {
    std::string label;
    std::vector<std::string> seen;
    engine::DOText([&] { return label; }, [&](const std::string& s) { label = s; }, "<b>胜利</b>!", 0.3f)
        .SetEase(engine::Ease::Linear)
        .OnUpdate([&] {
            // Updates come more often than letters, so a text is recorded when it differs from the
            // last one seen. Three letters in 0.3 s change the label every 0.1 s, after an opening
            // state with empty tags.
            if (seen.empty() || seen.back() != label) seen.push_back(label);
        });
    Seconds(0.3);
    EXPECT_EQ(seen, (std::vector<std::string>{"<b></b>", "<b>胜</b>", "<b>胜利</b>", "<b>胜利</b>!"}));
}

TEST_F(TextTweenTest, OldTextGivesWayLetterByLetter) {
    std::string label = "xxxx";
    engine::DOText([&] { return label; }, [&](const std::string& s) { label = s; }, "abcd", 1.0f)
        .SetEase(engine::Ease::Linear);
    Seconds(0.5);
    // Half of the four letters are typed, and the rest of the old text still shows behind them.
    EXPECT_EQ(label, "abxx");
    Seconds(0.5);
    EXPECT_EQ(label, "abcd");
}

}  // namespace
