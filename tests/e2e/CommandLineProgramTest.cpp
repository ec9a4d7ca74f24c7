/*
 * Starts the real game program as a separate process and judges it only from outside, by exit
 * code, standard output, standard error and the files it leaves. Bad starts are a table of cases
 * run through one test, while the accepted forms have tests of their own. Each run gets a save
 * folder under the system's temporary directory, removed at the end of the test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "support/GameProgram.h"

namespace {

namespace fs = std::filesystem;
using testsupport::GameProgram;

struct BadStart {
    std::vector<std::string> args;
    // Written without the program's name in front and the line break behind; the test adds both.
    std::string line;  // the program's one line on standard error
    bool withoutDisplay = false;
};

class ABadStart : public ::testing::TestWithParam<BadStart> {};

// Bad input is refused at the start, in one line, with exit code 2, before any frame runs.
TEST_P(ABadStart, IsRefusedInOneLineWithExitCode2) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folders.
    const fs::path save = fs::temp_directory_path() / ("bb-bad-start-" + std::to_string(::getpid()));
    std::vector<std::string> args = GetParam().args;
    args.insert(args.end(), {"--save-dir", save.string()});
    testsupport::ProgramSetting setting;
    // All three variables are removed so that the case also holds on a desktop, and so that an
    // inherited video driver cannot provide a window after all.
    if (GetParam().withoutDisplay) setting.unset = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    const auto run = GameProgram::Run(args, setting);
    EXPECT_EQ(run.exitCode, 2);
    // Compares the whole error output, so any extra line fails the test, not just a wrong message.
    EXPECT_EQ(run.err, "barrel-brawl: " + GetParam().line + "\n");
    EXPECT_EQ(run.out, "");
    fs::remove_all(save);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ABadStart,
    ::testing::Values(BadStart{{"--headless", "--screenshot", "shot.png"}, "option --screenshot needs a window, so it cannot go with --headless"},
                      BadStart{{"--frames=lots"}, "option --frames needs a whole number of at least 0, not 'lots'"},
                      BadStart{{"--headless=1"}, "option --headless takes no value"},
                      BadStart{{"--frames", "5"},
                               "no display to open the window on (DISPLAY is not set): run with --headless, or set "
                               "SDL_VIDEODRIVER=offscreen for a window nobody sees",
                               true}));

// The "=" form runs as the spaced one does; the store's dump is all there is on standard output.
TEST(CommandLineProgram, TheEqualsFormRunsTheGame) {
    const fs::path save = fs::temp_directory_path() / ("bb-equals-" + std::to_string(::getpid()));
    const auto run = GameProgram::Run({"--headless", "--frames=5", "--seed=3", "--save-dir=" + save.string(), "--dump-store"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.front(), '{');
    EXPECT_EQ(run.out.back(), '\n');
    // The store lying in this folder shows that the value after the equals sign was used as the
    // path.
    EXPECT_TRUE(fs::exists(save / "settings.db"));
    fs::remove_all(save);
}

// A channel no edition knows still plays (as the default one), and says which names there are.
TEST(CommandLineProgram, AnUnknownChannelIsNamedInOneWarning) {
    const fs::path save = fs::temp_directory_path() / ("bb-channel-" + std::to_string(::getpid()));
    const auto run = GameProgram::Run({"--headless", "--frames", "5", "--channel", "opo", "--save-dir", save.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string warning =
        "[Warning] unknown channel 'opo' plays as csj; the known channels are ad4399, csj, huawei, huaweisd, meizu, oppo, "
        "oppo2, oppomj, oppoml, opposd, vivo, vivoml, vivosd, xiaomi, xiaomily, xiaomimj, xingtu\n";
    EXPECT_NE(run.err.find(warning), std::string::npos) << run.err;
    // The first and the last place the words occur are the same, so the warning was printed once.
    EXPECT_EQ(run.err.find("unknown channel"), run.err.rfind("unknown channel")) << "one warning";
    // The counterpart: a channel from the list must start without the warning.
    const auto known = GameProgram::Run({"--headless", "--frames", "5", "--channel", "opposd", "--save-dir", save.string()});
    EXPECT_EQ(known.err.find("unknown channel"), std::string::npos) << known.err;
    fs::remove_all(save);
}

}  // namespace
