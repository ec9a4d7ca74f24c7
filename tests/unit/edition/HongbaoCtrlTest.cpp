/*
 * Drives HongbaoCtrl::CheckShowHongbao against a local publisher whose "hbsh" parameter varies.
 * The outcome is read from the static isEnable switch, the window that HongbaoUIs shows and the
 * number of back-handler calls. The publisher must be started before the check, and the parameters
 * become readable only through the fetch that the check begins.
 */
#include <gtest/gtest.h>

#include "edition/HongbaoData.h"
#include "edition/HongbaoUIs.h"
#include "edition/HongbaoWin.h"
#include "edition/PlatformUtil.h"
#include "edition/TixianWin.h"
#include "unit/edition/HongbaoFixture.h"

namespace {

using namespace HongbaoStarter;

class HongbaoCheck : public testsupport::HongbaoTest {
protected:
    int backs = 0;
    void Check() {
        HongbaoCtrl::CheckShowHongbao([this] { ++backs; });
        // Gives the fetch time to be answered and the window time to open before a test looks at
        // them.
        Frames(2);
    }
    bool RedPacketShowing() {
        HongbaoUIs* uis = engine::FindObjectOfType<HongbaoUIs>();
        return uis && uis->isShowing<HongbaoWin>();
    }
};

TEST_F(HongbaoCheck, TheServerParameterDecidesTheSwitchAndTheFirstRunPacket) {
    struct Case {
        const char* name;
        // nullopt leaves the parameter out altogether, unlike "  ", which sends a blank value. "2"
        // shows that a nonzero number is not enough to switch the feature on.
        std::optional<std::string> hbsh;
        bool on;
    } cases[] = {{"on", "1", true}, {"on with blanks", " 1 ", true}, {"off", "0", false},
                 {"absent", std::nullopt, false}, {"blank", "  ", false}, {"other", "2", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HongbaoCtrl::ResetRunState();
        backs = 0;
        StartWithHbsh(c.hbsh);
        // Starting the platform does not turn the switch; the check does.
        EXPECT_FALSE(HongbaoCtrl::isEnable);
        Check();
        EXPECT_EQ(HongbaoCtrl::isEnable, c.on);
        EXPECT_EQ(RedPacketShowing(), c.on);
        // with the feature off the back handler runs at once; with the window open it waits
        EXPECT_EQ(backs, c.on ? 0 : 1);
        // A window left from this case would be found by RedPacketShowing in the next one.
        if (HongbaoUIs* uis = engine::FindObjectOfType<HongbaoUIs>()) engine::Destroy(uis->gameObject());
        Frames(1);
    }
}

TEST_F(HongbaoCheck, AClaimedPacketNeverShowsAgain) {
    store.SetString(HongbaoData::SAVE_KEY, R"({"hongbaoAmount":8.88,"gotNewUserHongbao":true})");
    StartWithHbsh("1");
    Check();
    EXPECT_TRUE(HongbaoCtrl::isEnable);
    EXPECT_FALSE(RedPacketShowing());
    EXPECT_EQ(backs, 1);
}

TEST_F(HongbaoCheck, ParametersReadBeforeTheFetchGiveTheDefault) {
    StartWithHbsh("1");
    EXPECT_EQ(PlatformUtil::GetGameParamValue("hbsh", "0"), "0");
    EXPECT_TRUE(PlatformUtil::GameConfigs.empty());
    Check();
    EXPECT_EQ(PlatformUtil::GetGameParamValue("hbsh", "0"), "1");
    EXPECT_EQ(PlatformUtil::GameConfigs.at("hbsh"), "1");
}

TEST_F(HongbaoCheck, AFailedFetchDecidesByThePurchaseUser) {
    for (const char* user : {"default", "vip", ""}) {
        SCOPED_TRACE(user);
        HongbaoCtrl::ResetRunState();
        platform::PlatformSettings settings = Settings();
        settings.serverParams["hbsh"] = "1";
        settings.configValues["purchaseUserId"] = user;
        StartPlatform(settings);
        // No frame runs between this call and the answer given by hand below, so the failure is
        // what decides. The "1" set above must then have no effect.
        HongbaoCtrl::CheckShowHongbao(nullptr);
        // the SDK answers that the parameters could not be had
        PlatformUtil::onGameParamFectched(false);
        EXPECT_EQ(HongbaoCtrl::isEnable, std::string(user) == "default");
        // Dropped before the next frame, so that a later answer finds no callback of this case to
        // run.
        PlatformUtil::_cbGetGameParams = nullptr;
        Frames(1);
    }
}

TEST_F(HongbaoCheck, TheWithdrawalWindowOpensOnlyWithTheFeatureOn) {
    StartWithHbsh("0");
    Check();
    HongbaoCtrl::ShowTixianWin([this] { ++backs; });
    // One call comes from Check with the feature off, the second from ShowTixianWin, which runs
    // its handler instead of opening.
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(engine::FindObjectOfType<HongbaoUIs>(), nullptr);
}

}  // namespace
