/*
 * Exercises the local publisher SDK from settings built in memory, with the data folder for
 * packaged files and temporary folders for what it saves. Advertisement results travel from OpenAd
 * through a later Poll to the callback, while readiness, plaque permission and open views are
 * answered at once. The user identifier and the statistics go through the save folder, which is
 * where the tests look for them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/LocalPublisherSdk.h"
#include "unit/platform/TempFolder.h"

namespace {

using platform::LocalPublisherSdk;
using platform::PublisherSdk;

// Each position is given as its kind, whether it is ready and the first level it is allowed from.
// One position differs in each respect: "off" is not ready and "game_win" starts at level 3.
platform::PlatformSettings Settings(const std::string& outcome) {
    platform::PlatformSettings s;
    s.headlessAdOutcome = outcome;
    s.positions["item_mfzs"] = {"rewarded", true, 0};
    s.positions["game_win"] = {"interstitial", true, 3};
    s.positions["off"] = {"rewarded", false, 0};
    s.positions["banner"] = {"banner", true, 0};
    return s;
}

TEST(LocalPublisherSdk, AnAdvertisementEndsWithTheConfiguredOutcomeOnTheNextPollOnly) {
    struct Case {
        const char* outcome;
        int result;
    };
    for (const Case c : {Case{"watch", PublisherSdk::Success}, Case{"close", PublisherSdk::Failed},
                         Case{"unready", PublisherSdk::NotReady}}) {
        LocalPublisherSdk sdk(Settings(c.outcome), testsupport::DataDir(), "", nullptr);
        std::vector<int> results;
        sdk.OpenAd("item_mfzs", [&](int result, const PublisherSdk::AdResultParams&) { results.push_back(result); });
        EXPECT_TRUE(results.empty()) << "the callback must not run inside the call";
        sdk.Poll();
        EXPECT_EQ(results, std::vector<int>{c.result}) << c.outcome;
        // A second poll shows that the finished request was dropped, since a callback run twice
        // would pay a reward twice.
        sdk.Poll();
        EXPECT_EQ(results.size(), 1u);
    }
}

TEST(LocalPublisherSdk, ReadinessPermissionAndViewsFollowTheSettings) {
    LocalPublisherSdk sdk(Settings("watch"), testsupport::DataDir(), "", nullptr);
    EXPECT_TRUE(sdk.IsAdReady("item_mfzs"));
    EXPECT_FALSE(sdk.IsAdReady("off"));
    // The level limit is inclusive: with 3 in the settings, level 2 is refused and level 3
    // allowed.
    EXPECT_FALSE(sdk.IsPlaqueAllowed("game_win", 2));
    EXPECT_TRUE(sdk.IsPlaqueAllowed("game_win", 3));
    // A banner is an open view rather than a request with a result, so it takes no callback and
    // stays listed until CloseAd.
    sdk.OpenAd("banner", nullptr);
    EXPECT_EQ(sdk.openViews().count("banner"), 1u);
    sdk.CloseAd("banner");
    EXPECT_TRUE(sdk.openViews().empty());
    // settings() hands out the SDK's own settings, so the change counts for the very next question
    // without building a new SDK.
    sdk.settings().hasAdService = false;
    EXPECT_FALSE(sdk.IsAdReady("item_mfzs"));
}

// The withdrawal window shows this identifier: the same save folder keeps it, another gets its own,
// and one set in the settings wins.
TEST(LocalPublisherSdk, TheUserIdentifierIsMadeOnceForTheSaveFolder) {
    testsupport::TempFolder save, other;
    // The SDK is a temporary that is gone after this statement, so an equal identifier from the
    // next one can only have come through the save folder.
    const std::string first = LocalPublisherSdk(Settings("watch"), testsupport::DataDir(), save.path(), nullptr).UserId();
    EXPECT_EQ(first.size(), 10u);
    EXPECT_EQ(first.find_first_not_of("0123456789"), std::string::npos) << first;
    EXPECT_EQ(LocalPublisherSdk(Settings("watch"), testsupport::DataDir(), save.path(), nullptr).UserId(), first);
    EXPECT_NE(LocalPublisherSdk(Settings("watch"), testsupport::DataDir(), other.path(), nullptr).UserId(), first);
    platform::PlatformSettings set = Settings("watch");
    // An identifier from the settings is taken as it stands; these five digits are not stretched
    // to the ten of a generated one.
    set.userId = "10086";
    EXPECT_EQ(LocalPublisherSdk(set, testsupport::DataDir(), save.path(), nullptr).UserId(), "10086");
}

TEST(LocalPublisherSdk, StatisticsAreJsonLinesInTheSaveFolder) {
    testsupport::TempFolder save;
    LocalPublisherSdk sdk(Settings("watch"), testsupport::DataDir(), save.path(), nullptr);
    sdk.SendEvent("app_loading_show");
    sdk.SendEvent("ad_video_ready", {{"ad_pos", "item_mfzs"}});
    sdk.LevelFinish("3", "");
    // The file is read while the SDK still lives, so each call must have written its line out
    // before returning.
    const std::vector<std::string> lines = save.Lines("statistics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    // An event without attributes leaves that field out, whereas the empty text of level_finish
    // below is kept as a field.
    EXPECT_EQ(lines[0], R"({"event":"app_loading_show"})");
    EXPECT_EQ(lines[1], R"({"event":"ad_video_ready","attributes":{"ad_pos":"item_mfzs"}})");
    EXPECT_EQ(lines[2], R"({"event":"level_finish","level":"3","text":""})");
}

TEST(LocalPublisherSdk, PackagedFilesAreReadOnlyFromTheDataFolder) {
    LocalPublisherSdk sdk(Settings("watch"), testsupport::DataDir(), "", nullptr);
    EXPECT_NE(sdk.ReadPackagedFile("CustomConfig.xml").find("<root>"), std::string::npos);
    // A path that leaves the folder gives the same empty text as a missing file, so a caller
    // cannot tell the two apart.
    EXPECT_EQ(sdk.ReadPackagedFile("../CMakeLists.txt"), "");
    EXPECT_EQ(sdk.ReadPackagedFile("missing.xml"), "");
}

}  // namespace
