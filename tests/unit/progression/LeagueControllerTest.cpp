/*
 * Follows the league controller in a small scene with three leagues at 0, 100 and 200 points. The
 * points live in the saved league record, the thresholds in the DataHolder, and the controller
 * keeps the previous and the current league beside them. The scene builds the record and the table
 * before the controller, whose start runs with the first frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/DataHolder.h"
#include "foundation/SaveLoadSystem.h"
#include "progression/LeagueController.h"
#include "support/EngineFixture.h"
#include "support/MemoryPrefs.h"

namespace {

using LeagueEnum = LeagueValuesData::LeagueEnum;

class LeagueControllerScene : public testsupport::EngineTest {
protected:
    testsupport::MemoryPrefs store;
    LeagueController* controller = nullptr;

    void SetUp() override {
        engine::GameObject::Create("SaveLoadSystem")->AddComponent<SaveLoadSystem>();
        // With nothing stored, loading gives the 25 points of a first run, which the later tests
        // start from.
        SLS::Data().LeagueData.LoadInternal();
        DataHolder* data = engine::GameObject::Create("DataHolder")->AddComponent<DataHolder>();
        for (auto [league, threshold] : {std::pair{LeagueEnum::Bronze1, 0}, {LeagueEnum::Bronze2, 100},
                                         {LeagueEnum::Bronze3, 200}}) {
            LeagueValuesData::LeagueValuesDataSettings row;
            row.league = league;
            row.needValuesToOpen = threshold;
            data->leagueValuesData.leagueSettings.push_back(row);
        }
        controller = engine::GameObject::Create("LeagueController")->AddComponent<LeagueController>();
    }
};

TEST_F(LeagueControllerScene, StartRecalculatesThenSettlesASecondLater) {
    // The points are changed before the first frame, so the controller's start already sees 130,
    // which lies between 100 and 200 and means Bronze2.
    SLS::Data().LeagueData.leagueValue.SetValue(130);
    Frames(1);
    EXPECT_EQ(controller->prewLeagueValueEnum, LeagueEnum::Bronze1);
    EXPECT_EQ(controller->curLeagueValueEnum, LeagueEnum::Bronze2);
    EXPECT_TRUE(store.HasKey("LeagueData"));
    // Until the second is over the two leagues differ, which tells a promotion apart; afterwards
    // the previous one catches up.
    Seconds(1.1);
    EXPECT_EQ(controller->prewLeagueValueEnum, LeagueEnum::Bronze2);
    EXPECT_EQ(controller->curLeagueValueEnum, LeagueEnum::Bronze2);
}

TEST_F(LeagueControllerScene, SettingPointsSavesAndShowsANewLeague) {
    Frames(1);
    EXPECT_EQ(controller->GetCurLeagueValue(), 25);
    EXPECT_EQ(controller->curLeagueValueEnum, LeagueEnum::Bronze1);
    controller->SetCurLeagueValue(100);
    EXPECT_EQ(controller->prewLeagueValueEnum, LeagueEnum::Bronze1);
    EXPECT_EQ(controller->curLeagueValueEnum, LeagueEnum::Bronze2);
    EXPECT_EQ(store.GetString("LeagueData", ""), R"({"leagueValue":{"value":100},"isEndLeagueTutorial":{"value":false}})");
    // 150 is still below Bronze3's 200. Setting points within a league makes both fields equal at
    // once, without waiting for the delay.
    controller->SetCurLeagueValue(150);  // the same league again
    EXPECT_EQ(controller->prewLeagueValueEnum, controller->curLeagueValueEnum);

    // This call stores the points but leaves the league alone: 250 would be Bronze3, yet Bronze2
    // stays.
    controller->SetCurLeagueValueNoCalcilateLeague(250);
    EXPECT_EQ(controller->curLeagueValueEnum, LeagueEnum::Bronze2);
    EXPECT_EQ(controller->GetCurLeagueValue(), 250);
}

TEST_F(LeagueControllerScene, EveryReaderTakesTheControllersLeagueOrElseThatOfTheStoredPoints) {
    const LeagueValuesData& table = DataHolder::Instance()->leagueValuesData;
    SLS::Data().LeagueData.leagueValue.SetValue(230);
    Frames(1);
    EXPECT_EQ(LeagueController::CurrentLeague(table), LeagueEnum::Bronze3);
    // The stored 230 points still mean Bronze3, so the answer below can only come from the
    // controller's field.
    controller->curLeagueValueEnum = LeagueEnum::Bronze2;  // the controller's word counts while it lives
    EXPECT_EQ(LeagueController::CurrentLeague(table), LeagueEnum::Bronze2);

    engine::Destroy(controller->gameObject());
    // Destruction takes effect with the frame, after which Instance() is null and the league is
    // worked out from the points: 230 gives Bronze3, 130 gives Bronze2.
    Frames(1);
    ASSERT_EQ(LeagueController::Instance(), nullptr);
    EXPECT_EQ(LeagueController::CurrentLeague(table), LeagueEnum::Bronze3);
    SLS::Data().LeagueData.leagueValue.SetValue(130);
    EXPECT_EQ(LeagueController::CurrentLeague(table), LeagueEnum::Bronze2);
}

}  // namespace
