#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/SaveLoadSystem.h"
#include "foundation/SettingsUI.h"
#include "foundation/SoundController.h"
#include "scenes/SettingsScreenUI.h"
#include "services/RemoteConfigData.h"
#include "unit/services/ServicesFixture.h"

namespace {

using Harlix::UI::SettingsUI;
using Key = SoundController::SoundKey;

std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    engine::SoundRecipe recipe;
    recipe.layers.emplace_back().length = 0.2f;
    return std::make_shared<engine::AudioClip>(name, recipe);
}

// The settings panel as the main scene builds it, over the local publisher stand-in whose
// packaged configuration the test writes.
class SettingsUITest : public testsupport::ServicesTest {
protected:
    testsupport::TempFolder packaged;
    NativeAdManger* ads = nullptr;
    SoundController* soundController = nullptr;
    bool mergeButtons = false;

    void SetUp() override {
        ServicesTest::SetUp();
        std::filesystem::copy(testsupport::DataDir() + "/localization", packaged.File("localization"));
        Package("0", "");
        {
            engine::BuildScope scope;
            engine::GameObject::Create("SaveLoadSystem")->AddComponent<SaveLoadSystem>();
            soundController = engine::GameObject::Create("SoundController")->AddComponent<SoundController>();
            soundController->allSoundSettings = {{Key::OnSettingsButtonClick, Clip("settings"), 1.0f},
                                                 {Key::OnButtonInSettingsClick, Clip("in settings"), 1.0f}};
        }
        ads = MakeAds();
        ads->isMergeButtonsLoaded = [this] { return mergeButtons; };
    }
    // The packaged configuration and the more-games switch this run's stand-in answers with.
    void Package(const std::string& isMarketing, const std::string& moreGame) {
        packaged.Write("CustomConfig.xml",
                       "<root><QQ>987654321</QQ><isMarketing>" + isMarketing + "</isMarketing></root>");
        platform::PlatformSettings settings = Settings();
        settings.switches["moreGame"] = moreGame;
        settings.configValues["Email"] = "help@example.com";
        services.reset();
        services = std::make_unique<platform::LocalPlatform>(
            engine, settings, packaged.path(), save.path(), std::make_unique<testsupport::RecordingPresenter>(shown));
    }
    // A fresh panel after its first frame.
    SettingsUI* Build() {
        SettingsUI* settings = nullptr;
        {
            engine::BuildScope scope;
            settings = BuildSettingsScreen(engine::ui::UIBuilder::ScreenCanvas("MenuUI", 10)->transform());
        }
        Frames(1);
        return settings;
    }
    SettingsData& Stored() { return SLS::Data().SettingsData; }
    nlohmann::json StoredText() { return nlohmann::json::parse(store.GetString("SettingsData", "{}")); }
    static bool Shown(const engine::Ref<engine::ui::Button>& button) { return button->gameObject()->activeSelf(); }
    bool ViewOpen(const std::string& position) { return sdk().openViews().count(position) == 1; }
    // the clips the single sources play now, by name
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        for (const auto& playing : soundController->singleAudioSources)
            if (playing.source && playing.source->isPlaying() && playing.source->clip) names.push_back(playing.source->clip->name());
        return names;
    }
};

// Sound is on at start only when the remote switch is exactly 1 and the player left it on; the
// sound button shows with the panel only under the remote switch, whatever the stored value.
TEST_F(SettingsUITest, SoundAtStartFollowsTheRemoteSwitchAndTheStoredValue) {
    struct Case {
        float remote;
        bool stored;
        bool soundOn;
        bool buttonShown;
    };
    const Case cases[] = {
        {1.0f, true, true, true}, {1.0f, false, false, true}, {0.0f, true, false, false},
        {2.0f, true, false, false}, {0.999f, true, false, false}, {0.0f, false, false, false},
    };
    for (const Case& c : cases) {
        RemoteConfigData::Instance()->isEnableSound = c.remote;
        Stored().SoundEnabled.SetValue(c.stored);
        soundController->SetIsEnableSound(!c.soundOn);
        SettingsUI* settings = Build();
        const std::string what = "remote " + std::to_string(c.remote) + ", stored " + std::to_string(c.stored);
        EXPECT_EQ(soundController->IsEnableSound(), c.soundOn) << what;
        EXPECT_EQ(settings->sound->sprite, c.stored ? settings->soundOn : settings->soundOff) << what;
        settings->OnClickOnSettings();
        EXPECT_EQ(Shown(settings->soundButton), c.buttonShown) << what;
        EXPECT_TRUE(Shown(settings->vibrationButton)) << what;
        settings->HideSettingsButton();
        EXPECT_FALSE(Shown(settings->soundButton)) << what;
    }
}

// Each toggle flips the stored value (written at once), the picture and the sound switch; two
// toggles give back the stored state.
TEST_F(SettingsUITest, TogglingSoundTwiceReturnsToTheStoredStateAndPicture) {
    for (const bool start : {true, false}) {
        Stored().SoundEnabled.SetValue(start);
        SettingsUI* settings = Build();
        for (const bool expected : {!start, start}) {
            settings->OnSoundClick();
            EXPECT_EQ(Stored().SoundEnabled.Value(), expected);
            EXPECT_EQ(StoredText()["SoundEnabled"]["value"], expected);
            EXPECT_EQ(settings->sound->sprite, expected ? settings->soundOn : settings->soundOff);
            EXPECT_EQ(soundController->IsEnableSound(), expected);
        }
    }
}

