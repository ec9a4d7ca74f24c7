#include <gtest/gtest.h>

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
    EXPECT_EQ(s.Position("no_such_position").kind, "rewarded");
    EXPECT_EQ(s.switches.at("vlogo"), "0");
}

TEST(PlatformSettings, SaveFolderFileChangesOnlyWhatItHoldsAndTheCommandLineWins) {
    TempFolder data, save;
    data.Write("platform.json", R"({"channel": "vivo", "appId": "a1",
        "positions": {"game_win": {"kind": "interstitial", "allowedFromLevel": 3}}})");
    save.Write("platform.json", R"({"appId": "local", "positions": {"game_win": {"ready": false}}})");

    auto result = LoadPlatformSettings(data.path(), save.path());
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.settings.channel, "vivo");
    EXPECT_EQ(result.settings.appId, "local");
    EXPECT_EQ(result.settings.Position("game_win").allowedFromLevel, 3);
    EXPECT_FALSE(result.settings.Position("game_win").ready);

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
    const Case cases[] = {
        {R"({"channel": )", "malformed JSON"},
        {R"([1, 2])", "must be a JSON object"},
        {R"({"channel": 5})", "\"channel\" must be a text"},
        {R"({"headlessAdOutcome": "skip"})", "\"headlessAdOutcome\""},
        {R"({"positions": {"banner": {"kind": "popup"}}})", "\"positions.banner.kind\""},
        {R"({"positions": {"banner": {"allowedFromLevel": 1.5}}})", "\"positions.banner.allowedFromLevel\""},
        {R"({"switches": {"vlogo": 0}})", "\"switches.vlogo\" must be a text"},
    };
    for (const Case& c : cases) {
        TempFolder save;
        save.Write("platform.json", c.saveText);
        const auto result = LoadPlatformSettings(testsupport::DataDir(), save.path());
        EXPECT_NE(result.error.find(save.File("platform.json")), std::string::npos) << c.saveText << " -> " << result.error;
        EXPECT_NE(result.error.find(c.expectedPart), std::string::npos) << c.saveText << " -> " << result.error;
    }
}

TEST(PlatformSettings, MissingDataFileAndBadAdsOptionAreErrors) {
    TempFolder empty;
    EXPECT_NE(LoadPlatformSettings(empty.path(), "").error.find("platform.json: cannot be read"), std::string::npos);
    const auto result = LoadPlatformSettings(testsupport::DataDir(), "", {std::nullopt, std::string("maybe")});
    EXPECT_NE(result.error.find("--ads"), std::string::npos);
}

}  // namespace
