/*
 * Runs the red-packet and withdrawal windows from the first packet to the final close, along with
 * their toasts, canvas order, advertisements and instructions page. OpenRedPacket goes through
 * CheckShowHongbao and keeps the HongbaoUIs that hosts the windows; the tests then press buttons
 * by calling the click handlers. The back handler given at the start travels from one window to
 * the next, and backs tells when it finally runs. Tests that loop over cases destroy what they
 * built and run a frame before the next case.
 */
#include <gtest/gtest.h>

#include "edition/HongbaoData.h"
#include "edition/HongbaoFloatTips.h"
#include "edition/HongbaoUIs.h"
#include "edition/HongbaoWin.h"
#include "edition/TixianWin.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIBuilder.h"
#include "unit/edition/HongbaoFixture.h"

namespace {

using namespace HongbaoStarter;

class HongbaoWindows : public testsupport::HongbaoTest {
protected:
    int backs = 0;
    HongbaoUIs* uis = nullptr;

    void OpenRedPacket() {
        StartWithHbsh("1");
        HongbaoCtrl::CheckShowHongbao([this] { ++backs; });
        Frames(2);
        uis = HongbaoUIs::inst();
        ASSERT_NE(uis, nullptr);
        ASSERT_TRUE(uis->isShowing<HongbaoWin>());
    }
    template <class T>
    T* Window() {
        return engine::FindObjectOfType<T>(true);
    }
    std::vector<HongbaoFloatTips*> Toasts() { return engine::FindObjectsOfType<HongbaoFloatTips>(); }
};

TEST_F(HongbaoWindows, AFreshPlayerClaimsThePacketAndFallsShortOfAWithdrawal) {
    OpenRedPacket();
    EXPECT_EQ(Window<HongbaoWin>()->txtAmount->text, "8.88元");
    // One call saves the record and swaps the windows, with no frame in between. The back handler
    // is passed on to the withdrawal window, which is why backs is still 0.
    Window<HongbaoWin>()->OnClick_ButtonClaim();
    EXPECT_FALSE(uis->isShowing<HongbaoWin>());
    ASSERT_TRUE(uis->isShowing<TixianWin>());
    EXPECT_EQ(backs, 0);

    // Read back from the store, so the amount must have been saved by the claim itself and not at
    // a later withdrawal.
    const HongbaoData stored = HongbaoData::Load();
    EXPECT_FLOAT_EQ(stored.hongbaoAmount, 8.88f);
    EXPECT_TRUE(stored.gotNewUserHongbao);

    TixianWin* tixian = Window<TixianWin>();
    EXPECT_EQ(tixian->txtAmount->text, "8.88元");
    EXPECT_EQ(tixian->txtUserId->text, "用户ID：10086");
    EXPECT_EQ(tixian->txtTixianJine->text, "30元");
    EXPECT_EQ(tixian->txtDesc->text, "余额满30元即可提现");
    EXPECT_TRUE(tixian->btnJine->isOn());

    // 8.88 is below 30, so the click brings up a toast and the window stays open.
    tixian->OnClick_ButtonTixian();
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0]->txtMsg->text, "余额不足30元");

    // the back handler of the first window comes back when the withdrawal window closes
    tixian->OnClick_ButtonClose();
    EXPECT_FALSE(uis->isShowingAny());
    EXPECT_EQ(backs, 1);
}

