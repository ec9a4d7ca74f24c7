#include <gtest/gtest.h>

#include "engine/input/InputScript.h"

namespace {

using engine::InputAction;
using engine::KeyCode;
using engine::ParseInputScript;

TEST(InputScript, ReadsEveryKindOfActionAndSkipsBlankAndCommentLines) {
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
    const auto& a = parsed.script.actions;
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[0].frame, 60);
    EXPECT_EQ(a[0].kind, InputAction::Kind::Down);
    EXPECT_EQ(a[0].position, glm::vec2(540, 300));
    EXPECT_EQ(a[1].kind, InputAction::Kind::Move);
    EXPECT_EQ(a[1].position, glm::vec2(540.5f, 400));
    EXPECT_EQ(a[2].frame, 70);
    EXPECT_EQ(a[2].kind, InputAction::Kind::Up);
    EXPECT_EQ(a[3].kind, InputAction::Kind::Key);
    EXPECT_EQ(a[3].key, KeyCode::Escape);
    EXPECT_EQ(a[4].key, KeyCode::Escape);  // the Android back key is the back key too
    EXPECT_EQ(a[5].key, KeyCode::F1);
}

TEST(InputScript, EmptyTextIsAnEmptyScript) {
    const auto parsed = ParseInputScript("");
    EXPECT_TRUE(parsed.ok());
    EXPECT_TRUE(parsed.script.actions.empty());
}

struct MalformedCase {
    const char* line;
    const char* reason;  // part of the error
};

class MalformedInputScript : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedInputScript, NamesTheLineNumberAndItsText) {
    const MalformedCase& c = GetParam();
    const auto parsed = ParseInputScript(std::string("10 down 1 2\n# fine so far\n") + c.line + "\n90 up 1 2\n");
    ASSERT_FALSE(parsed.ok());
    EXPECT_NE(parsed.error.find("line 3"), std::string::npos) << parsed.error;
    EXPECT_NE(parsed.error.find(std::string("'") + c.line + "'"), std::string::npos) << parsed.error;
    EXPECT_NE(parsed.error.find(c.reason), std::string::npos) << parsed.error;
    EXPECT_TRUE(parsed.script.actions.empty());
}

INSTANTIATE_TEST_SUITE_P(EachKind, MalformedInputScript,
                         ::testing::Values(MalformedCase{"sixty down 1 2", "frame must be a whole number"},
                                           MalformedCase{"-5 down 1 2", "frame must be a whole number"},
                                           MalformedCase{"12.5 down 1 2", "frame must be a whole number"},
                                           MalformedCase{"20", "an action"},
                                           MalformedCase{"20 jump 1 2", "unknown action 'jump'"},
                                           MalformedCase{"20 down 1", "two coordinates"},
                                           MalformedCase{"20 move 1 2 3", "two coordinates"},
                                           MalformedCase{"20 up x 2", "coordinates must be numbers"},
                                           MalformedCase{"20 down 1 nan", "coordinates must be numbers"},
                                           MalformedCase{"20 key", "one key name"},
                                           MalformedCase{"20 key escape now", "one key name"},
                                           MalformedCase{"20 key hyperspace", "unknown key 'hyperspace'"},
                                           MalformedCase{"5 down 1 2", "comes after frame 10"}));

TEST(InputScript, AMissingFileIsAnError) {
    const auto loaded = engine::LoadInputScript("/nonexistent/input.script");
    EXPECT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error.find("/nonexistent/input.script"), std::string::npos);
}

}  // namespace
