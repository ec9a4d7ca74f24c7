/*
 * Runs the advertisement overlays in the engine fixture, where Seconds and Frames move time on.
 * ShowAd reports one result through its callback: 0 when the advertisement was completed, 1 when
 * it was closed early. Views opened with ShowView have no such end and remain in the scene until
 * HideView.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/OverlayAdPresenter.h"
#include "support/EngineFixture.h"

namespace {

class OverlayAdPresenterTest : public testsupport::EngineTest {
protected:
    // The rewarded advertisement lasts 2 seconds here: after 1.5 nothing has been reported, after
    // 2.5 the result is in.
    platform::OverlayAdPresenter presenter{2.0f};
    std::vector<int> results;
    // Results are collected in a list rather than a single variable, so a callback that ran twice
    // would show as an extra entry.
    void Show(const char* kind) {
        presenter.ShowAd("item_mfzs", kind, [this](int result) { results.push_back(result); });
    }
};

TEST_F(OverlayAdPresenterTest, ARewardedAdvertisementWatchedToTheEndPaysOut) {
    Show("rewarded");
    ASSERT_NE(engine::FindObjectOfType<platform::RewardedAdOverlay>(), nullptr);
    Seconds(1.5);
    EXPECT_TRUE(results.empty());
    Seconds(1.0);
    EXPECT_EQ(results, std::vector<int>{0});
    // The overlay leaves the scene with the next frame, not within the callback.
    Frames(1);
    EXPECT_EQ(engine::FindObjectOfType<platform::RewardedAdOverlay>(), nullptr);
}

TEST_F(OverlayAdPresenterTest, ClosingItEarlyFailsAndAnInterstitialClosesAtOnce) {
    Show("rewarded");
    Seconds(0.5);
    auto* overlay = engine::FindObjectOfType<platform::RewardedAdOverlay>();
    ASSERT_NE(overlay, nullptr);
    overlay->gameObject()->GetComponentInChildren<engine::ui::Button>()->onClick.Invoke();
    EXPECT_EQ(results, std::vector<int>{1});
    // This runs well past the 2 seconds, at which an overlay whose timer outlived its closing
    // would report a second time.
    Seconds(3.0);
    EXPECT_EQ(results, std::vector<int>{1});
    Show("interstitial");
    // No time passes between the call and the check: an interstitial reports success inside
    // ShowAd.
    EXPECT_EQ(results, (std::vector<int>{1, 0}));
}

// Banner, native and push views look like advertisements to a player: a card marked "广告" that
// shows no position or kind; each stays until hidden.
TEST_F(OverlayAdPresenterTest, ViewsAreAdvertisementCardsUntilHidden) {
    const struct {
        const char* position;
        const char* kind;
    } views[] = {{"banner", "banner"}, {"load_msg", "native"}, {"mini_video", "push"}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.kind);
        presenter.ShowView(v.position, v.kind, nullptr);
        Frames(1);
        // The reference turns false once its object is destroyed, which is how the last check sees
        // that the view is gone; a plain pointer would dangle.
        engine::Ref<engine::GameObject> view;
        for (engine::GameObject* object : engine.objects())
            if (object->name() == std::string("View ") + v.position) view = object;
        ASSERT_TRUE(view);
        std::vector<std::string> texts;
        for (engine::ui::Text* text : view->GetComponentsInChildren<engine::ui::Text>()) texts.push_back(text->text);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "广告"), texts.end());
        for (const std::string& text : texts) {
            EXPECT_EQ(text.find(v.position), std::string::npos) << text;
            EXPECT_EQ(text.find(v.kind), std::string::npos) << text;
            EXPECT_EQ(text.find("广告位"), std::string::npos) << text;
        }
        presenter.HideView(v.position);
        Frames(1);
        EXPECT_FALSE(view);
    }
}

}  // namespace
