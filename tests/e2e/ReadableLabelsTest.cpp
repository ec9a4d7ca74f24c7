/*
 * Boots the game on a temporary save folder, brings up one screen after another, and after each
 * step compares the brightness of every outlined label found with that of its outline. The sweep
 * covers all text objects the engine finds, not only those of the screen just opened; the screen's
 * name serves only the failure message. Two boots on different channels reach the two groups of
 * screens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "edition/HongbaoCtrl.h"
#include "edition/HongbaoUIs.h"
#include "edition/HongbaoWin.h"
#include "edition/TixianWin.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "foundation/MenuUI.h"
#include "foundation/SceneFaderContoller.h"
#include "foundation/SettingsUI.h"
#include "services/NativeAdManger.h"
#include "support/GameSessionFixture.h"
#include "unit/platform/TempFolder.h"

namespace {

// The weights add up to 1, so colour channels between 0 and 1 give a result in that range. Alpha
// plays no part.
float Luminance(const engine::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// Walks up the parents and puts each name in front, so the root comes first, as in
// "Canvas/Panel/Label".
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

// Every label the player sees on the booted game's screens has an outline that stands apart from
// its letters (dark text on a cream dialog with a dark outline used to read as a smudge).
class ReadableLabels : public testsupport::GameSessionTest {
protected:
    testsupport::TempFolder save;

    void TearDown() override {
        // The session lives in the base class, which is destroyed after this fixture's own
        // members, so it is ended here while the save folder object still exists.
        session.reset();
        HongbaoStarter::HongbaoCtrl::ResetRunState();
    }
    void Boot(const std::string& channel) {
        StartGame([&](GameOptions& options) {
            options.saveDir = save.path();
            options.channel = channel;
        });
        ASSERT_TRUE(RunUntil([] {
            const SceneFaderContoller* curtain = engine::FindObjectOfType<SceneFaderContoller>();
            return curtain && !curtain->canvasGroup->blocksRaycasts && MenuUI::Instance() && MenuUI::Instance()->settingsUI;
        }));
    }
    // Expects every outlined label on screen now to stand apart from its outline; how many there were.
    static int ExpectOutlinesContrast(const std::string& screen) {
        int looked = 0;
        for (const engine::ui::Text* label : engine::FindObjectsOfType<engine::ui::Text>()) {
            // A label without letters, or whose outline has no width or is nearly transparent, has
            // nothing to compare and is not counted.
            if (label->text.empty() || label->outlineWidth <= 0.0f || label->outlineColor.a < 0.1f) continue;
            ++looked;
            // The absolute difference accepts light on dark and dark on light alike: white on
            // black gives 1.0, while pure red on black gives 0.2126 and fails.
            const float apart = std::abs(Luminance(label->color) - Luminance(label->outlineColor));
            EXPECT_GE(apart, 0.4f) << screen << ": " << PathOf(*label->gameObject()) << " '" << label->text << "' in "
                                   << label->color.ToHex() << " outlined in " << label->outlineColor.ToHex();
        }
        // Callers expect more than zero, since a sweep that met no outlined label would otherwise
        // pass unnoticed.
        return looked;
    }
};

TEST_F(ReadableLabels, TheMergeLevelTheSettingsPanelTheAdvertisementAndTheExitDialog) {
    Boot("csj");
    EXPECT_GT(ExpectOutlinesContrast("merge level"), 0);

    Harlix::UI::SettingsUI* settings = MenuUI::Instance()->settingsUI.Get();
    settings->OnClickOnSettings();
    RunSeconds(0.5);
    // The count alone could be met by labels elsewhere, so the panel is checked to be open first.
    ASSERT_TRUE(settings->content->activeSelf());
    EXPECT_GT(ExpectOutlinesContrast("settings panel"), 0);
    Tap(settings->panel->Find("privacyPolicyButton"));
    EXPECT_GT(ExpectOutlinesContrast("privacy page"), 0);

    NativeAdManger* ads = NativeAdManger::Instance();
    ads->OpenNativeAd(0.0f);
    RunSeconds(0.2);
    EXPECT_GT(ExpectOutlinesContrast("native advertisement"), 0);
    ads->OnBackKey();
    RunSeconds(0.2);
    ASSERT_TRUE(ads->exitPanel->activeSelf());
    EXPECT_GT(ExpectOutlinesContrast("exit dialog"), 0);
}

TEST_F(ReadableLabels, TheRedPacketAndTheWithdrawalWindow) {
    using namespace HongbaoStarter;
    Boot("opposd");
    // Nothing here opens the red packet; the test waits for the game to show it by itself.
    ASSERT_TRUE(RunUntil([] {
        HongbaoUIs* uis = engine::FindObjectOfType<HongbaoUIs>();
        return uis && uis->isShowing<HongbaoWin>();
    }, 20.0));
    RunSeconds(0.5);
    EXPECT_GT(ExpectOutlinesContrast("red packet"), 0);
    engine::FindObjectOfType<HongbaoWin>()->OnClick_ButtonClaim();
    // No frame is run after the claim, so the withdrawal window has to be showing when the click
    // handler returns.
    ASSERT_TRUE(engine::FindObjectOfType<HongbaoUIs>()->isShowing<TixianWin>());
    RunSeconds(0.5);
    EXPECT_GT(ExpectOutlinesContrast("withdrawal window"), 0);
}

}  // namespace
