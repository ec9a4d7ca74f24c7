#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/GameSession.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/LoadingPagePanel.h"
#include "foundation/LoadingSceneController.h"
#include "foundation/LoadingScreen.h"
#include "foundation/SaveLoadSystem.h"
#include "platform/Platform.h"
#include "services/NativeAdManger.h"
#include "services/RedPacketCheck.h"
#include "engine/ui/Button.h"
#include "platform/OverlayAdPresenter.h"
#include "support/EngineFixture.h"
#include "support/WindowedGameTest.h"
#include "unit/platform/TempFolder.h"

namespace {

using testsupport::TempFolder;

class Boot : public ::testing::Test {
protected:
    // Must outlive the session, which saves into this folder, and so it is declared first.
    TempFolder save;
    std::unique_ptr<GameSession> session;
    int redPacketChecks = 0;

    void SetUp() override {
        // The check is a replaceable global function, swapped for a counter before a session
        // starts so that calls during the boot are counted too.
        redPacketCheck = [this] { ++redPacketChecks; };
    }
    void TearDown() override {
        // The session goes first, so the real check is not back in place while a game is still
        // alive. The counter captures this fixture and must not remain installed after it.
        session.reset();
        redPacketCheck = CheckShowHongbaoOnBoot;
    }
    // Without an argument the channel option stays empty. Files such as platform.json have to be
    // written to the save folder before this call, because the start reads them.
    void StartSession(std::optional<std::string> channel = std::nullopt) {
        GameOptions options;
        options.headless = true;
        options.frames = 600;
        options.saveDir = save.path();
        options.channel = channel;
        session = std::make_unique<GameSession>(options, std::make_unique<engine::MemoryStore>());
        ASSERT_EQ(session->Start(), "");
    }
    std::string Scenes() const {
        std::string names;
        auto& scenes = session->engine().scenes();
        // Joins the loaded scenes in order with commas and no spaces: Main followed by Merge gives
        // "Main,Merge", and a single scene gives just its name.
        for (int i = 0; i < scenes.sceneCount(); ++i) names += (i ? "," : "") + scenes.GetSceneAt(i)->name();
        return names;
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        // The statistics file holds one JSON object per line, so the names come out in the order
        // the events were written.
        for (const std::string& line : save.Lines("statistics.jsonl"))
            events.push_back(nlohmann::json::parse(line)["event"].get<std::string>());
        return events;
    }
    void PressBack() {
        engine::Input* input = session->engine().GetSystem<engine::Input>();
        ASSERT_NE(input, nullptr);
        // Key down and key up each get a step of their own, so a full press takes two frames.
        input->QueueKeyDown(engine::KeyCode::Escape);
        session->Step();
        input->QueueKeyUp(engine::KeyCode::Escape);
        session->Step();
    }
    bool Logged(const std::string& part) const {
        const auto lines = engine::Log::Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
};

TEST_F(Boot, HeadlessBootReachesTheMergeLevelThroughTheBootScene) {
    StartSession();
    EXPECT_EQ(Scenes(), "Boot");
    EXPECT_EQ(session->Run(), 0);
    EXPECT_EQ(Scenes(), "Main,Merge");
    EXPECT_EQ(session->engine().scenes().GetActiveScene()->name(), "Merge");
    const std::vector<std::string> events = Events();
    const auto loading = std::find(events.begin(), events.end(), "app_loading_show");
    const auto home = std::find(events.begin(), events.end(), "app_home_show");
    // Both events must be found before their order is compared: a missing home event would be the
    // end iterator, and the comparison below would pass for the wrong reason.
    ASSERT_NE(loading, events.end());
    ASSERT_NE(home, events.end());
    EXPECT_LT(loading, home);
    EXPECT_EQ(std::count(events.begin(), events.end(), "app_home_show"), 1);
    EXPECT_EQ(session->store().GetInt("ShowgameMenu"), 1);
    EXPECT_EQ(redPacketChecks, 0);
}

TEST_F(Boot, OnTheRedPacketChannelTheCheckRunsWhenTheBootSceneGoes) {
    StartSession("opposd");
    // The count is checked before each step, so it must be zero for as long as Boot is the only
    // scene. The step that removes Boot ends the loop, and the count must be one right after it.
    for (int i = 0; i < 600 && Scenes() == "Boot"; ++i) {
        EXPECT_EQ(redPacketChecks, 0);
        session->Step();
    }
    EXPECT_EQ(redPacketChecks, 1);
    // Playing on to the end must not run the check a second time.
    session->Run();
    EXPECT_EQ(redPacketChecks, 1);
}

TEST_F(Boot, ASilentInternationalSdkHoldsTheBootOnlyUntilTheTimeOut) {
    // The delay is far longer than the steps taken below, so the SDK stays silent for the whole
    // test and only the time-out can end the wait.
    save.Write("platform.json", R"({"vantrelInitDelay": 100000})");
    StartSession();
    engine::Log::ClearCaptured();
    // Boot must still stand after 540 steps and be gone after 240 more, which places the time-out
    // between 540 and 780 steps without fixing its exact frame.
    for (int i = 0; i < 9 * 60; ++i) session->Step();
    EXPECT_EQ(Scenes(), "Boot");
    for (int i = 0; i < 4 * 60; ++i) session->Step();
    EXPECT_NE(Scenes(), "Boot");
    EXPECT_TRUE(Logged("did not report itself initialised"));
}

TEST_F(Boot, ChannelAndAdvertisementOutcomeComeFromTheCommandLine) {
    const ParsedCommandLine parsed = ParseCommandLine({"--channel", "opposd", "--ads", "close"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.channel, "opposd");
    EXPECT_EQ(parsed.options.ads, "close");
    EXPECT_NE(ParseCommandLine({"--ads", "maybe"}).error.find("watch, close or unready"), std::string::npos);
    // An option at the end of the line with no value after it is an error as well.
    EXPECT_NE(ParseCommandLine({"--channel"}).error, "");
}

TEST_F(Boot, AMalformedPlatformFileStopsTheStartNamingIt) {
    save.Write("platform.json", R"({"channel": })");
    GameOptions options;
    options.headless = true;
    options.saveDir = save.path();
    // Built by hand because StartSession asserts that the start succeeds, while here the error
    // text is the result under test.
    GameSession broken(options, std::make_unique<engine::MemoryStore>());
    const std::string error = broken.Start();
    EXPECT_NE(error.find(save.File("platform.json")), std::string::npos) << error;
    EXPECT_NE(error.find("malformed JSON"), std::string::npos) << error;
}

TEST_F(Boot, TheBackKeyWaitsForTheMainScene) {
    StartSession();
    // Ten steps leave the game early in the boot, before the main scene can answer the key, so the
    // dialog must stay shut and time must keep running.
    for (int i = 0; i < 10; ++i) session->Step();
    PressBack();
    NativeAdManger* ads = NativeAdManger::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(ads->exitPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    while (!SLS::Ready()) session->Step();
    // A scale other than 1 shows that closing the dialog restores the earlier value: a plain reset
    // would give 1. It also guards the second press below, since remembering the scale again while
    // the dialog is open would store 0 and bring that back.
    engine::Time::SetTimeScale(0.5f);
    PressBack();
    EXPECT_TRUE(ads->exitPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    PressBack();  // a second press opens no second dialog
    ads->OnCloseExit();
    EXPECT_FALSE(ads->exitPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

// The publisher's own exit dialog needs nothing of the game, so the back key opens it from the
// first frames of the boot on, and the game's own dialog and time scale stay as they are.
TEST_F(Boot, ThePublishersExitDialogOpensAlsoDuringTheBoot) {
    save.Write("platform.json", R"({"supportsExitDialog": true})");
    StartSession();
    for (int i = 0; i < 10; ++i) session->Step();
    // Confirms that the press really falls within the boot; otherwise the test would prove nothing
    // about it.
    ASSERT_FALSE(SLS::Ready());
    engine::Log::ClearCaptured();
    PressBack();
    EXPECT_TRUE(Logged("the publisher's exit dialog opens"));
    EXPECT_FALSE(NativeAdManger::Instance()->exitPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The boot must still run to its end after the publisher's dialog was asked for.
    EXPECT_EQ(session->Run(), 0);
    EXPECT_EQ(Scenes(), "Main,Merge");
}

// An international SDK the test switches on by hand.
class SwitchedVantrel : public platform::LocalVantrelSdk {
public:
    bool ready = false;
    SwitchedVantrel() : LocalVantrelSdk(platform::PlatformSettings{}, testsupport::DataDir(), "") {}
    bool IsInitialized() const override { return ready; }
};

// A curtain that closes only when the test says so.
class HeldCurtain : public FaderBottleAnimation {
public:
    // Empty until the controller shows the curtain. Calling it plays the part of the curtain
    // having closed.
    std::function<void()> closed;
    void Show(std::function<void()> callback) override { closed = std::move(callback); }
};

class BootController : public testsupport::EngineTest {
protected:
    SwitchedVantrel sdk;
    engine::Ref<LoadingSceneController> controller;
    engine::Ref<engine::ui::Image> fill;
    engine::Ref<HeldCurtain> curtain;

    void SetUp() override {
        // The platform keeps a pointer to the fixture's SDK, and only this first entry is filled.
        // TearDown clears it before the member is destroyed.
        platform::SetCurrent({&sdk, nullptr, nullptr, nullptr, nullptr});
        engine.scenes().RegisterScene("Boot", 0, [this](engine::Scene&) {
            auto* c = engine::GameObject::Create("Boot")->AddComponent<LoadingSceneController>();
            // Three stops with two waits between them: the bar rests at 0.3 and at 0.6, and
            // reaches 0.8 only if it is still held back by then.
            c->loadingStopPoint = {0.3f, 0.6f, 0.8f};
            c->loadingStopPointWaitTine = {0.1f, 0.1f};
            c->sceneLoadName = "Next";
            c->loadingFillImage = fill = engine::GameObject::Create("Fill")->AddComponent<engine::ui::Image>();
            fill->fillAmount = 0.0f;
            c->fadeAnim = curtain = engine::GameObject::Create("Curtain")->AddComponent<HeldCurtain>();
            controller = c;
        });
        engine.scenes().RegisterScene("Next", 1, [](engine::Scene&) {});
        engine.scenes().LoadScene("Boot");
    }
    void TearDown() override { platform::SetCurrent({}); }
};

TEST_F(BootController, BarClimbsTheStopPointsThenFillsOnceTheSdkIsUpAndWaitsForTheCurtain) {
    std::vector<float> plateaus;
    for (int frame = 0; frame < 120; ++frame) {
        // ready during the second pause: 0.1 s wait, then steps of 0.2 s fill and 0.1 s pause
        if (frame == 42) sdk.ready = true;
        Frames(1);
        // Keeps a value only when it differs from the last one kept and is exactly a stop or the
        // full bar, so a pause of several frames at 0.3 adds one entry and the values on the way
        // up add none. The bar is tested first because it may be gone with its scene.
        if (fill && (plateaus.empty() || std::abs(plateaus.back() - fill->fillAmount) > 1e-4f)) {
            const float value = fill->fillAmount;
            if (value == 0.3f || value == 0.6f || value == 0.8f || value == 1.0f) plateaus.push_back(value);
        }
    }
    // 0.8 is absent because the SDK became ready during the pause at 0.6, so the bar went on to 1
    // without resting there.
    EXPECT_EQ(plateaus, (std::vector<float>{0.3f, 0.6f, 1.0f}));
    ASSERT_TRUE(curtain && curtain->closed);
    // loaded but held until the curtain has closed
    for (int i = 0; i < 60; ++i) Frames(1);
    EXPECT_EQ(engine.scenes().GetSceneAt(0)->name(), "Boot");
    // Releases the last hold; the few frames after it let the scene change take place.
    curtain->closed();
    Frames(3);
    EXPECT_EQ(engine.scenes().GetSceneAt(0)->name(), "Next");
    EXPECT_EQ(engine.scenes().sceneCount(), 1);
}

class SimpleBoot : public testsupport::EngineTest {
protected:
    engine::Ref<engine::ui::Slider> slider;
    void SetUp() override {
        platform::SetCurrent({});
        engine.scenes().RegisterScene("Boot", 0, [this](engine::Scene&) {
            auto* panel = engine::GameObject::Create("LoadingPagePanel")->AddComponent<LoadingPagePanel>();
            panel->m_LoadingTimeFactor = 1.0f;  // a second to fill
            // A straight line from 0 to 1, so the bar's value can be compared directly with the
            // share of the second that has passed.
            panel->m_LoadingCurve.keys = {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
            panel->loadingBar = slider = engine::GameObject::Create("Bar")->AddComponent<engine::ui::Slider>();
        });
        engine.scenes().RegisterScene("Main", 1, [](engine::Scene&) {});
        engine.scenes().LoadScene("Boot");
    }
};

TEST_F(SimpleBoot, TheSliderFollowsTheLoadAndTheSceneOfIndexOneTakesOverWhenItIsFull) {
    Seconds(0.5);
    ASSERT_TRUE(slider);
    // Half of the one-second fill should put the bar near 0.5; the wide range allows for frames
    // spent on starting up.
    EXPECT_GT(slider->value(), 0.3f);
    EXPECT_LT(slider->value(), 0.7f);
    EXPECT_EQ(engine.scenes().GetSceneAt(0)->name(), "Boot");
    // Brings the total to 1.2 seconds, past the end of the fill, so the next scene must have
    // replaced Boot rather than joined it.
    Seconds(0.7);
    EXPECT_EQ(engine.scenes().GetSceneAt(0)->name(), "Main");
    EXPECT_EQ(engine.scenes().sceneCount(), 1);
}

TEST(LoadingScreen, DotsCycleFromNoneToThree) {
    engine::Engine engine{engine::EngineConfig{true}};
    auto* label = engine::GameObject::Create("Label")->AddComponent<engine::ui::Text>();
    auto* screen = engine::GameObject::Create("LoadingScreen")->AddComponent<Harlix::UI::LoadingScreen>();
    screen->loadingTMP = label;
    screen->dotsSpeed = 2.0f;
    std::vector<std::string> seen;
    // 150 frames of a sixtieth are 2.5 seconds, enough for the five texts compared below. Only
    // changes of the text are stored, so the list does not depend on how many frames each one
    // lasts.
    for (int frame = 0; frame < 150; ++frame) {
        engine.Step(1.0 / 60.0);
        if (seen.empty() || seen.back() != label->text) seen.push_back(label->text);
    }
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 5),
              (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading"}));
}

class BootWindow : public testsupport::WindowedGameTest {};

TEST_F(BootWindow, ARewardedAdvertisementIsAnOverlayThatCanBeWatchedOrClosedWithAToast) {
    // When no window is opened the test returns here without a failure.
    if (!OpenWindow("rewarded-overlay.png")) return;
    ASSERT_TRUE(ReachTheMergeLevel(60 * 2)) << ActiveSceneName();

    NativeAdManger* ads = NativeAdManger::Instance();
    ASSERT_NE(ads, nullptr);
    int paid = 0, failed = 0;
    // watched to the end
    ads->OpenAd("item_mfzs", [&] { ++paid; }, [&] { ++failed; });
    // 360 frames are enough for the advertisement to play out by itself and pay its reward.
    StepFrames(60 * 6);
    EXPECT_EQ(paid, 1);
    // the thanks that follows a watched advertisement is a dialog, put away as a player would
    ASSERT_TRUE(ads->agaginPanel->activeSelf());
    ads->CloseAgainPanel();
    // closed early: the toast says it was not watched to the end
    ads->OpenAd("item_mfzs", [&] { ++paid; }, [&] { ++failed; });
    // Short enough that the advertisement is still playing, so its overlay can be found and closed
    // early.
    StepFrames(30);
    auto* overlay = engine::FindObjectOfType<platform::RewardedAdOverlay>();
    ASSERT_NE(overlay, nullptr);
    // Invokes the click directly instead of tapping, so this step does not depend on where the
    // button lies.
    overlay->gameObject()->GetComponentInChildren<engine::ui::Button>()->onClick.Invoke();
    StepFrames(3);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(ads->cur_tip, "视频广告未观看完整！");
    // a third one stays on screen for the picture, the toast still rising above it
    ads->OpenAd("item_mfzs", nullptr, nullptr);
    // Gives the overlay time to appear before the toast is raised, then the toast some frames to
    // rise before the program quits with both on screen.
    StepFrames(12);
    ads->PopTip("视频广告未加载完成，请稍后再试！");
    StepFrames(20);
    ASSERT_EQ(QuitAndRun(), 0);

    const testsupport::PngImage image = Screenshot();
    ASSERT_TRUE(image.ok) << image.error;
    // the shade covers the screen
    const testsupport::Rgb shade = image.At(image.width / 10, image.height / 2);
    // The sample point lies a tenth of the width from the left at half height, away from the
    // middle of the screen. Nearly black is accepted, with a little more room for blue.
    EXPECT_TRUE(shade.r < 40 && shade.g < 40 && shade.b < 60);
    // the yellow title and the red button
    EXPECT_TRUE(image.Any([](testsupport::Rgb c) { return c.r > 220 && c.g > 180 && c.b < 120; }));
    EXPECT_TRUE(image.Any([](testsupport::Rgb c) { return c.r > 180 && c.g < 110 && c.b < 110; }));
}

}  // namespace
