#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "unit/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The build tree this test binary belongs to (it lives in its tests/ folder).
fs::path BuildTree() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

// The program as a player gets it: installed under a prefix, started from another folder with no
// BB_DATA_DIR, it finds its data beside itself and boots to the merge level.
TEST(Install, AnInstalledCopyStartedFromAnotherFolderBootsToTheMergeLevel) {
    testsupport::TempFolder prefix, elsewhere, save;
    const std::string install = "cmake --install '" + BuildTree().string() + "' --prefix '" + prefix.path() + "' >/dev/null";
    ASSERT_EQ(std::system(install.c_str()), 0) << install;
    const fs::path program = fs::path(prefix.path()) / "bin" / "barrel-brawl";
    ASSERT_TRUE(fs::exists(program));
    EXPECT_TRUE(fs::is_regular_file(fs::path(prefix.path()) / "share" / "barrel-brawl" / "items.json"));

    const std::string run = "cd '" + elsewhere.path() + "' && env -u BB_DATA_DIR '" + program.string() +
                            "' --headless --frames 400 --save-dir '" + save.path() + "' >/dev/null 2>'" +
                            elsewhere.File("stderr.txt") + "'";
    ASSERT_EQ(std::system(run.c_str()), 0) << ReadFile(elsewhere.File("stderr.txt"));
    EXPECT_NE(ReadFile(save.File("barrel-brawl.log")).find("Level scene loaded: Merge"), std::string::npos)
        << ReadFile(save.File("barrel-brawl.log"));
}

}  // namespace
