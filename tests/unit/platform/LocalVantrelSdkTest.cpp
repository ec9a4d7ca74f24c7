/*
 * Checks the local Vantrel SDK against a clock the test moves itself, the data folder's language
 * files and a temporary save folder. Start begins the initialisation delay, texts are looked up by
 * key in the file of the chosen language, and problems with the SDK's own files surface through
 * loadError. Tracking calls end up as JSON lines that are compared as text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/LocalVantrelSdk.h"
#include "unit/platform/TempFolder.h"

namespace {

TEST(LocalVantrelSdk, ReportsItselfInitialisedTheSetDelayAfterItsStart) {
    // The clock is captured by reference, so changing this variable moves the SDK's time. It
    // starts at 100 so that a delay measured from zero instead of from Start would already be
    // over.
    double now = 100.0;
    platform::PlatformSettings settings;
    settings.vantrelInitDelay = 0.5f;
    platform::LocalVantrelSdk sdk(settings, testsupport::DataDir(), "", [&] { return now; });
    EXPECT_FALSE(sdk.IsInitialized());
    sdk.Start({"abcdefg"});
    EXPECT_EQ(sdk.appKey(), "abcdefg");
    now += 0.4;
    EXPECT_FALSE(sdk.IsInitialized());
    // The steps add up to the delay of 0.5 seconds, so the SDK counts as initialised from exactly
    // that moment, not only after it.
    now += 0.1;
    EXPECT_TRUE(sdk.IsInitialized());
}

TEST(LocalVantrelSdk, TextsComeFromTheLanguageFileAndUnknownKeysReadAsThemselves) {
    platform::PlatformSettings settings;
    settings.language = "en";
    platform::LocalVantrelSdk english(settings, testsupport::DataDir(), "");
    EXPECT_EQ(english.GetLocalizedText("item_shark"), "Shark");
    EXPECT_EQ(english.GetLocalizedText("no_such_key"), "no_such_key");
    EXPECT_EQ(english.CurrentLanguage(), platform::VantrelSdk::EnglishLanguage);
    settings.language = "zh";
    platform::LocalVantrelSdk chinese(settings, testsupport::DataDir(), "");
    EXPECT_EQ(chinese.GetLocalizedText("item_shark"), "鲨鱼");
    EXPECT_EQ(chinese.CurrentLanguage(), platform::VantrelSdk::ChineseSimplifiedLanguage);
}

// Its texts and the named game configuration are files of the data folder; one that does not read
// is the error that stops the start, named with its path.
TEST(LocalVantrelSdk, AFileOfItsOwnThatDoesNotReadIsItsLoadError) {
    // Each row spoils at most one file. A missing file ends in the system's message and a broken
    // one in the JSON parser's, both after the path of the file concerned.
    const struct {
        const char* language;
        const char* texts;  // nullptr: no localisation file
        const char* gameConfigFile;
        const char* error;  // after the data folder's path; "" for none
    } cases[] = {
        {"zh", R"({"item_shark": "鲨鱼"})", "config.json", ""},
        {"zh", R"({"item_shark": "鲨鱼"})", "", ""},  // no game configuration asked for
        {"zh", nullptr, "config.json", "/localization/zh.json: No such file or directory"},
        {"zh", R"({"item_shark": )", "config.json", "/localization/zh.json: [json.exception.parse_error"},
        {"zh", R"({"item_shark": "鲨鱼"})", "missing.json", "/missing.json: No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // A new folder for each case keeps a language file written by one row from hiding its
        // absence in the next.
        testsupport::TempFolder data;
        // Write does not create parent folders, so without this the language file would silently
        // not be written and every row would fail on it.
        std::filesystem::create_directory(data.File("localization"));
        if (c.texts) data.Write("localization/zh.json", c.texts);
        data.Write("config.json", "{}");
        platform::PlatformSettings settings;
        settings.language = c.language;
        settings.gameConfigFile = c.gameConfigFile;
        const platform::LocalVantrelSdk sdk(settings, data.path(), "");
        if (std::string(c.error).empty()) {
            EXPECT_EQ(sdk.loadError(), "");
        } else {
            // Only a part is compared, because the parser's message goes on with details after the
            // text given in the table.
            EXPECT_NE(sdk.loadError().find(data.path() + c.error), std::string::npos) << sdk.loadError();
        }
    }
}

TEST(LocalVantrelSdk, AnalyticsAreJsonLinesInTheSaveFolder) {
    testsupport::TempFolder save;
    platform::LocalVantrelSdk sdk(platform::PlatformSettings{}, testsupport::DataDir(), save.path());
    sdk.TrackLevelStarted("Rare", 0, 120, "manual", 90, "{}");
    sdk.TrackCustomEvent("component_get", 2, "鲨鱼", "{}");
    sdk.TrackClick("MergeScreen", "ToBattle");
    const auto lines = save.Lines("analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    // The comparison covers the order of the fields as well as their values, so reordering them
    // changes the format. secondText holds the characters {} as a string, not a nested object.
    EXPECT_EQ(lines[0],
              R"({"event":"level_started","tag":"Rare","level":0,"score":120,"extra":"manual","secondNumber":90,"secondText":"{}"})");
    EXPECT_EQ(lines[1], R"({"event":"custom","name":"component_get","number":2,"text":"鲨鱼","secondText":"{}"})");
    EXPECT_EQ(lines[2], R"({"event":"click","screen":"MergeScreen","button":"ToBattle"})");
}

}  // namespace
