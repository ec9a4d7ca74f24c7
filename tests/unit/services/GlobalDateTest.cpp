/*
 * Checks how channel text selects a GlobalDate::Channel and how packaged configuration values are
 * looked up by key. The selected channel is static state, so the first test, which has no fixture,
 * resets it itself.
 */
#include <gtest/gtest.h>

#include "unit/services/ServicesFixture.h"

namespace {

using Channel = GlobalDate::Channel;

TEST(GlobalDate, ChannelMapIsExactAndCaseSensitive) {
    // Several spellings share one channel, but only exact matches count: different case, a
    // trailing space, empty text and unknown names all give CSJ. A shared prefix decides nothing,
    // as "opposd" has its own channel while "vivosd" is plain VIVO.
    const std::pair<const char*, Channel> cases[] = {
        {"vivo", Channel::VIVO},       {"vivoml", Channel::VIVO},     {"vivosd", Channel::VIVO},
        {"oppo", Channel::OPPO},       {"oppo2", Channel::OPPO},      {"oppomj", Channel::OPPO},
        {"oppoml", Channel::OPPO},     {"opposd", Channel::OPPOSD},   {"xiaomi", Channel::XiaoMi},
        {"xiaomily", Channel::XiaoMi}, {"xiaomimj", Channel::XiaoMi}, {"huawei", Channel::HuaWei},
        {"huaweisd", Channel::HuaWei}, {"meizu", Channel::MeiZu},     {"ad4399", Channel::Ad4399},
        {"xingtu", Channel::XINGTU},   {"OPPO", Channel::CSJ},        {"oppo ", Channel::CSJ},
        {"", Channel::CSJ},            {"csj", Channel::CSJ},         {"vivo2", Channel::CSJ},
    };
    for (const auto& [text, channel] : cases) {
        GlobalDate::SetGameChannel(text);
        EXPECT_EQ(GlobalDate::gameChannel, channel) << '"' << text << '"';
    }
    GlobalDate::SetGameChannel("oppo2");
    EXPECT_TRUE(GlobalDate::IsOPPOChannel());
    GlobalDate::SetGameChannel("opposd");
    EXPECT_FALSE(GlobalDate::IsOPPOChannel());
    // Without this the last channel set, OPPOSD, could carry over into later tests of the same
    // process.
    GlobalDate::ResetRunState();
}

// GoogleTest does not allow TEST and TEST_F in one suite, so the fixture needs a name other than
// GlobalDate.
class GlobalDateConfig : public testsupport::ServicesTest {};

TEST_F(GlobalDateConfig, PackagedConfigurationIsReadByKey) {
    EXPECT_EQ(GlobalDate::getCustomConfigXmlByKey("isMarketing"), "0");
    EXPECT_FALSE(GlobalDate::getCustomConfigXmlByKey("QQ").empty());
    // A missing key reads as empty text, so a caller cannot tell it from a key with an empty
    // value.
    EXPECT_EQ(GlobalDate::getCustomConfigXmlByKey("absent"), "");
}

}  // namespace
