/*
 * Shows rarity chances on a bar of stacked segments and checks fills, colours, label texts and
 * label places once the animation is over, and sometimes while it runs. The fixture builds the bar
 * by hand, with segments in the reversed order the bar expects before it wakes. Show starts a
 * pulse and a count in the labels, Hide clears everything, and a second Show with equal chances is
 * ignored while the bar is visible. Tests therefore let time pass after each call before they read
 * the result.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/ChanceUI.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using R = RarityData::RarityEnum;

// Compares with a tolerance, since a colour may come out of a tween with small float errors.
bool Near(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

ChanceStruct Chances(std::vector<std::pair<R, float>> entries) {
    ChanceStruct chance;
    for (const auto& [rarity, value] : entries) chance.Set(rarity, value);
    return chance;
}

// A bar of six segments whose ends sit at x 0 and 1000.
class ChanceUITest : public testsupport::EngineTest {
protected:
    ChanceUI* bar = nullptr;
    std::vector<engine::ui::Image*> fills;  // in bar order: index 0 is the first segment
    std::vector<engine::ui::Text*> labels;
    // Only these two rarities get a colour in the fixture, so colour checks are limited to the
    // first two segments.
    const engine::Color common{0.6f, 0.6f, 0.6f, 1.0f}, uncommon{0.2f, 0.8f, 0.2f, 1.0f};

    void SetUp() override {
        engine.AddSystem<engine::TweenManager>();
        // The fields below are filled inside this scope, so the bar wakes with its complete list
        // of parts and can reverse it.
        engine::BuildScope scope;
        engine::GameObject* root = engine::GameObject::CreateWith<engine::ui::RectTransform>("ChanceUI");
        bar = root->AddComponent<ChanceUI>();
        bar->content = root->AddComponent<engine::ui::CanvasGroup>();
        bar->content->alpha = 0.0f;
        bar->partParrent = engine::GameObject::CreateWith<engine::ui::RectTransform>("Parts", root->transform())->transform();
        bar->leftEnd = engine::GameObject::Create("Left", root->transform())->transform();
        bar->rightEnd = engine::GameObject::Create("Right", root->transform())->transform();
        // With ends at 0 and 1000, one percent is 10 units, and a label's place can be read
        // straight from the chances.
        bar->rightEnd->SetLocalPosition({1000.0f, 0.0f, 0.0f});
        bar->rarityColorrs = {{R::Common, common}, {R::Uncommon, uncommon}};
        bar->textFormat = "{0}%";
        // the editor lists the segments last first; the bar reverses them when it wakes
        for (int i = 5; i >= 0; --i) {
            engine::GameObject* segment =
                engine::GameObject::CreateWith<engine::ui::RectTransform>("Segment" + std::to_string(i), bar->partParrent.Get());
            auto* image = segment->AddComponent<engine::ui::Image>();
            auto* text = engine::GameObject::CreateWith<engine::ui::RectTransform>("Label", segment->transform())
                             ->AddComponent<engine::ui::Text>();
            bar->parts.push_back({image, text});
        }
    }
    // Call it only after the bar has woken: before that the parts are still last first and index 0
    // would be the wrong segment.
    void CollectSegments() {
        fills.clear();
        labels.clear();
        for (const auto& part : bar->parts) {
            fills.push_back(part.fillImage.Get());
            labels.push_back(part.chanceText.Get());
        }
    }
    void ShowAndSettle(const ChanceStruct& chance) {
        bar->Show(chance);
        // Longer than the pulse and the count together, so tests read final values.
        Seconds(1.5);
        CollectSegments();
    }
};

// A fill covers the sum up to its own chance: 0.7 for the first, 0.7 + 0.3 = 1.0 for the second.
// Labels sit in the middle of their own share: half of 70 gives x 350, and 70 plus half of 30
// gives 850.
TEST_F(ChanceUITest, SegmentsStackTheChancesWithLabelsInTheirMiddles) {
    ShowAndSettle(Chances({{R::Common, 70.0f}, {R::Uncommon, 30.0f}, {R::Rare, 0.0f}}));
    EXPECT_EQ(bar->parts[0].fillImage->gameObject()->name(), "Segment0") << "reversed on waking";
    EXPECT_TRUE(bar->isShowed);
    EXPECT_FLOAT_EQ(bar->content->alpha, 1.0f);
    EXPECT_NEAR(fills[0]->fillAmount, 0.7f, 1e-4f);
    EXPECT_NEAR(fills[1]->fillAmount, 1.0f, 1e-4f);
    EXPECT_TRUE(Near(fills[0]->color, common));
    EXPECT_TRUE(Near(fills[1]->color, uncommon));
    EXPECT_EQ(labels[0]->text, "70%");
    EXPECT_EQ(labels[1]->text, "30%");
    EXPECT_NEAR(labels[0]->transform()->localPosition().x, 350.0f, 1e-3f);
    EXPECT_NEAR(labels[1]->transform()->localPosition().x, 850.0f, 1e-3f);
    // a zero chance makes no segment
    EXPECT_FLOAT_EQ(fills[2]->fillAmount, 1.0f) << "untouched";
    EXPECT_EQ(labels[2]->text, "");
    EXPECT_FLOAT_EQ(bar->partParrent->localScale().x, 1.0f) << "the pulse is over";
}

TEST_F(ChanceUITest, LabelsRoundHalvesToEvenAndSmallChancesShowNone) {
    struct Case { float chance; std::string label; };
    // The halves are exact in binary, so rounding to even really is what decides: 62.5 goes down
    // to 62, 63.5 up to 64 and 9.5 up to 10. Just below that, 9.4 leaves its segment without a
    // label.
    const Case cases[] = {{9.4f, ""}, {9.5f, "10%"}, {62.5f, "62%"}, {63.5f, "64%"}, {10.0f, "10%"}};
    for (const Case& c : cases) {
        // a fresh value each time, so the bar refreshes
        ShowAndSettle(Chances({{R::Common, c.chance}, {R::Uncommon, 100.0f - c.chance}}));
        EXPECT_EQ(labels[0]->text, c.label) << c.chance;
    }
}

TEST_F(ChanceUITest, ALabelCountsFromFiftyToItsValue) {
    bar->Show(Chances({{R::Common, 9.5f}, {R::Uncommon, 90.5f}}));
    CollectSegments();
    std::vector<std::string> seen;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        // Keeps a text only when it changes, so the list holds the steps of the count and not one
        // entry per frame.
        if (seen.empty() || seen.back() != labels[0]->text) seen.push_back(labels[0]->text);
    }
    ASSERT_GE(seen.size(), 3u);
    // The first entry is the text from before the count, so the second is the first number shown.
    // stoi stops at the percent sign.
    const int first = std::stoi(seen[1]);
    EXPECT_GE(first, 45) << "starts near 50";
    EXPECT_LE(first, 50);
    EXPECT_EQ(seen.back(), "10%");
}

TEST_F(ChanceUITest, SameChancesWhileShownDoNothingButAfterHideShowAgain) {
    const ChanceStruct chance = Chances({{R::Common, 60.0f}, {R::Uncommon, 40.0f}});
    ShowAndSettle(chance);
    // A restarted animation would show after ten frames as a scale other than 1 or a label other
    // than 60%.
    bar->Show(chance);
    Frames(10);
    EXPECT_FLOAT_EQ(bar->partParrent->localScale().x, 1.0f) << "no pulse";
    EXPECT_EQ(labels[0]->text, "60%") << "no counting";

    bar->Hide();
    Seconds(0.5);
    EXPECT_FALSE(bar->isShowed);
    EXPECT_FLOAT_EQ(bar->content->alpha, 0.0f);
    EXPECT_EQ(labels[0]->text, "");
    EXPECT_FLOAT_EQ(fills[0]->fillAmount, 0.0f);
    EXPECT_EQ(fills[0]->color, engine::Color::white);
    // Since the old chances are kept, comparing them is not enough to skip a Show; the bar must
    // also be visible. Otherwise the Show below would leave it hidden.
    EXPECT_EQ(bar->prewChance, chance) << "the previous chances stay";

    ShowAndSettle(chance);
    EXPECT_TRUE(bar->isShowed);
    EXPECT_EQ(labels[0]->text, "60%");
}

TEST_F(ChanceUITest, ARefreshWithFewerChancesClearsTheLabelsItNoLongerSets) {
    ShowAndSettle(Chances({{R::Common, 50.0f}, {R::Uncommon, 30.0f}, {R::Rare, 20.0f}}));
    EXPECT_EQ(labels[2]->text, "20%");
    // The second and third chances drop to zero and make no segment, so nothing would overwrite
    // their old labels unless the refresh clears them.
    bar->Show(Chances({{R::Common, 100.0f}, {R::Uncommon, 0.0f}, {R::Rare, 0.0f}}));
    Frames(25);  // mid-count of the refresh
    Seconds(1.5);
    EXPECT_EQ(labels[0]->text, "100%");
    EXPECT_EQ(labels[1]->text, "");
    EXPECT_EQ(labels[2]->text, "");
}

TEST_F(ChanceUITest, HideDuringACountLeavesTheLabelEmpty) {
    bar->Show(Chances({{R::Common, 80.0f}, {R::Uncommon, 20.0f}}));
    Frames(20);  // the pulse is over and the count runs
    bar->Hide();
    // Long enough for the count to have finished, so a count that Hide failed to stop would have
    // written its number back into the label.
    Seconds(1.0);
    CollectSegments();
    EXPECT_EQ(labels[0]->text, "");
    EXPECT_EQ(labels[1]->text, "");
}

}  // namespace
