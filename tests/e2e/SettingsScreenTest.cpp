#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "foundation/MenuUI.h"
#include "foundation/SceneFaderContoller.h"
#include "foundation/SettingsUI.h"
#include "foundation/SoundController.h"
#include "support/GameSessionFixture.h"

namespace {

using SettingsScreen = testsupport::GameSessionTest;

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

}  // namespace
