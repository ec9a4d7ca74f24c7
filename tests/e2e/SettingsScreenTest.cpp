#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/MenuUI.h"
#include "foundation/SceneFaderContoller.h"
#include "foundation/SettingsUI.h"
#include "foundation/SoundController.h"
#include "platform/DataFolder.h"
#include "platform/PlatformSettings.h"
#include "support/GameSessionFixture.h"

namespace {

class SettingsScreen : public testsupport::GameSessionTest {
protected:
    // Runs until the first level stands open, then opens the settings panel.
    Harlix::UI::SettingsUI* OpenSettings() {
        EXPECT_TRUE(RunUntil([] {
            const SceneFaderContoller* curtain = engine::FindObjectOfType<SceneFaderContoller>();
            return curtain && !curtain->canvasGroup->blocksRaycasts && MenuUI::Instance() && MenuUI::Instance()->settingsUI;
        }));
        Harlix::UI::SettingsUI* settings = MenuUI::Instance()->settingsUI.Get();
        settings->OnClickOnSettings();
        RunSeconds(0.5);  // the panel has popped in
        return settings;
    }
};

// In a booted game the gear opens the settings panel, which covers the gear, and its close button shuts it.
TEST_F(SettingsScreen, TheGearOpensThePanelAndTheCloseButtonShutsIt) {
    StartGame();
    // the curtain swallows touches until it has opened over the first level
    ASSERT_TRUE(RunUntil([] {
        const SceneFaderContoller* curtain = engine::FindObjectOfType<SceneFaderContoller>();
        return curtain && !curtain->canvasGroup->blocksRaycasts && MenuUI::Instance() && MenuUI::Instance()->settingsUI;
    }));
    Harlix::UI::SettingsUI* settings = MenuUI::Instance()->settingsUI.Get();
    ASSERT_FALSE(settings->content->activeSelf());
    // shipped defaults: the remote switch is 1 and a new player has sound on
    EXPECT_TRUE(SoundController::Instance()->IsEnableSound());

    engine::Transform* gear = settings->transform()->parent()->Find("OnClickOnSettings");
    ASSERT_NE(gear, nullptr);
    int gearClicks = 0;
    gear->gameObject()->GetComponent<engine::ui::Button>()->onClick.Add([&] { ++gearClicks; });
    Tap(gear);
    ASSERT_TRUE(settings->content->activeSelf());
    EXPECT_TRUE(settings->soundButton->gameObject()->activeInHierarchy());
    // the open panel's backdrop covers the gear: a second open would close the push view twice
    Tap(gear);
    EXPECT_EQ(gearClicks, 1);

    RunSeconds(0.5);  // the panel has popped in
    engine::Transform* close = settings->panel->Find("HideSettingsButton");
    ASSERT_NE(close, nullptr);
    Tap(close);
    EXPECT_FALSE(settings->content->activeSelf());
}

// The privacy, user-agreement and more-games buttons open the publisher's page as an in-game
// panel with its title and address, which its close button puts away.
TEST_F(SettingsScreen, ThePageButtonsOpenThePagePanelWithItsAddress) {
    StartGame();
    const platform::PlatformSettings shipped = platform::LoadPlatformSettings(platform::DefaultDataDir(), "").settings;
    Harlix::UI::SettingsUI* settings = OpenSettings();
    ASSERT_TRUE(settings->content->activeSelf());
    const struct {
        const char* button;
        const char* title;
        const char* page;
    } cases[] = {
        {"privacyPolicyButton", "隐私政策", "privacy"},
        {"userAgreenButton", "用户协议", "agreement"},
        {"oppoMoreGame", "更多游戏", "moreGames"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        engine::Transform* button = settings->panel->Find(c.button);
        ASSERT_NE(button, nullptr);
        Tap(button);
        engine::GameObject* page = nullptr;
        for (engine::GameObject* object : session->engine().objects())
            if (object->name() == std::string("Page ") + c.title && object->activeInHierarchy()) page = object;
        ASSERT_NE(page, nullptr) << "no page panel opened";
        engine::Transform* address = page->transform()->Find("Panel/Address");
        ASSERT_NE(address, nullptr);
        EXPECT_EQ(address->gameObject()->GetComponent<engine::ui::Text>()->text, shipped.pages.at(c.page));
        engine::Ref<engine::GameObject> open(page);
        Tap(page->transform()->Find("Panel/ClosePage"));
        session->Step();
        EXPECT_FALSE(open) << "the close button left the page open";
    }
}

}  // namespace
