#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "foundation/GameC.h"
#include "support/GameSessionFixture.h"

namespace {

// whether the process has mapped a library whose file name contains `name`
bool Loaded(const std::string& name) {
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str().find(name) != std::string::npos;
}

class StartUpTest : public testsupport::GameSessionTest {};

// The HTTP and sound stacks are dozens of libraries: a headless run that sends no request and
// plays no sound never loads them, so it starts sooner.
TEST_F(StartUpTest, AHeadlessRunToTheMergeLevelLoadsNeitherTheHttpNorTheSoundLibrary) {
    for (const char* library : {"libcurl", "libSDL2_mixer"})
        if (Loaded(library)) GTEST_SKIP() << library << " was loaded by an earlier test in this process";
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return ActiveSceneName() == "Merge" && GameC::Instance() && !GameC::Instance()->levelChangeUnderWay(); }));
    RunSeconds(2);
    EXPECT_FALSE(Loaded("libcurl"));
    EXPECT_FALSE(Loaded("libSDL2_mixer"));
}

}  // namespace
