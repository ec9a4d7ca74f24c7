/*
 * Drives single passive and reward cards without the screen that normally holds them. The fixture
 * starts the platform, builds a controller over a two-couple track, and MakeCard binds a hand-made
 * card to couple 1 of the controller's live data. A test then unlocks the card and claims it
 * freely or through an advertisement. Boosts end up in the controller's SelectedBuf, while reward
 * cards report an item count through showRewardPart and leave SelectedBuf alone.
 */
#include <gtest/gtest.h>

#include "arena/PassiveCell.h"
#include "arena/PassiveController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "foundation/SaveLoadSystem.h"
#include "unit/services/ServicesFixture.h"

namespace {

using Passive::PassiveCell;
using Passive::PassiveController;
using Passive::PassiveType;
using RarityEnum = RarityData::RarityEnum;

// Cards over a live track of one anchor couple and one HP / Damage couple, with advertisements
// that end as the test's presenter says.
class PassiveCardTest : public testsupport::ServicesTest {
protected:
    PassiveController* controller = nullptr;
    NativeAdManger* ads = nullptr;

    static platform::PlatformSettings CardSettings() {
        platform::PlatformSettings s = Settings();
        // The two positions keep the tracks apart: a boost card asks for the first, the three-item
        // card for the second, and the tests tell them apart by the last entry in shown.
        s.positions["buff_mfzs"] = {"rewarded", true, 0};
        s.positions["double_mfzs"] = {"rewarded", true, 0};
        return s;
    }
    // The platform and the advertisements come first, then the scene objects. The generation data
    // is filled in before the first frame, and currentData is read only after that frame.
    void SetUp() override {
        StartPlatform(CardSettings());
        ads = MakeAds();
        {
            engine::BuildScope scope;
            engine::GameObject::Create("SaveLoadSystem")->AddComponent<SaveLoadSystem>();
            controller = engine::GameObject::Create("PassiveController")->AddComponent<PassiveController>();
            const Passive::PassiveDataUnitsCouple boosts{
                {{2.5f, RarityEnum::Rare, PassiveType::HP}, {1.5f, RarityEnum::Rare, PassiveType::Damage}}, 50};
            const Passive::PassiveDataUnitsCouple rewards{
                {{3.0f, RarityEnum::Epic, PassiveType::MoreReward}, {1.0f, RarityEnum::Rare, PassiveType::Reward}}, 40};
            // The same couple stands twice: index 0 is the anchor and index 1 the one the cards
            // show, which is why MakeCard takes list[1].
            controller->generationData.PassiveDataUnitCouple = {boosts, boosts};
            controller->generationData.RewardDataUnitCouple = {rewards, rewards};
            // Damage and MoreReward are left out on purpose of this table; the icon test relies on
            // Damage having no entry.
            controller->generationData.Info = {{PassiveType::HP, "heart", "passive_hp"}, {PassiveType::Reward, "gift", "reward"}};
        }
        Frames(1);
    }
    void TearDown() override {
        // The boost source is set through a free function and so outlives a test object. It is
        // cleared before the base class tears down what it might refer to.
        SetPassiveBoostSource(nullptr);
        ServicesTest::TearDown();
    }

