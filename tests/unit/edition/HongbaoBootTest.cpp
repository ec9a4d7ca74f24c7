/*
 * Starts a whole game session on a given publisher channel and checks whether the red-packet
 * window turns up. Boot starts the game and then sets the server parameter, the tests let time
 * run, and a claim is checked through the text it leaves in the session's store.
 */
#include <gtest/gtest.h>

#include "edition/HongbaoCtrl.h"
#include "edition/HongbaoData.h"
#include "edition/HongbaoUIs.h"
#include "edition/HongbaoWin.h"
#include "platform/Platform.h"
#include "support/GameSessionFixture.h"

namespace {

using namespace HongbaoStarter;

class HongbaoBoot : public testsupport::GameSessionTest {
protected:
    void SetUp() override { HongbaoCtrl::ResetRunState(); }
    // The session goes first, so that no live game is left to work on the freshly reset static
    // state.
    void TearDown() override {
        session.reset();
        HongbaoCtrl::ResetRunState();
    }
    // boots on the channel with the server switching the red packets on
    void Boot(const std::string& channel) {
        StartGame([&](GameOptions& options) { options.channel = channel; });
        auto* sdk = dynamic_cast<platform::LocalPublisherSdk*>(platform::Publisher());
        ASSERT_NE(sdk, nullptr);
        sdk->settings().serverParams["hbsh"] = "1";
    }
    static bool RedPacketShowing() {
        HongbaoUIs* uis = engine::FindObjectOfType<HongbaoUIs>();
        return uis && uis->isShowing<HongbaoWin>();
    }
};

TEST_F(HongbaoBoot, OnTheRedPacketChannelAFreshPlayerGetsThePacket) {
    Boot("opposd");
    EXPECT_TRUE(RunUntil([] { return RedPacketShowing(); }, 20.0));
    EXPECT_TRUE(HongbaoCtrl::isEnable);
    engine::FindObjectOfType<HongbaoWin>()->OnClick_ButtonClaim();
    EXPECT_EQ(session->store().GetString(HongbaoData::SAVE_KEY), R"({"hongbaoAmount":8.88,"gotNewUserHongbao":true})");
}

TEST_F(HongbaoBoot, OtherChannelsNeverShowIt) {
    Boot("oppo");
    // An absence cannot be waited for, so a fixed time passes first. The parameter is "1" here
    // too, which leaves the channel as the only difference.
    RunSeconds(12.0);
    EXPECT_FALSE(HongbaoCtrl::isEnable);
    EXPECT_EQ(engine::FindObjectOfType<HongbaoUIs>(true), nullptr);
}

}  // namespace