TEST_F(SettingsUITest, TheVibrationSwitchDrivesTheHapticsAndIsSaved) {
    platform::Haptics& haptics = *platform::Current().haptics;
    SettingsUI* settings = Build();
    EXPECT_FALSE(haptics.IsEnabled()) << "first-run value: off";
    EXPECT_EQ(settings->vibration->sprite, engine::ui::Sprites::ToggleOff());
    for (const bool expected : {true, false}) {
        settings->OnVibrationClick();
        EXPECT_EQ(Stored().VibrationEnabled.Value(), expected);
        EXPECT_EQ(StoredText()["VibrationEnabled"]["value"], expected);
        EXPECT_EQ(haptics.IsEnabled(), expected);
        EXPECT_EQ(settings->vibration->sprite, expected ? engine::ui::Sprites::ToggleOn() : engine::ui::Sprites::ToggleOff());
    }
    // a later start takes the stored value
    Stored().VibrationEnabled.SetValue(true);
    Build();
    EXPECT_TRUE(haptics.IsEnabled());
}

// The contact lines by channel, the marketing button by the packaged configuration and the
// more-games button by the SDK's permission.
TEST_F(SettingsUITest, ChannelLinesMarketingAndMoreGames) {
    struct Case {
        GlobalDate::Channel channel;
        const char* isMarketing;
        const char* moreGame;
        bool qq;
        bool email;
        bool marketing;
        bool moreGames;
    };
    using C = GlobalDate::Channel;
    const Case cases[] = {
        {C::VIVO, "1", "1", false, true, true, true},    {C::OPPO, "0", "0", true, false, false, false},
        {C::OPPOSD, "1", "", false, false, true, false}, {C::CSJ, "2", "1", false, false, false, true},
        {C::XiaoMi, "", "0", false, false, false, false},
    };
    for (const Case& c : cases) {
        Package(c.isMarketing, c.moreGame);
        GlobalDate::gameChannel = c.channel;
        SettingsUI* settings = Build();
        const std::string what = "channel " + std::to_string(static_cast<int>(c.channel));
        EXPECT_EQ(settings->oppoQQ->text, "987654321") << what;
        EXPECT_EQ(settings->oppoQQ->gameObject()->activeSelf(), c.qq) << what;
        EXPECT_EQ(settings->vivoEmail->text, "反馈邮箱：help@example.com") << what;
        EXPECT_EQ(settings->vivoEmail->gameObject()->activeSelf(), c.email) << what;
        EXPECT_EQ(settings->marketingBtn->activeSelf(), c.marketing) << what;
        EXPECT_EQ(settings->oppoMoreGame->activeSelf(), c.moreGames) << what;
    }
}

// Opening swaps the merge scene's push view for the native advertisement and closing swaps back;
// outside the merge scene the push view is left alone.
TEST_F(SettingsUITest, OpeningAndClosingSwapTheAdvertisements) {
    for (const bool inMergeScene : {false, true}) {
        mergeButtons = inMergeScene;
        ads->closePushPanel = 0;
        ads->OpenPushView();
        SettingsUI* settings = Build();
        ASSERT_FALSE(settings->content->activeSelf());

        settings->OnClickOnSettings();
        EXPECT_TRUE(settings->content->activeSelf()) << "usable in the frame of the click";
        Frames(1);  // the native advertisement opens at the end of the frame
        EXPECT_TRUE(ViewOpen("load_msg"));
        EXPECT_EQ(ViewOpen("mini_video"), !inMergeScene);
        EXPECT_EQ(ads->closePushPanel, inMergeScene ? 1 : 0);

        settings->HideSettingsButton();
        EXPECT_FALSE(settings->content->activeSelf());
        EXPECT_FALSE(ViewOpen("load_msg"));
        EXPECT_TRUE(ViewOpen("mini_video"));
        EXPECT_EQ(ads->closePushPanel, 0);
        for (const auto* button : {&settings->soundButton, &settings->vibrationButton, &settings->userAgreenButton,
                                   &settings->privacyPolicyButton})
            EXPECT_FALSE(Shown(*button));
    }
}

// The gear's sound for the gear, the panel's sound for the switches and the info button;
// closing and the pages are silent.
TEST_F(SettingsUITest, EachButtonPlaysItsSound) {
    struct Case {
        const char* name;
        void (SettingsUI::*handler)();
        std::vector<std::string> playing;
    };
    const Case cases[] = {
        {"settings", &SettingsUI::OnClickOnSettings, {"settings"}},
        {"show", &SettingsUI::ShowSettingsButton, {"settings"}},
        {"hide", &SettingsUI::HideSettingsButton, {}},
        {"vibration", &SettingsUI::OnVibrationClick, {"in settings"}},
        {"info", &SettingsUI::OnInfoClick, {"in settings"}},
        {"privacy", &SettingsUI::OnPrivacyPolicyClick, {}},
        {"sound", &SettingsUI::OnSoundClick, {"in settings"}},  // played before the switch goes off
    };
    SettingsUI* settings = Build();
    ASSERT_TRUE(soundController->IsEnableSound());
    for (const Case& c : cases) {
        soundController->StopAllSingleSound();
        (settings->*c.handler)();
        EXPECT_EQ(Playing(), c.playing) << c.name;
    }
}

TEST_F(SettingsUITest, ThePageButtonsOpenThePublishersPages) {
    SettingsUI* settings = Build();
    settings->OnPrivacyPolicyClick();
    settings->OnUserAgreementClick();
    settings->OnClickMoreGame();
    EXPECT_EQ(shown, (std::vector<std::string>{"page 隐私政策", "page 用户协议", "page 更多游戏"}));
}

}  // namespace
