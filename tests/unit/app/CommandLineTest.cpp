/*
 * Checks how the argument list becomes game options or a one-line error. Each test passes plain
 * strings to ParseCommandLine and looks at the returned error and options, so no game is started.
 * Successful parses assert an empty error first, since the options mean little without it. The
 * save folder test also depends on environment variables, which it sets itself.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

// Values are given here as separate arguments; the test after next gives them after an equals
// sign.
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
    // The rows cover the edges of each rule. "12x" shows that trailing characters are refused, not
    // dropped. 4294967296 is one more than the largest 32-bit unsigned value, so it must not wrap
    // to 0. The escape byte in "\x1b[2J" comes back as "?", so that an error message cannot send
    // control codes to the terminal. An unknown option is quoted with its value, as in
    // '--nothing=5'.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate' (see --help)"},
        {{"--frames"}, "option --frames needs a value"},
        {{"--frames", "-3"}, "option --frames needs a whole number of at least 0, not '-3'"},
        {{"--frames", "12x"}, "option --frames needs a whole number of at least 0, not '12x'"},
        {{"--seed", "4294967296"}, "option --seed needs a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--save-dir", ""}, "option --save-dir needs a folder"},
        {{"--frames=abc"}, "option --frames needs a whole number of at least 0, not 'abc'"},
        {{"--frames="}, "option --frames needs a whole number of at least 0, not ''"},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"--save-dir="}, "option --save-dir needs a folder"},
        {{"--nothing=5"}, "unknown option '--nothing=5' (see --help)"},
        {{"--frames", "\x1b[2J"}, "option --frames needs a whole number of at least 0, not '?[2J'"},
        // a screenshot needs a window: refused at once, not after the whole run
        {{"--headless", "--screenshot", "shot.png"}, "option --screenshot needs a window, so it cannot go with --headless"},
        {{"--screenshot=shot.png", "--headless"}, "option --screenshot needs a window, so it cannot go with --headless"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error);
}

// Every option with a value takes it after "=" too, as command-line users expect.
TEST(CommandLine, EveryValueMayFollowAnEqualsSign) {
    // The save folder holds a second equals sign: only the first one splits the option from its
    // value, so "/tmp/x=y" arrives whole.
    const ParsedCommandLine p = ParseCommandLine({"--save-dir=/tmp/x=y", "--seed=42", "--frames=120", "--channel=vivo",
                                                  "--ads=close", "--script=a.script", "--screenshot=shot.png"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.saveDir, "/tmp/x=y");
    EXPECT_EQ(p.options.seed, 42u);
    EXPECT_EQ(p.options.frames, 120);
    EXPECT_EQ(p.options.channel, "vivo");
    EXPECT_EQ(p.options.ads, "close");
    EXPECT_EQ(p.options.script, "a.script");
    EXPECT_EQ(p.options.screenshot, "shot.png");
    // a value that starts with dashes is taken as it stands after "="
    EXPECT_EQ(ParseCommandLine({"--save-dir=--odd"}).options.saveDir, "--odd");
}

TEST(CommandLine, SaveFolderDefaultsToTheXdgDataFolder) {
    // XDG_DATA_HOME is set first and removed afterwards, since the path under HOME is expected
    // only without it.
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(ParseCommandLine({}).options.saveDir, "/data/home/barrel-brawl");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(ParseCommandLine({}).options.saveDir, "/home/player/.local/share/barrel-brawl");
}

}  // namespace
