/*
 * Logs through the static logger, then reads the result back from its captured lines, from a file
 * on disk or from the terminal rendering. The logger's switches and captured lines belong to the
 * process, not to a test, so the fixture sets them before each test and puts them back after it.
 * The file tests end the file output before they read the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/log/Log.h"

namespace {

using engine::Log;

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderr(false);
        Log::SetEnabled(true);
        Log::ClearCaptured();
    }
    void TearDown() override {
        Log::SetFile("");
        Log::SetEnabled(true);
        Log::SetStderr(true);
        Log::ClearCaptured();
    }
};

TEST_F(LogTest, CapturesLevelsAndKeepsColourTags) {
    Log::Info("<color=#6699AF>Analytics</color> level_start");
    Log::Warning("careful");
    Log::Error("broken");
    EXPECT_EQ(Log::Lines(), (std::vector<std::string>{"[Info] <color=#6699AF>Analytics</color> level_start",
                                                     "[Warning] careful", "[Error] broken"}));
}

TEST_F(LogTest, SwitchedOffKeepsOnlyErrors) {
    Log::SetEnabled(false);
    EXPECT_FALSE(Log::IsEnabled());
    Log::Info("hidden");
    Log::Warning("hidden");
    Log::Error("still shown");
    EXPECT_EQ(Log::Lines(), (std::vector<std::string>{"[Error] still shown"}));
}

TEST_F(LogTest, CaptureKeepsTheLatestLines) {
    // Numbers run from 0 to kCapturedLines + 4. Five more than fit are logged, so 0 to 4 drop out
    // and "5" becomes the oldest line left.
    for (std::size_t i = 0; i < Log::kCapturedLines + 5; ++i) Log::Info(std::to_string(i));
    const auto lines = Log::Lines();
    ASSERT_EQ(lines.size(), Log::kCapturedLines);
    EXPECT_EQ(lines.front(), "[Info] 5");
    EXPECT_EQ(lines.back(), "[Info] " + std::to_string(Log::kCapturedLines + 4));
}

TEST_F(LogTest, AppendsToTheLogFile) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "bb_log_test.log";
    // The log file is appended to, so a leftover from an earlier run would add lines to the
    // content compared below.
    std::filesystem::remove(path);
    Log::SetFile(path.string());
    Log::Info("first");
    // Naming the same path again must continue the file; truncating it here would lose "first".
    Log::SetFile(path.string());
    Log::Error("second");
    Log::SetFile("");
    Log::Info("not in the file");

    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), "[Info] first\n[Error] second\n");
    std::filesystem::remove(path);
}

TEST_F(LogTest, TheFileGetsThePlainTextOfMarkedUpLines) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "bb_log_markup_test.log";
    std::filesystem::remove(path);
    Log::SetFile(path.string());
    Log::Info("<color=green>Vantrel inited</color>");
    Log::Info("<color=#00C1FF><b>进入关卡: L_</b></color>3");
    Log::Info("a < b and <unknown> stay");
    Log::SetFile("");

    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), "[Info] Vantrel inited\n[Info] 进入关卡: L_3\n[Info] a < b and <unknown> stay\n");
    std::filesystem::remove(path);
}

TEST_F(LogTest, ATerminalShowsTheMarkupAsColour) {
    // In the third case 21, FF and 16 become 33, 255 and 22. Bold is written before colour
    // although its tag opens second, and one reset serves both closing tags. A colour that can't
    // be read leaves its tags in the text.
    const struct {
        const char* line;
        const char* shown;
    } cases[] = {
        {"plain", "plain"},
        {"<color=green>ok</color>", "\x1b[38;2;0;128;0mok\x1b[0m"},
        {"[Info] <color=#21FF16><b>ad:</b></color> load_msg",
         "[Info] \x1b[1m\x1b[38;2;33;255;22mad:\x1b[0m load_msg"},
        {"<b>bold</b> then plain", "\x1b[1mbold\x1b[0m then plain"},
        {"<color=nope>kept</color>", "<color=nope>kept</color>"},
    };
    for (const auto& c : cases) EXPECT_EQ(Log::ForTerminal(c.line), c.shown) << c.line;
}

}  // namespace
