#include <gtest/gtest.h>

#include "arena/MythicBattleLevelController.h"
#include "arena/MythicCharacterChoiseUIController.h"
#include "arena/PassiveBufsData.h"
#include "arena/PassiveController.h"
#include "arena/PassiveUI.h"
#include "arena/RaidsDataHolder.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/MenuUI.h"
#include "foundation/SceneFaderContoller.h"
#include "support/GameSessionFixture.h"

namespace {

using Passive::PassiveType;

// The booted game's passive track screen, opened through the screen registry as the arena will
// open it; advertisements are watched to the end.
class PassiveTrackScreen : public testsupport::GameSessionTest {
protected:
    PassiveUI* screen = nullptr;

    void SetUp() override {
        StartGame([](GameOptions& options) { options.ads = "watch"; });
        ASSERT_TRUE(RunUntil([] { return CurtainOpen() && MenuUI::Instance() && MenuUI::Instance()->passiveUI; }));
        screen = MenuUI::Instance()->passiveUI.Get();
    }
    static bool CurtainOpen() {
        const SceneFaderContoller* curtain = engine::FindObjectOfType<SceneFaderContoller>();
        return curtain && !curtain->canvasGroup->blocksRaycasts;
    }
    // a named part of a card on the track
    engine::Transform* CardPart(const std::string& card, const std::string& part) {
        engine::Transform* found = screen->content->Find(card + "/" + part);
        EXPECT_NE(found, nullptr) << card << "/" << part;
        return found;
    }
    PassiveData StoredTrack() {
        session->Flush();
        auto record = engine::FromJson<PassiveBufsData>(session->store().GetString("PassiveBufsData"));
        EXPECT_TRUE(record.ok()) << record.error;
        auto data = engine::FromJson<PassiveData>(record.value.selectedPassiveData);
        EXPECT_TRUE(data.ok()) << data.error;
        return data.value;
    }
};

// A win's points open the first couple; its free boost and, for an advertisement, its partner are
// claimed by touch and kept in the save.
TEST_F(PassiveTrackScreen, WonPointsOpenACoupleWhoseBoostsAreClaimedAndSaved) {
    EXPECT_EQ(screen->gameObject()->scene()->name(), "Main");
    ASSERT_FALSE(screen->cells.empty()) << "the track is built at the start of the run";
    screen->SetRewardText(60);
    screen->Show(60);
    RunSeconds(3.5);
    ASSERT_TRUE(screen->canvasGroup->blocksRaycasts);

    Tap(CardPart("card:1.0", "Claim"));
    ASSERT_EQ(StoredTrack().SelectedBuf.size(), 1u);
    Tap(CardPart("card:1.1", "OnWatchAd"));
    ASSERT_TRUE(RunUntil([&] { return Passive::PassiveController::Instance()->currentData.SelectedBuf.size() == 2; }, 10.0));

    const PassiveData saved = StoredTrack();
    EXPECT_EQ(saved.CurrentRating, 60);
    const std::vector<Passive::SelectedPassiveBuf> expected = {{PassiveType::HP, 1.0f}, {PassiveType::Damage, 1.0f}};
    EXPECT_EQ(saved.SelectedBuf, expected);
    EXPECT_TRUE(saved.PassiveUnitCouple[1].passiveBoostCouple[0].isClaimed);
    EXPECT_TRUE(saved.PassiveUnitCouple[1].passiveBoostCouple[1].isClaimed);
    EXPECT_TRUE(saved.PassiveUnitCouple[2].passiveBoostCouple[0].isLocked);
    EXPECT_FALSE(screen->CheckDrawState());
}

// A picked opponent travels through the main scene's holder into the arena battle level; the
// track shown there leads back to the merge level.
TEST_F(PassiveTrackScreen, FromTheArenaTheTracksContinueLeadsToTheMergeLevel) {
    RaidsDataHolder* holder = RaidsDataHolder::Instance();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->gameObject()->scene()->name(), "Main");
    Raids::RaidData opponent;
    opponent.nickname = "Opponent";
    opponent.reward = 25;
    holder->SelectRaidData(opponent);
    // the level's environment becomes the active scene beside it
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<MythicBattleLevelController>() && CurtainOpen(); }));
    EXPECT_EQ(RaidsDataHolder::Instance()->RaidCellData()->raidData.reward, 25);
    // as after a fight, the army choice has slid away
    engine::FindObjectOfType<MythicCharacterChoiseUIController>()->Hide();
    RunSeconds(1.0);

    screen->SetRewardText(25);
    screen->Show(25);
    RunSeconds(3.0);
    Tap(screen->continueButton->transform());
    ASSERT_TRUE(RunUntil([this] { return ActiveSceneName() == "Merge" && CurtainOpen(); }));
    EXPECT_FALSE(screen->canvasGroup->blocksRaycasts);
    EXPECT_EQ(Passive::PassiveController::Instance()->currentData.CurrentRating, 25);
}

}  // namespace
