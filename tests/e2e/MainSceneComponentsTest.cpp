/*
 * Boots the headless game into its merge level and checks which components the main scene holds
 * and how settings from outside reach them: a platform.json in the save folder, a configuration
 * file in the data folder, a local HTTP server and the channel option. The files have to be
 * written before Boot, because the starting game reads them. After Boot the tests look at the live
 * scene objects and singletons, and change the game through the same calls and taps that the game
 * itself uses. Teardown ends the session first and then clears the red packet state that is kept
 * outside it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "edition/ButtonTixian.h"
#include "edition/HongbaoCtrl.h"
#include "edition/HongbaoUIs.h"
#include "edition/HongbaoWin.h"
#include "edition/TixianWin.h"
#include "engine/core/Engine.h"
#include "foundation/DataHolder.h"
#include "foundation/InternetCheck.h"
#include "foundation/MenuUI.h"
#include "foundation/SaveLoadSystem.h"
#include "foundation/SceneFaderContoller.h"
#include "platform/DataFolder.h"
#include "platform/Platform.h"
#include "progression/LeagueController.h"
#include "services/RemoteConfigData.h"
#include "services/RemoteConfigHelper.h"
#include "services/VantrelRemoteConfigHelper.h"
#include "support/GameSessionFixture.h"
#include "unit/engine/http/LocalHttpServer.h"
#include "unit/platform/TempFolder.h"

namespace {

using LeagueEnum = LeagueValuesData::LeagueEnum;

// No match gives 0 instead of a failure, so a test can also assert that a component is absent. The
// result is unsigned, hence the 1u and 0u it is compared with.
template <class T>
std::size_t Count() {
    return engine::FindObjectsOfType<T>(true).size();
}

// The booted headless game, with its own save folder so that a platform.json there changes only this run.
class MainSceneComponents : public testsupport::GameSessionTest {
protected:
    testsupport::TempFolder save;

    // The save folder is a member of this class and is destroyed before the base's session would
    // be. Ending the session here lets the game shut down while its folder object still exists.
    void TearDown() override {
        session.reset();
        HongbaoStarter::HongbaoCtrl::ResetRunState();
    }
    // Boots into the merge level, the main scene's objects through their first second.
    void Boot(const std::function<void(GameOptions&)>& configure = {}, const std::function<void()>& beforeFrames = {}) {
        StartGame([&](GameOptions& options) {
            // Set before configure runs, so a test's own options are applied last.
            options.saveDir = save.path();
            if (configure) configure(options);
        });
        // The session exists by now but this helper has not stepped it yet, so keys stored here
        // are in place before the frames below run.
        if (beforeFrames) beforeFrames();
        // The boot scene may hold neither object yet, so both are checked before the curtain's
        // canvas group is read. The wait ends when the curtain lets input through; a tap sent
        // earlier could be swallowed by it.
        ASSERT_TRUE(RunUntil([] {
            const SceneFaderContoller* curtain = engine::FindObjectOfType<SceneFaderContoller>();
            return LeagueController::Instance() && curtain && !curtain->canvasGroup->blocksRaycasts;
        }));
    }
    static int Threshold(LeagueEnum league) { return DataHolder::Instance()->leagueValuesData.GetCurLeague(league)->needValuesToOpen; }
};

TEST_F(MainSceneComponents, TheMainSceneHoldsTheLeagueAndTheGameConfigurationLoaderButNoServiceLoaderWithoutAnAddress) {
    Boot();
    EXPECT_EQ(Count<LeagueController>(), 1u);
    EXPECT_EQ(Count<VantrelRemoteConfigHelper>(), 1u);
    EXPECT_EQ(Count<RemoteConfigHelper>(), 0u) << "no remote-configuration address in the shipped settings";
    EXPECT_EQ(Count<HongbaoStarter::ButtonTixian>(), 0u) << "not on this channel";
    // the shipped game configuration keeps snapping on, which the record's own 0 would switch off
    EXPECT_TRUE(RemoteConfigData::Instance()->isEnableSnappingInInventory);
}

TEST_F(MainSceneComponents, APointsChangeMovesTheLeagueForEveryReader) {
    Boot();
    LeagueController* league = LeagueController::Instance();
    EXPECT_EQ(league->curLeagueValueEnum, LeagueEnum::Bronze1) << "a new player's 25 points";
    // A value exactly at the threshold already belongs to the league, so the lower bound is
    // inclusive.
    league->SetCurLeagueValue(Threshold(LeagueEnum::Silver1));
    EXPECT_EQ(league->prewLeagueValueEnum, LeagueEnum::Bronze1);
    EXPECT_EQ(league->curLeagueValueEnum, LeagueEnum::Silver1);
    EXPECT_EQ(LeagueController::CurrentLeague(DataHolder::Instance()->leagueValuesData), LeagueEnum::Silver1);
    EXPECT_EQ(SLS::Data().LeagueData.leagueValue.Value(), Threshold(LeagueEnum::Silver1));
}

TEST_F(MainSceneComponents, AValueInTheStandInsGameConfigurationFileChangesATunableOfTheRunningGame) {
    // the stand-in reads its configuration by plain name from the data folder, so this run gets a copy of it
    testsupport::TempFolder data;
    std::filesystem::copy(platform::DefaultDataDir(), data.path(), std::filesystem::copy_options::recursive);
    // BattleCoefValues is JSON inside a JSON string, so it is parsed a second time. It names one
    // coefficient; the expectation of 5.0 below shows that a coefficient left out keeps its
    // default.
    data.Write("test_game_config.json",
               R"({"ItemsOfferShowEveryBattle": 4, "EnableSnappingInInventory": 1,)"
               R"( "BattleCoefValues": "{\"battleEnemyStatsCoef\":0.75}", "IsEnableSound": "loud"})");
    save.Write("platform.json", R"({"gameConfigFile": "test_game_config.json"})");
    // The path is copied before the variable changes and put back straight after Boot, so later
    // tests in this process load the shipped data again.
    const std::string shippedData = platform::DefaultDataDir();
    setenv("BB_DATA_DIR", data.path().c_str(), 1);
    Boot();
    setenv("BB_DATA_DIR", shippedData.c_str(), 1);
    const RemoteConfigData& tunables = *RemoteConfigData::Instance();
    EXPECT_EQ(tunables.showItemsOfferEveryBattle, 4);
    EXPECT_FLOAT_EQ(tunables.battleCoefValues.battleEnemyStatsCoef, 0.75f);
    EXPECT_FLOAT_EQ(tunables.battleCoefValues.battleEnemyUltaCDCoef, 5.0f);
    EXPECT_FLOAT_EQ(tunables.isEnableSound, 1.0f) << "a mistyped member keeps the record's value";
}

TEST_F(MainSceneComponents, WithAnAddressTheServiceLoaderIsPlacedAndItsFetchReachesTheGame) {
    const std::map<std::string, std::string> pages{
        {"/config", R"({"ConfigFetchCooldown": 300, "StartItems": "{\"items\":[{\"type\":5,\"count\":9}]}"})"}};
    testsupport::LocalHttpServer server(pages);
    // The server's address is known once it is running, so the raw string is split around it.
    save.Write("platform.json", R"({"remoteConfigUrl": ")" + server.Url("/config") + R"("})");
    // The internet check is pointed at the local server too, which keeps the run off the real
    // network.
    Boot({}, [&] { session->store().SetString(InternetCheck::kEchoServerKey, server.Url("/ok")); });
    ASSERT_EQ(Count<RemoteConfigHelper>(), 1u);
    RemoteConfigHelper* loader = engine::FindObjectOfType<RemoteConfigHelper>();
    EXPECT_EQ(platform::Current().remoteConfig->EnvironmentId(), loader->environmentID);
    // 300 is the page's ConfigFetchCooldown. Waiting for it proves that the answer was applied, so
    // the start items from the same page can be read next.
    ASSERT_TRUE(RunUntil([loader] { return loader->fethTimeout == 300.0f; }, 10.0));
    const StartItemsHolder& start = DataHolder::Instance()->playerStartItems;
    ASSERT_EQ(start.items.size(), 1u);
    EXPECT_EQ(start.items[0].count, 9);
}

TEST_F(MainSceneComponents, OnTheRedPacketChannelTheMenuButtonReopensTheClosedWithdrawalWindow) {
    using namespace HongbaoStarter;
    Boot([](GameOptions& options) { options.channel = "opposd"; });
    ASSERT_EQ(Count<ButtonTixian>(), 1u);
    ButtonTixian* button = engine::FindObjectOfType<ButtonTixian>();
    EXPECT_TRUE(button->transform()->IsChildOf(MenuUI::Instance()->transform()));

    // the new player claims the packet, which opens the withdrawal window, and closes that
    ASSERT_TRUE(RunUntil([] {
        HongbaoUIs* uis = engine::FindObjectOfType<HongbaoUIs>();
        return uis && uis->isShowing<HongbaoWin>();
    }, 20.0));
    HongbaoUIs* windows = engine::FindObjectOfType<HongbaoUIs>();
    // The handlers are called directly and no frame runs between them, so the windows have to open
    // and close within the calls themselves.
    engine::FindObjectOfType<HongbaoWin>()->OnClick_ButtonClaim();
    ASSERT_TRUE(windows->isShowing<TixianWin>());
    engine::FindObjectOfType<TixianWin>()->OnClick_ButtonClose();
    ASSERT_FALSE(windows->isShowingAny());

    RunSeconds(0.1);
    EXPECT_EQ(button->transform()->localScale(), button->initScale) << "shown while the red packets are on";
    int reopened = 0;
    button->onShowTixianWin.Add([&] { ++reopened; });
    // A real tap goes through the input path, so this also fails if something still covers the
    // button.
    Tap(button->transform());
    EXPECT_EQ(reopened, 1);
    EXPECT_TRUE(windows->isShowing<TixianWin>());
}

}  // namespace
