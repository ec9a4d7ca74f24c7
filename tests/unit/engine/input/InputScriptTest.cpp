/*
 * Feeds script texts to `ParseInputScript` and checks the lines it hands back, or the error it
 * gives instead. The good scripts come first and pin down each field of a parsed line. A
 * parameterised suite then puts one bad line among good ones, and the last tests cover frame
 * order, the form of the message and `LoadInputScript` on paths that hold no ordinary file. No
 * engine runs here, so these tests show what a line means but not how it plays. The tests share no
 * state.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/input/InputScript.h"

namespace {

using engine::KeyCode;
using engine::ParseInputScript;
using Verb = engine::ScriptLine::Verb;

TEST(InputScript, ReadsEveryKindOfActionAndSkipsBlankAndCommentLines) {
    // Eight source lines give six actions: the comment and the blank line yield none. The others
    // vary in line ending, spacing and number form, so one text covers the reader's tolerance too.
    const auto parsed = ParseInputScript(
        "# a drag, then the back key\n"
        "60 down 540 300\n"
        "\n"
        "61 move 540.5 400\r\n"
        "  70   up 540 400  \n"
        "80 key escape\n"
        "80 key back\n"
        "81 key f1\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const auto& a = parsed.script.lines;
    // The checks below index up to `a[5]`, so a wrong count has to end the test here.
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[0].frame, 60);
    EXPECT_FALSE(a[0].relative);
    EXPECT_EQ(a[0].verb, Verb::Down);
    EXPECT_EQ(a[0].position, glm::vec2(540, 300));
    EXPECT_EQ(a[0].lineNumber, 2);
    EXPECT_EQ(a[1].verb, Verb::Move);
    // This line ended in "\r\n", so the carriage return must not become part of the last number.
    // Both values are exact in a float, which makes the plain comparison sound.
    EXPECT_EQ(a[1].position, glm::vec2(540.5f, 400));
    EXPECT_EQ(a[2].frame, 70);
    EXPECT_EQ(a[2].verb, Verb::Up);
    // The excerpt loses the spaces around the line but keeps the run of three inside it.
    EXPECT_EQ(a[2].excerpt, "70   up 540 400");
    EXPECT_EQ(a[3].verb, Verb::Key);
    EXPECT_EQ(a[3].key, KeyCode::Escape);
    EXPECT_EQ(a[4].key, KeyCode::Escape);  // the Android back key is the back key too
    EXPECT_EQ(a[5].key, KeyCode::F1);
}

TEST(InputScript, ReadsNamedTargetsRelativeFramesAndDefaults) {
    const auto parsed = ParseInputScript(
        "10 await Menu/OnClickOnSettings\n"
        "+0 tap OnClickOnSettings\n"
        "+30 await WinUI|LoseUI 1200\n"
        "+2 drag item:3 Barrel\n"
        "+2 drag item:3 Barrel 45\n"
        "+5 swipe ItemsShelf -300 0.5\n"
        "+5 swipe ItemsShelf 300 0 8\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const auto& a = parsed.script.lines;
    ASSERT_EQ(a.size(), 7u);
    EXPECT_EQ(a[0].verb, Verb::Await);
    EXPECT_EQ(a[0].target, "Menu/OnClickOnSettings");
    // No time-out is written on this line, so the default stands in; the third line gives its own,
    // 1200.
    EXPECT_EQ(a[0].frames, engine::kDefaultAwaitFrames);
    EXPECT_TRUE(a[1].relative);
    // For a relative line `frame` holds the offset as written, here 0, and not a frame of the
    // game. It has to be read together with `relative`.
    EXPECT_EQ(a[1].frame, 0);
    EXPECT_EQ(a[1].verb, Verb::Tap);
    EXPECT_EQ(a[2].frame, 30);
    // Alternatives stay one string in the parsed line.
    EXPECT_EQ(a[2].target, "WinUI|LoseUI");
    EXPECT_EQ(a[2].frames, 1200);
    EXPECT_EQ(a[3].verb, Verb::Drag);
    EXPECT_EQ(a[3].destination, "Barrel");
    EXPECT_EQ(a[3].frames, engine::kDefaultDragFrames);
    EXPECT_EQ(a[4].frames, 45);
    EXPECT_EQ(a[5].verb, Verb::Swipe);
    // A swipe has no second name; its `position` is the pixel offset to travel, so negative and
    // fractional values are valid.
    EXPECT_EQ(a[5].position, glm::vec2(-300, 0.5f));
    // A swipe without a frame count takes the same default as a drag.
    EXPECT_EQ(a[5].frames, engine::kDefaultDragFrames);
    EXPECT_EQ(a[6].frames, 8);
}

// Typed text keeps its spaces and Chinese characters; \" and \\ stand for a quote and a backslash.
TEST(InputScript, ReadsTypedTextBetweenQuotes) {
    struct Case {
        const char* line;
        const char* typed;
    };
    // The second case has spaces before, inside and after the quotes, and only those inside are
    // typed. In the third, the # belongs to the text and starts no comment.
    const Case cases[] = {
        {R"(10 text "12")", "12"},
        {R"(10   text   " a  b "  )", " a  b "},
        {R"(10 text "关卡 #3")", "关卡 #3"},
        {R"(10 text "say \"hi\" \\ done")", R"(say "hi" \ done)"},
    };
    for (const Case& c : cases) {
        // These lines have no newline at their end, so a last line without one is read as well.
        const auto parsed = ParseInputScript(c.line);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        ASSERT_EQ(parsed.script.lines.size(), 1u);
        EXPECT_EQ(parsed.script.lines[0].verb, Verb::Text);
        EXPECT_EQ(parsed.script.lines[0].typed, c.typed) << c.line;
    }
}

TEST(InputScript, EmptyTextIsAnEmptyScript) {
    // A script without actions is valid: no error, no lines.
    const auto parsed = ParseInputScript("");
    EXPECT_TRUE(parsed.ok());
    EXPECT_TRUE(parsed.script.lines.empty());
}

// One bad line and a piece of the message it must cause. The test puts the line into a script by
// itself, so `line` carries no newline.
struct MalformedCase {
    const char* line;
    const char* reason;  // part of the error
};

class MalformedInputScript : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedInputScript, NamesTheLineNumberAndItsText) {
    const MalformedCase& c = GetParam();
    // The bad line comes third, after a good line and a comment, so its number is right only if
    // comments are counted. The first line is at frame 10, which the "5 down 1 2" case relies on
    // to be out of order.
    const auto parsed = ParseInputScript(std::string("10 down 1 2\n# fine so far\n") + c.line + "\n90 up 1 2\n");
    ASSERT_FALSE(parsed.ok());
    EXPECT_NE(parsed.error.find("line 3"), std::string::npos) << parsed.error;
    EXPECT_NE(parsed.error.find(std::string("'") + c.line + "'"), std::string::npos) << parsed.error;
    EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << parsed.error;
    // One bad line spoils the whole script: neither the good line before it nor the one after it
    // is handed back.
    EXPECT_TRUE(parsed.script.lines.empty());
}

// Some cases sit close to valid input. "nan" is refused although common number parsers accept it,
// and "+-3" has a sign too many. In the case with the escaped quote, the backslash makes the last
// quote part of the text, so the text is never closed.
INSTANTIATE_TEST_SUITE_P(EachKind, MalformedInputScript,
                         ::testing::Values(MalformedCase{"sixty down 1 2", "frame must be a whole number"},
                                           MalformedCase{"-5 down 1 2", "frame must be a whole number"},
                                           MalformedCase{"12.5 down 1 2", "frame must be a whole number"},
                                           MalformedCase{"+ down 1 2", "frame must be a whole number"},
                                           MalformedCase{"+-3 down 1 2", "frame must be a whole number"},
                                           MalformedCase{"20", "an action"},
                                           MalformedCase{"20 jump 1 2", "unknown action 'jump'"},
                                           MalformedCase{"20 down 1", "two coordinates"},
                                           MalformedCase{"20 move 1 2 3", "two coordinates"},
                                           MalformedCase{"20 up x 2", "coordinates must be numbers"},
                                           MalformedCase{"20 down 1 nan", "coordinates must be numbers"},
                                           MalformedCase{"20 key", "one key name"},
                                           MalformedCase{"20 key escape now", "one key name"},
                                           MalformedCase{"20 key hyperspace", "unknown key 'hyperspace'"},
                                           MalformedCase{"5 down 1 2", "comes after frame 10"},
                                           MalformedCase{"20 await", "a name and a time-out"},
                                           MalformedCase{"20 await Gear 0", "at least 1"},
                                           MalformedCase{"20 await Gear soon", "at least 1"},
                                           MalformedCase{"20 await Gear 60 now", "a name and a time-out"},
                                           MalformedCase{"20 tap", "one name"},
                                           MalformedCase{"20 tap A B", "one name"},
                                           MalformedCase{"20 tap Panel//Close", "empty name"},
                                           MalformedCase{"20 tap Win|", "empty name"},
                                           MalformedCase{"20 drag A", "two names"},
                                           MalformedCase{"20 drag A /B", "empty name"},
                                           MalformedCase{"20 drag A B -1", "at least 1"},
                                           MalformedCase{"20 swipe A 10", "a name, two pixel offsets"},
                                           MalformedCase{"20 swipe A left 0", "offsets must be numbers"},
                                           MalformedCase{"20 swipe A 1 0 0", "at least 1"},
                                           MalformedCase{"20 text", "one quoted text"},
                                           MalformedCase{"20 text 12", "one quoted text"},
                                           MalformedCase{"20 text \"12", "no closing quote"},
                                           MalformedCase{"20 text \"12\\\"", "no closing quote"},
                                           MalformedCase{"20 text \"1\" \"2\"", "nothing may follow"},
                                           MalformedCase{"20 text \"\"", "is empty"}));

// A line's end is known before it runs (a tap ends a frame later, a drag after its moves), so a
// later absolute frame that comes before it is refused.
TEST(InputScript, AnAbsoluteFrameMayNotComeBeforeTheEndOfTheLinesBefore) {
    // The drag runs from 10 to 30, and a line at exactly 30 may follow. The tap starts at 35 and
    // ends at 36, so 36 is accepted too: equal frames are fine, only earlier ones are not.
    EXPECT_TRUE(ParseInputScript("10 drag A B 20\n30 key escape\n+5 tap C\n36 key escape\n").ok());
    // The same tap again ends at 36, so an absolute 35 is one frame too early. The message names
    // that end, 36, and not the 35 on which the tap began.
    const auto parsed = ParseInputScript("10 drag A B 20\n+5 tap C\n35 key escape\n");
    EXPECT_NE(parsed.error.find("line 3 '35 key escape': frame 35 comes after frame 36"), std::string::npos) << parsed.error;
}

// Whatever a script holds, the message stays one short printable line.
TEST(InputScript, AnErrorQuotesAShortPrintableExcerptOfTheLine) {
    // The three unprintable bytes turn into one question mark each, while the printable "[31m"
    // between them stays.
    const auto binary = ParseInputScript(std::string("10 \x01\x1b[31m\xff") + "\n");
    EXPECT_NE(binary.error.find("'10 ??[31m?'"), std::string::npos) << binary.error;

    const auto longLine = ParseInputScript("10 " + std::string(100000, 'x') + "\n");
    ASSERT_FALSE(longLine.ok());
    // The line is over 100,000 characters long, so the bound holds only if the excerpt is cut; the
    // dots before the closing quote mark the cut.
    EXPECT_LT(longLine.error.size(), 300u);
    EXPECT_NE(longLine.error.find("xxx...'"), std::string::npos) << longLine.error;
}

TEST(InputScript, AMissingFileIsAnError) {
    const auto loaded = engine::LoadInputScript("/nonexistent/input.script");
    EXPECT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error.find("/nonexistent/input.script"), std::string::npos);
}

// A pipe would hold the start for ever and /dev/zero never ends: only regular files are read.
TEST(InputScript, OnlyARegularFileIsRead) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // directory.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bb_script_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string fifo = (dir / "pipe").string();
    // Nobody writes to this pipe, so a plain blocking open for reading would wait here and hang
    // the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero"), dir.string()}) {
        const auto loaded = engine::LoadInputScript(path);
        // `rfind` with position 0 matches only at the start, so this checks a prefix. What follows
        // " is " may differ between the three kinds of path.
        EXPECT_EQ(loaded.error.rfind("cannot read input script: " + path + " is ", 0), 0u) << loaded.error;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
