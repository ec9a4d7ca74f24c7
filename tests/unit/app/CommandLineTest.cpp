#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(CommandLine, ReadsEveryOption) {
    const ParsedCommandLine p =
        ParseCommandLine({"--headless", "--save-dir", "/tmp/x", "--seed", "42", "--frames", "120", "--dump-store", "--developer"});
    ASSERT_EQ(p.error, "");
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.saveDir, "/tmp/x");
    EXPECT_EQ(p.options.seed, 42u);
    EXPECT_EQ(p.options.frames, 120);
    EXPECT_TRUE(p.options.dumpStore);
    EXPECT_TRUE(p.options.developer);
    // the testers' tools only when asked for
    EXPECT_FALSE(ParseCommandLine({"--headless"}).options.developer);
}

TEST(CommandLine, BadInputGivesOneLineErrors) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate' (see --help)"},
        {{"--frames"}, "option --frames needs a value"},
        {{"--frames", "-3"}, "option --frames needs a whole number of at least 0, not '-3'"},
        {{"--frames", "12x"}, "option --frames needs a whole number of at least 0, not '12x'"},
        {{"--seed", "4294967296"}, "option --seed needs a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--save-dir", ""}, "option --save-dir needs a folder"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error);
}

TEST(CommandLine, SaveFolderDefaultsToTheXdgDataFolder) {
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(ParseCommandLine({}).options.saveDir, "/data/home/barrel-brawl");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(ParseCommandLine({}).options.saveDir, "/home/player/.local/share/barrel-brawl");
}

}  // namespace
