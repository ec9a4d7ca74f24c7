#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "platform/OverlayAdPresenter.h"
#include "support/EngineFixture.h"

namespace {

class OverlayAdPresenterTest : public testsupport::EngineTest {
protected:
    platform::OverlayAdPresenter presenter{2.0f};
    std::vector<int> results;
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
    Seconds(3.0);
    EXPECT_EQ(results, std::vector<int>{1});
    Show("interstitial");
    EXPECT_EQ(results, (std::vector<int>{1, 0}));
}

TEST_F(OverlayAdPresenterTest, ViewsAreFramedPlaceholdersUntilHidden) {
    presenter.ShowView("banner", "banner", nullptr);
    Frames(1);
    engine::Ref<engine::GameObject> banner;
    for (engine::GameObject* object : engine.objects())
        if (object->name() == "View banner") banner = object;
    ASSERT_TRUE(banner);
    presenter.HideView("banner");
    Frames(1);
    EXPECT_FALSE(banner);
}

}  // namespace