TEST_F(HongbaoWindows, TheToastLastsOnRealTimeEvenWithTheGamePaused) {
    OpenRedPacket();
    engine::Time::SetTimeScale(0.0f);
    // Each toast holds for its 2 s and then fades. The first starts at 0 s and the second at 1 s,
    // so at 2.2 s only the first is fading, at 2.7 s it is gone while the second is 1.7 s old and
    // full, at 3.2 s the second fades, and at 3.7 s both are gone.
    HongbaoFloatTips* first = HongbaoFloatTips::Show("金额不足30元", 2.0f);
    Seconds(1.0);
    HongbaoFloatTips* second = HongbaoFloatTips::Show("fasdfasdfasdfsfadsfasdfa", 2.0f);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Separate canvases let two toasts stand at once, each fading on its own.
    EXPECT_NE(first->canvas.Get(), second->canvas.Get());
    auto* secondLabel = static_cast<engine::ui::RectTransform*>(second->txtMsg->transform());
    // Taken before any more time passes, because the fade moves the label.
    const float startY = secondLabel->anchoredPosition().y;
    EXPECT_GT(first->canvas->sortingOrder, first->mask->sortingOrder);

    Seconds(1.2);  // the first is fading, the second still full
    ASSERT_EQ(Toasts().size(), 2u);
    EXPECT_LT(first->canvasGroup->alpha, 1.0f);
    EXPECT_GT(first->canvasGroup->alpha, 0.0f);
    EXPECT_FLOAT_EQ(first->canvasGroup->alpha, first->canvasGroupMask->alpha);
    EXPECT_FLOAT_EQ(second->canvasGroup->alpha, 1.0f);

    Seconds(0.5);  // the first is gone, the second waits out its own time
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_FLOAT_EQ(Toasts()[0]->canvasGroup->alpha, 1.0f);
    Seconds(0.5);
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_LT(Toasts()[0]->canvasGroup->alpha, 1.0f);
    // the label rises as it fades, 100 units at most
    EXPECT_GT(secondLabel->anchoredPosition().y, startY);
    EXPECT_LE(secondLabel->anchoredPosition().y, startY + 100.0f);
    Seconds(0.5);
    EXPECT_TRUE(Toasts().empty());
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(HongbaoWindows, TheCanvasSitsAboveEveryOtherCanvasButNotPastTheLimit) {
    // The order is one above the highest other canvas, but at least 1001 and at most 32766: 0
    // gives 1001, 1500 gives 1501, and 32767 gives 32766, which is then below the other canvas.
    struct Case {
        int other;
        int expected;
    } cases[] = {{0, 1001}, {1500, 1501}, {32764, 32765}, {32765, 32766}, {32767, 32766}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other);
        engine::GameObject* other = engine::ui::UIBuilder::ScreenCanvas("Other", c.other);
        HongbaoUIs* made = HongbaoUIs::inst();
        ASSERT_NE(made, nullptr);
        EXPECT_FALSE(made->isShowingAny());
        Frames(1);
        EXPECT_EQ(made->canvas->sortingOrder, c.expected);
        // Both canvases must go, or the next case would measure itself against this one's orders.
        engine::Destroy(made->gameObject());
        engine::Destroy(other);
        Frames(1);
    }
}

TEST_F(HongbaoWindows, ClosingOutsideTheMenuLeavesTheAdvertisementsClosed) {
    for (GlobalDate::GameState state : {GlobalDate::GameState::PLAY, GlobalDate::GameState::MENU}) {
        SCOPED_TRACE(static_cast<int>(state));
        MakeAds();
        // Switched on by hand, since no check runs here and ShowTixianWin opens nothing while the
        // feature is off.
        HongbaoCtrl::isEnable = true;
        HongbaoCtrl::ShowTixianWin(nullptr);
        // Emptied after the window has opened, so that only what the close brings up is looked at.
        shown.clear();
        GlobalDate::gameState = state;
        Window<TixianWin>()->OnClick_ButtonClose();
        Frames(1);
        const bool reopened = std::find(shown.begin(), shown.end(), "view banner") != shown.end();
        EXPECT_EQ(reopened, state == GlobalDate::GameState::MENU);
        // The UI and the advertisement manager are both removed so that the second state starts
        // from new ones.
        engine::Destroy(HongbaoUIs::inst()->gameObject());
        engine::Destroy(NativeAdManger::Instance()->gameObject());
        Frames(1);
    }
}

TEST_F(HongbaoWindows, TheInstructionsPageNamesTheApplication) {
    OpenRedPacket();
    HongbaoCtrl::ShowTixianWin(nullptr);
    Window<TixianWin>()->OnClick_ButtonDesc();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "page 网页");
    // The list of shown pages holds just the title, so the address is looked for in the log.
    // "app42" is the application id that the fixture sets.
    const auto lines = engine::Log::Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("/tx/txsm.html?appid=app42") != std::string::npos; }));
}

}  // namespace