    // Plain pointers to the parts the tests look at; the objects belong to the scene, and a copied
    // Card still refers to the same cell.
    struct Card {
        PassiveCell* cell;
        engine::GameObject* claimed;
        engine::GameObject* lockedBG;
        engine::ui::Button* adButton;
        engine::ui::Image* icon;
    };
    // Builds couple 1's card at the given inner place, 0 for the left and 1 for the right:
    // MakeCard(false, 1) is the 1.5 Damage boost, MakeCard(true, 0) the three-item reward. It
    // needs the controller after its first frame.
    Card MakeCard(bool reward, int inner) {
        engine::GameObject* root = engine::GameObject::CreateWith<engine::ui::RectTransform>("PassiveCell");
        Card card{root->AddComponent<PassiveCell>(), nullptr, nullptr, nullptr, nullptr};
        const auto part = [root](const char* name) {
            return engine::GameObject::CreateWith<engine::ui::RectTransform>(name, root->transform());
        };
        card.claimed = part("claimed");
        card.lockedBG = part("lockedBG");
        card.cell->claimedImage = card.claimed;
        card.cell->lockedImage = part("locked");
        card.cell->grayLockedImage = part("grayLocked");
        card.cell->lockedBGImage = card.lockedBG;
        card.cell->claimButton = part("claim")->AddComponent<engine::ui::Button>();
        card.adButton = part("ad")->AddComponent<engine::ui::Button>();
        card.cell->adButton = card.adButton;
        card.cell->descriptionText = part("text")->AddComponent<engine::ui::Text>();
        card.icon = part("icon")->AddComponent<engine::ui::Image>();
        card.cell->boosterImage = card.icon;
        // A reference, so that the card is initialised from the controller's own track and not
        // from a copy of it.
        auto& list = reward ? controller->currentData.RewardUnitCouple : controller->currentData.PassiveUnitCouple;
        // Init comes last, when the texts, images and buttons it may touch have been assigned.
        card.cell->Init(list[1].passiveBoostCouple[inner], 1, inner, true);
        return card;
    }
    // the player watches the card's advertisement to the end, or not
    void WatchAd(Card& card, int result) {
        presenter->result = result;
        // The clock moves on before each request, so that two advertisements in one test do not
        // fall on the same moment.
        now += 20;
        card.cell->OnWatchAd();
        // The outcome is checked only after this poll, so a caller can look at the claim as soon
        // as WatchAd returns.
        sdk().Poll();
    }
    // Counts boosts only; a paid reward card leaves this number at 0.
    size_t Claimed() const { return controller->currentData.SelectedBuf.size(); }
};

TEST_F(PassiveCardTest, FreeClaimThenThePartnerByAdvertisementThenSpent) {
    Card left = MakeCard(false, 0);
    Card right = MakeCard(false, 1);
    left.cell->Claim();
    EXPECT_EQ(Claimed(), 0u) << "a locked card claims nothing";

    left.cell->Unlock();
    right.cell->Unlock();
    Seconds(0.6);  // the description types in
    EXPECT_EQ(left.cell->descriptionText->text, "2.5% passive_hp");
    left.cell->Claim();
    ASSERT_EQ(Claimed(), 1u);
    EXPECT_TRUE(left.claimed->activeSelf());
    // No screen exists here to tell the partner that its neighbour was taken, so the test makes
    // that call itself.
    right.cell->SelectedLock();  // the screen's pass over the partner
    EXPECT_TRUE(right.lockedBG->activeSelf());
    EXPECT_TRUE(right.adButton->gameObject()->activeSelf());

    right.cell->Claim();
    EXPECT_EQ(Claimed(), 1u) << "the partner is not free any more";
    // A failed advertisement must leave the cell unclaimed and still for sale, or the successful
    // one after it could not pay.
    WatchAd(right, platform::PublisherSdk::Failed);
    EXPECT_EQ(Claimed(), 1u);
    EXPECT_FALSE(right.claimed->activeSelf());
    WatchAd(right, platform::PublisherSdk::Success);
    ASSERT_EQ(Claimed(), 2u);
    EXPECT_EQ(shown.back(), "buff_mfzs");
    EXPECT_TRUE(right.claimed->activeSelf());
    EXPECT_FALSE(right.adButton->gameObject()->activeSelf());

    WatchAd(left, platform::PublisherSdk::Success);
    WatchAd(right, platform::PublisherSdk::Success);
    EXPECT_EQ(Claimed(), 2u) << "the couple is spent";
    // 2.5 and 1.5 are the cards' own values, each from one claim, although both cards were asked
    // to show an advertisement again afterwards.
    EXPECT_EQ(controller->currentData.GetCurStatsCharacters().hp, 2.5f);
    EXPECT_EQ(controller->currentData.GetCurStatsCharacters().damage, 1.5f);
}

TEST_F(PassiveCardTest, RewardLadderGivesOneItemFreeAndThreeForAnAdvertisement) {
    Card more = MakeCard(true, 0);
    Card one = MakeCard(true, 1);
    Seconds(0.6);
    EXPECT_EQ(one.cell->descriptionText->text, "随机物品x1");
    std::vector<int> items;
    for (Card* card : {&more, &one}) card->cell->showRewardPart = [&items](int count) { items.push_back(count); };
    more.cell->Unlock();
    one.cell->Unlock();
    WatchAd(more, platform::PublisherSdk::Success);
    EXPECT_EQ(shown.back(), "double_mfzs");
    // Claiming twice must pay once: the recorder ends as {3, 1}, not {3, 1, 1}.
    one.cell->Claim();
    one.cell->Claim();
    EXPECT_EQ(items, (std::vector<int>{3, 1}));
    // Checked in the controller's track, not on the cards, since that is the data a later card is
    // initialised from.
    EXPECT_TRUE(controller->currentData.RewardUnitCouple[1].passiveBoostCouple[0].isClaimed);
    EXPECT_TRUE(controller->currentData.RewardUnitCouple[1].passiveBoostCouple[1].isClaimed);
    EXPECT_TRUE(controller->currentData.SelectedBuf.empty());
}

TEST_F(PassiveCardTest, AFreeClaimOnTheThreeItemCardGivesNothingAndNeverABoost) {
    Card more = MakeCard(true, 0);
    // Both cells are couple 1, inner 0. A claim that looked up its cell by place alone would mark
    // this boost, and unlocking it makes sure that such a mix-up would show.
    Card boost = MakeCard(false, 0);  // the passive cell at the same place on its own track
    boost.cell->Unlock();
    int itemParts = 0;
    more.cell->showRewardPart = [&itemParts](int) { ++itemParts; };
    more.cell->Unlock();
    more.cell->Claim();
    EXPECT_EQ(Claimed(), 0u);
    EXPECT_EQ(itemParts, 0);
    EXPECT_FALSE(more.cell->Data().isClaimed);
    EXPECT_FALSE(controller->currentData.PassiveUnitCouple[1].passiveBoostCouple[0].isClaimed);
    EXPECT_FALSE(controller->AddPassiveBuff(more.cell->Data())) << "the controller refuses a reward cell too";
    WatchAd(more, platform::PublisherSdk::Success);
    EXPECT_EQ(itemParts, 1) << "the advertisement pays the three items";
    EXPECT_EQ(Claimed(), 0u);
}

TEST_F(PassiveCardTest, TheCardShowsItsKindsIcon) {
    struct Case {
        bool reward;
        int inner;
        std::shared_ptr<engine::ui::Sprite> icon;
    };
    const Case cases[] = {
        {false, 0, engine::ui::Sprites::Heart()},
        {true, 1, engine::ui::Sprites::Gift()},
        {false, 1, nullptr},  // Damage has no display entry here
    };
    // The sprites are compared as shared pointers, so the card must hold the very object the
    // Sprites function returns, not an equal one.
    for (const Case& c : cases) {
        const Card card = MakeCard(c.reward, c.inner);
        EXPECT_EQ(card.icon->sprite, c.icon) << c.reward << " " << c.inner;
    }
}

// After a restart a claimed advertisement cell is spent: its button is gone and it buys nothing.
TEST_F(PassiveCardTest, AClaimedAdvertisementCellOffersNoPurchase) {
    // Unlocking comes before saving the claim, and the assertion stops the test if the claim was
    // refused, as the rest needs a cell that is already claimed.
    controller->UnlockRewardCells(1);
    ASSERT_TRUE(controller->SaveDate(controller->currentData.RewardUnitCouple[1].passiveBoostCouple[0]));
    Card more = MakeCard(true, 0);
    more.adButton->gameObject()->SetActive(true);  // as the template left it
    // The button was switched on just above, so this second Init has to switch it off itself for
    // the next check to pass.
    more.cell->Init(controller->currentData.RewardUnitCouple[1].passiveBoostCouple[0], 1, 0, false);
    EXPECT_FALSE(more.adButton->gameObject()->activeSelf());
    EXPECT_TRUE(more.claimed->activeSelf());
    std::vector<int> items;
    more.cell->showRewardPart = [&items](int count) { items.push_back(count); };
    // The presenter is ready to succeed, so an empty shown list means that the request stopped
    // before reaching it.
    WatchAd(more, platform::PublisherSdk::Success);
    EXPECT_TRUE(shown.empty()) << "no advertisement opens for a spent cell";
    EXPECT_TRUE(items.empty());
}

}  // namespace
