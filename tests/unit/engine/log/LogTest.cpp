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
    for (std::size_t i = 0; i < Log::kCapturedLines + 5; ++i) Log::Info(std::to_string(i));
    const auto lines = Log::Lines();
    ASSERT_EQ(lines.size(), Log::kCapturedLines);
    EXPECT_EQ(lines.front(), "[Info] 5");
    EXPECT_EQ(lines.back(), "[Info] " + std::to_string(Log::kCapturedLines + 4));
}

TEST_F(LogTest, AppendsToTheLogFile) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "bb_log_test.log";
    std::filesystem::remove(path);
    Log::SetFile(path.string());
    Log::Info("first");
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

}  // namespace
