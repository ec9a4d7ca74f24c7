/*
 * Drives NativeAdManger through the platform SDK with a clock the tests move by hand, and checks
 * what gets shown, which callback runs and which tips appear. A test usually sets the state, moves
 * now, makes a request and then calls sdk().Poll() so that pending results reach their callbacks.
 * The timing rules are checked on both sides of their limits. Some tests replace the manager or
 * restart the platform to get a known starting point.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "services/ADIconShow.h"
#include "unit/services/ServicesFixture.h"

namespace {

using testsupport::ServicesTest;

class NativeAdMangerTest : public ServicesTest {
protected:
    NativeAdManger* ads = nullptr;
    std::vector<std::string> tips;
    // Replaces the tip display with one that records the text and still returns an object. Only
    // this first manager gets the recorder; one made later inside a test does not.
    void SetUp() override {
        ServicesTest::SetUp();
        ads = MakeAds();
        ads->p_tip = [this](engine::Transform* parent, const std::string& text) {
            tips.push_back(text);
            return engine::GameObject::CreateWith<engine::ui::RectTransform>("tip", parent);
        };
    }
    // Asks for an interstitial; returns what happened: "shown", "skipped" (action run, nothing shown) or "refused".
    std::string Interstitial(const std::string& position, bool stageControl) {
        bool actionRan = false;
        const std::size_t before = shown.size();
        ads->OpenPlaqueAd(position, [&] { actionRan = true; }, stageControl);
        // Read before Poll, so an advertisement counts as opened only if OpenPlaqueAd showed it
        // during the call. The action is judged after Poll, since it may run only when the
        // advertisement closes.
        const bool opened = shown.size() > before;
        sdk().Poll();
        // The second text is expected by no test. It makes an opened advertisement that never
        // calls back show up as a clear mismatch.
        if (opened) return actionRan ? "shown" : "shown, action not run";
        return actionRan ? "skipped" : "refused";
    }
};

// The rows show which rule wins. A running tutorial refuses everything here, even exit_game; the
// first 60 s refuse game_win but not exit_game. A recent paid rewarded advertisement or a level
// without permission skips the advertisement but still runs the action, so the caller can go on.
TEST_F(NativeAdMangerTest, InterstitialRefusalChain) {
    struct Case {
        const char* name;
        bool tutorialEnded;
        double secondsAfterStart;
        int level;
        const char* position;
        bool stageControl;
        double rewardedPaidSecondsAgo;  // < 0: none
        const char* expected;
    };
    // Limits are tested from both sides: 59.9 s is refused and 60 s shown, 9.9 s after a reward is
    // skipped and 10 s shown, and level_up is skipped at level 4 and shown at level 5.
    const Case cases[] = {
        {"tutorial running, even exit_game", false, 100, 9, "exit_game", false, -1, "refused"},
        {"tutorial running", false, 100, 9, "game_win", true, -1, "refused"},
        {"first 60 s", true, 59.9, 9, "game_win", true, -1, "refused"},
        {"exit_game ignores the 60 s", true, 10, 9, "exit_game", false, -1, "shown"},
        {"after 60 s", true, 60, 9, "game_win", true, -1, "shown"},
        {"within 10 s of a paid rewarded", true, 100, 9, "game_win", true, 9.9, "skipped"},
        {"10 s after a paid rewarded", true, 100, 9, "game_win", true, 10, "shown"},
        {"not permitted at this level", true, 100, 4, "level_up", true, -1, "skipped"},
        {"permitted from this level", true, 100, 5, "level_up", true, -1, "shown"},
        {"no stage control skips the permission", true, 100, 0, "level_up", false, -1, "shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new manager because the 60 s window starts when the manager is made.
        // The frame is run before the next one is created.
        engine::Destroy(ads->gameObject());
        Frames(1);
        const double start = now;
        ads = MakeAds();
        tutorialEnded = c.tutorialEnded;
        store.SetInt("Level", c.level);
        if (c.rewardedPaidSecondsAgo >= 0) {
            // Steps the clock to the moment of the reward first. With 100 and 9.9 the reward is
            // paid at start + 90.1, and the interstitial is then requested at start + 100.
            now = start + c.secondsAfterStart - c.rewardedPaidSecondsAgo;
            ads->OpenAd("item_mfzs", [] {}, nullptr);
            sdk().Poll();
        }
        now = start + c.secondsAfterStart;
        EXPECT_EQ(Interstitial(c.position, c.stageControl), c.expected);
        now += 1000;
    }
}

// The first window is long over at 100 s, so the refusal 59 s after the report can only come from
// the restart. The refused request does not restart it again, as one second later the
// advertisement is shown.
TEST_F(NativeAdMangerTest, TheHomeScreenReportRestartsTheWindow) {
    now += 100;
    ads->ShowgameMenu();
    now += 59;
    EXPECT_EQ(Interstitial("game_win", true), "refused");
    now += 1;
    EXPECT_EQ(Interstitial("game_win", true), "shown");
}

// The second request shows nothing, but its action runs within the call, before any Poll, and
// showPlaqueAd is cleared although the first advertisement is still open. The first one's callback
// still arrives on Poll, and after that a new request is shown with no waiting time.
TEST_F(NativeAdMangerTest, ARequestWhileOneIsOpenIsRefusedAndClearsTheMark) {
    now += 100;
    bool firstClosed = false;
    ads->OpenPlaqueAd("game_win", [&] { firstClosed = true; }, true);
    EXPECT_TRUE(ads->showPlaqueAd);
    bool secondRan = false;
    ads->OpenPlaqueAd("level_win", [&] { secondRan = true; }, true);
    EXPECT_TRUE(secondRan);
    EXPECT_FALSE(ads->showPlaqueAd);
    EXPECT_EQ(shown, std::vector<std::string>{"game_win"});
    sdk().Poll();
    EXPECT_TRUE(firstClosed);
    EXPECT_EQ(Interstitial("level_win", true), "shown");
}

// Builds the manager by hand instead of with MakeAds, so no clock is handed to it and engine time
// has to pass. The checks at 59 s and 61 s leave a second on either side of the limit.
TEST_F(NativeAdMangerTest, UnlessGivenAClockTheWindowRunsOnTheEnginesRealTime) {
    engine::Destroy(ads->gameObject());
    Frames(1);
    {
        engine::BuildScope scope;
        ads = engine::GameObject::Create("NativeAdManger")->AddComponent<NativeAdManger>();
        ads->isMainTutorialEnd = [] { return true; };
    }
    Seconds(59);
    EXPECT_EQ(Interstitial("game_win", true), "refused");
    Seconds(2);
    EXPECT_EQ(Interstitial("game_win", true), "shown");
}

// Each close adds one to closePushPanel and each open takes one off, never below 0; the view is
// open only at 0. CCO counts 1, 2, 1 and stays closed, while OOC stays at 0 through both opens, so
// a single close is enough to hide the view.
TEST_F(NativeAdMangerTest, PushViewNestingCount) {
    struct Case {
        const char* steps;  // C close, O open
        bool openAfter;
        int count;
    };
    const Case cases[] = {
        {"O", true, 0}, {"C", false, 1}, {"CO", true, 0}, {"CCO", false, 1}, {"CCOO", true, 0}, {"OOC", false, 1},
    };
    for (const Case& c : cases) {
        ads->closePushPanel = 0;
        ads->OpenPushView();  // a known start: the view is open
        for (const char* step = c.steps; *step; ++step) {
            if (*step == 'C') ads->ClosePushView();
            else ads->OpenPushView();
        }
        EXPECT_EQ(sdk().openViews().count("mini_video") == 1, c.openAfter) << c.steps;
        EXPECT_EQ(ads->closePushPanel, c.count) << c.steps;
    }
}

// A repeat of the last text is dropped after 0.25 s and shown after 0.35 s. Only the last text is
// remembered: in A, B, A the final A is shown although the first was 0.2 s earlier.
TEST_F(NativeAdMangerTest, ToastDeDuplication) {
    struct Case {
        std::vector<std::pair<double, const char*>> calls;  // seconds after the previous call, text
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{{0, "A"}, {0.25, "A"}}, {"A"}},
        {{{0, "A"}, {0.0, "A"}}, {"A"}},
        {{{0, "A"}, {0.35, "A"}}, {"A", "A"}},
        {{{0, "A"}, {0.1, "B"}}, {"A", "B"}},
        {{{0, "A"}, {0.1, "B"}, {0.1, "A"}}, {"A", "B", "A"}},
    };
    for (const Case& c : cases) {
        tips.clear();
        // Every case begins with "A", so the clock must move well past the repeat limit, or the
        // previous case's last toast could suppress the first one here.
        now += 10;
        for (const auto& [after, text] : c.calls) {
            now += after;
            ads->PopTip(text);
        }
        EXPECT_EQ(tips, c.expected);
    }
}

// Exactly one of the two callbacks must run for every result, or the caller would wait forever.
// The last row shows that a position which is not ready fails even when the presenter is set to
// succeed.
TEST_F(NativeAdMangerTest, RewardedOutcomes) {
    struct Case {
        const char* position;
        int result;
        bool action, fail;
        const char* tip;
    };
    const Case cases[] = {
        {"item_mfzs", platform::PublisherSdk::Success, true, false, nullptr},
        {"item_mfzs", platform::PublisherSdk::Failed, false, true, "视频广告未观看完整！"},
        // neither success nor failure: the caller is not left waiting
        {"item_mfzs", platform::PublisherSdk::NotReady, false, true, "视频广告未加载完成，请稍后再试！"},
        {"not_ready", platform::PublisherSdk::Success, false, true, "视频广告未加载完成，请稍后再试！"},
    };
    for (const Case& c : cases) {
        presenter->result = c.result;
        tips.clear();
        // The last two cases expect the same tip, so without this step the second could be dropped
        // as a repeat.
        now += 10;
        bool action = false, fail = false;
        ads->OpenAd(c.position, [&] { action = true; }, [&] { fail = true; });
        sdk().Poll();
        EXPECT_EQ(action, c.action) << c.position << " " << c.result;
        EXPECT_EQ(fail, c.fail) << c.position << " " << c.result;
        EXPECT_EQ(tips, c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.result;
    }
}

// With no service, a rewarded request must still run its fail callback, here without a Poll and
// with no tip handler set. The push view and banner calls must show nothing.
TEST_F(NativeAdMangerTest, AMissingAdvertisementServiceIsLoggedAndNotCalled) {
    platform::PlatformSettings settings = Settings();
    settings.hasAdService = false;
    StartPlatform(settings);
    ads = MakeAds();
    ads->p_tip = nullptr;
    // Cleared after the platform start, so the message found below comes from the three calls that
    // follow.
    engine::Log::ClearCaptured();
    bool fail = false;
    ads->OpenAd("item_mfzs", [] {}, [&] { fail = true; });
    ads->OpenPushView();
    ads->OpenBanner();
    EXPECT_TRUE(fail);
    EXPECT_TRUE(shown.empty());
    bool logged = false;
    for (const std::string& line : engine::Log::Lines()) logged |= line.find("advertisement service is missing") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(NativeAdMangerTest, ReadinessIsReportedOncePerTwoSecondsAndAtOnceForANewPosition) {
    ads->IsAdReady("item_mfzs", true);
    now += 1;
    ads->IsAdReady("item_mfzs", true);
    ads->IsAdReady("game_win", true);
    // Exactly 2 s after the last game_win report, so the limit itself already allows a new one.
    // The item_mfzs call one second after its first report was dropped.
    now += 2;
    ads->IsAdReady("game_win", true);
    // This and the next call both change the position, which alone would allow a report at once.
    // They stay silent because the first position is not ready and the second call passes false.
    ads->IsAdReady("not_ready", true);
    ads->IsAdReady("item_mfzs", false);
    EXPECT_EQ(Statistics(), (std::vector<std::string>{R"(ad_video_ready {"ad_pos":"item_mfzs"})",
                                                      R"(ad_video_ready {"ad_pos":"game_win"})",
                                                      R"(ad_video_ready {"ad_pos":"game_win"})"}));
}

TEST_F(NativeAdMangerTest, OnHuaWeiTheBannerOpensOncePerRunAndStaysBesideTheNativeAdvertisement) {
    // Set after the manager was made, so the channel has to be read when the banner is requested.
    GlobalDate::SetGameChannel("huawei");
    ads->OpenBanner();
    ads->OpenBanner();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "view banner"), 1);
    // The native view is checked after one frame. The banner must still be open beside it, which
    // is why both views are counted.
    ads->OpenNativeAd(0);
    Frames(1);
    EXPECT_TRUE(ads->isOpenYs);
    EXPECT_EQ(sdk().openViews().count("banner"), 1u);
    EXPECT_EQ(sdk().openViews().count("load_msg"), 1u);
}

// The switch reads opposite to the object names: "0" activates switchOn, and "1" activates
// switchOff. The platform is restarted for each value before the icon is built.
TEST_F(NativeAdMangerTest, ADIconFollowsTheVlogoSwitch) {
    for (const char* value : {"0", "1"}) {
        platform::PlatformSettings settings = Settings();
        settings.switches["vlogo"] = value;
        StartPlatform(settings);
        engine::GameObject* on = nullptr;
        engine::GameObject* off = nullptr;
        {
            // Both objects are assigned inside the scope and checked right after it closes with no
            // frame between, so the choice must be made by then.
            engine::BuildScope scope;
            auto* icon = engine::GameObject::Create("icon")->AddComponent<ADIconShow>();
            on = engine::GameObject::Create("on", icon->transform());
            off = engine::GameObject::Create("off", icon->transform());
            icon->switchOn = on;
            icon->switchOff = off;
        }
        EXPECT_EQ(on->activeSelf(), std::string(value) == "0");
        EXPECT_EQ(off->activeSelf(), std::string(value) != "0");
    }
}

}  // namespace
