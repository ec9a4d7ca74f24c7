/*
 * Loads platform settings from real files and checks how their layers combine: the data folder's
 * file first, then the save folder's, then the command line's values. The loader returns settings
 * and an error text together, so each test checks the result before reading settings, or checks
 * that the error names its cause. Temporary folders stand for the save folder, and in some tests
 * for the data folder too.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/PlatformSettings.h"
#include "unit/platform/TempFolder.h"

namespace {

using platform::LoadPlatformSettings;
using testsupport::TempFolder;

TEST(PlatformSettings, ShippedFileGivesTheDefaultsOfEveryStandIn) {
    const auto result = LoadPlatformSettings(testsupport::DataDir(), "");
    ASSERT_TRUE(result.ok()) << result.error;
    const platform::PlatformSettings& s = result.settings;
    EXPECT_EQ(s.vantrelAppKey.size(), 7u);
    EXPECT_FLOAT_EQ(s.vantrelInitDelay, 0.5f);
    EXPECT_EQ(s.headlessAdOutcome, "watch");
    EXPECT_EQ(s.Position("game_win").kind, "interstitial");
    EXPECT_EQ(s.Position("mini_video").kind, "push");
    // A position the file does not list still gets an answer, of the rewarded kind, so callers
    // need not check for its presence.
    EXPECT_EQ(s.Position("no_such_position").kind, "rewarded");
    EXPECT_EQ(s.switches.at("vlogo"), "0");
}

TEST(PlatformSettings, SaveFolderFileChangesOnlyWhatItHoldsAndTheCommandLineWins) {
    TempFolder data, save;
    data.Write("platform.json", R"({"channel": "vivo", "appId": "a1",
        "positions": {"game_win": {"kind": "interstitial", "allowedFromLevel": 3}}})");
    // Objects are merged field by field: this entry sets only ready, so game_win keeps its level
    // limit of 3 from the data file, and the channel stays "vivo" because it is not mentioned
    // here.
    save.Write("platform.json", R"({"appId": "local", "positions": {"game_win": {"ready": false}}})");

    auto result = LoadPlatformSettings(data.path(), save.path());
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.settings.channel, "vivo");
    EXPECT_EQ(result.settings.appId, "local");
    EXPECT_EQ(result.settings.Position("game_win").allowedFromLevel, 3);
    EXPECT_FALSE(result.settings.Position("game_win").ready);

    // The optional values are the channel and the advertisement outcome, in that order. The
    // channel here beats the data file's "vivo".
    result = LoadPlatformSettings(data.path(), save.path(), {std::string("opposd"), std::string("unready")});
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.settings.channel, "opposd");
    EXPECT_EQ(result.settings.headlessAdOutcome, "unready");
}

TEST(PlatformSettings, ABadFileIsAnErrorNamingTheFileAndTheField) {
    struct Case {
        const char* saveText;
        const char* expectedPart;
    };
    // Each row breaks one rule, and the expected text is only a part of the message. Nested fields
    // are named with their full path, such as positions.banner.kind. The numbers sit at the edges
    // of their types: 1e300 fits a double but not a float, 2147483648 is one above the largest
    // 32-bit int, and -1e3003 is too large in size even for a double and so fails while parsing.
    const Case cases[] = {
        {R"({"channel": )", "malformed JSON"},
        {R"({"rewardedAdSeconds": -1e3003})", "malformed JSON"},  // used to end the game with an uncaught exception
        {R"([1, 2])", "must be a JSON object"},
        {R"({"channel": 5})", "\"channel\" must be a text"},
        {R"({"headlessAdOutcome": "skip"})", "\"headlessAdOutcome\""},
        {R"({"positions": {"banner": {"kind": "popup"}}})", "\"positions.banner.kind\""},
        {R"({"positions": {"banner": {"allowedFromLevel": 1.5}}})", "\"positions.banner.allowedFromLevel\""},
        {R"({"switches": {"vlogo": 0}})", "\"switches.vlogo\" must be a text"},
        // files are named, never reached by a path: the text would be read from outside data/
        {R"({"language": "../../etc/hostname"})", "\"language\" must be a plain file name of the data folder, not '../../etc/hostname'"},
        {R"({"language": ""})", "\"language\" must be a plain file name"},
        {R"({"gameConfigFile": "/etc/hostname"})", "\"gameConfigFile\" must be a plain file name"},
        {R"({"gameConfigFile": ".."})", "\"gameConfigFile\" must be a plain file name"},
        // numbers out of range are refused, never narrowed
        {R"({"vantrelInitDelay": 1e300})", "\"vantrelInitDelay\" must be a number of seconds of at least 0"},
        {R"({"rewardedAdSeconds": -5})", "\"rewardedAdSeconds\" must be a number of seconds of at least 0"},
        {R"({"rewardedAdSeconds": "5"})", "\"rewardedAdSeconds\" must be a number of seconds"},
        {R"({"positions": {"banner": {"allowedFromLevel": 2147483648}}})",
         "\"positions.banner.allowedFromLevel\" must be a whole number from 0 to 2147483647"},
        {R"({"positions": {"banner": {"allowedFromLevel": -1}}})", "\"positions.banner.allowedFromLevel\" must be a whole number"},
    };
    for (const Case& c : cases) {
        // The broken file is in a folder of its own while the data folder is the shipped one, so
        // an error can only stem from the text of this row.
        TempFolder save;
        save.Write("platform.json", c.saveText);
        const auto result = LoadPlatformSettings(testsupport::DataDir(), save.path());
        // The full path must appear, since both folders hold a file called platform.json and the
        // bare name would not tell which one to mend.
        EXPECT_NE(result.error.find(save.File("platform.json")), std::string::npos) << c.saveText << " -> " << result.error;
        EXPECT_NE(result.error.find(c.expectedPart), std::string::npos) << c.saveText << " -> " << result.error;
    }
}

TEST(PlatformSettings, ANamedConfigurationFileAndTheEmptyOneAreAccepted) {
    TempFolder save;
    save.Write("platform.json", R"({"gameConfigFile": "game_config.json", "language": "en"})");
    auto result = LoadPlatformSettings(testsupport::DataDir(), save.path());
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.settings.gameConfigFile, "game_config.json");
    EXPECT_EQ(result.settings.language, "en");
    // Writing again replaces the whole file, so the language set above is no longer in it when the
    // settings are loaded a second time.
    save.Write("platform.json", R"({"gameConfigFile": ""})");
    result = LoadPlatformSettings(testsupport::DataDir(), save.path());
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.settings.gameConfigFile, "");
}

// A pipe in the save folder's place would hang the start, a folder read as empty text.
TEST(PlatformSettings, ASaveFolderFileThatIsNoRegularFileIsAnError) {
    TempFolder save;
    const std::string file = save.File("platform.json");
    // Opening a pipe for reading waits until somebody opens it for writing, so the kind of file
    // has to be checked before it is opened.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(LoadPlatformSettings(testsupport::DataDir(), save.path()).error, file + " is not a regular file");
    // The pipe must go first, because a folder cannot be created under a name that is already
    // taken.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_EQ(LoadPlatformSettings(testsupport::DataDir(), save.path()).error, file + " is a folder, not a file");
}

TEST(PlatformSettings, MissingDataFileAndBadAdsOptionAreErrors) {
    TempFolder empty;
    EXPECT_EQ(LoadPlatformSettings(empty.path(), "").error, "cannot open " + empty.File("platform.json") + ": No such file or directory");
    // The first value is left out so that only the advertisement outcome can be at fault. The
    // message names the option, as no file is to blame.
    const auto result = LoadPlatformSettings(testsupport::DataDir(), "", {std::nullopt, std::string("maybe")});
    EXPECT_NE(result.error.find("--ads"), std::string::npos);
}

}  // namespace
