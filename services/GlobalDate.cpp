/*
 * Keeps the run's flags in static members and the two fight counters in the preference store,
 * which is why a reset of the run leaves the counters alone. One table of channel texts serves
 * both SetGameChannel and ChannelNames. Configuration values are looked up in the packaged file
 * anew on each call.
 */
#include "services/GlobalDate.h"

#include <map>

#include "engine/log/Log.h"
#include "engine/store/Store.h"
#include "platform/Platform.h"
#include "engine/xml/XmlChildText.h"

namespace {
const std::map<std::string, GlobalDate::Channel>& Channels() {
    using Channel = GlobalDate::Channel;
    // Built on the first call and then reused; the map's key order is what sorts ChannelNames.
    // Several texts may share a channel, but "opposd" has its own, so IsOPPOChannel is false for
    // it.
    static const std::map<std::string, Channel> channels = {
        {"vivo", Channel::VIVO},     {"vivoml", Channel::VIVO},     {"vivosd", Channel::VIVO},
        {"oppo", Channel::OPPO},     {"oppo2", Channel::OPPO},      {"oppomj", Channel::OPPO},
        {"oppoml", Channel::OPPO},   {"opposd", Channel::OPPOSD},   {"xiaomi", Channel::XiaoMi},
        {"xiaomily", Channel::XiaoMi}, {"xiaomimj", Channel::XiaoMi}, {"huawei", Channel::HuaWei},
        {"huaweisd", Channel::HuaWei}, {"meizu", Channel::MeiZu},   {"ad4399", Channel::Ad4399},
        {"xingtu", Channel::XINGTU}, {"csj", Channel::CSJ},
    };
    return channels;
}
}  // namespace

void GlobalDate::SetGameChannel(const std::string& channel) {
    auto it = Channels().find(channel);
    gameChannel = it == Channels().end() ? Channel::CSJ : it->second;
}

std::vector<std::string> GlobalDate::ChannelNames() {
    std::vector<std::string> names;
    for (const auto& [name, channel] : Channels()) names.push_back(name);
    return names;
}

std::string GlobalDate::getCustomConfigXmlByKey(const std::string& key) {
    platform::PublisherSdk* sdk = platform::Publisher();
    const std::string xml = sdk ? sdk->ReadPackagedFile("CustomConfig.xml") : "";
    // A missing SDK and an empty file both end here, without a warning.
    if (xml.empty()) return "";
    const engine::XmlLookup lookup = engine::XmlChildText(xml, "root", key);
    if (!lookup.error.empty()) engine::Log::Warning("CustomConfig.xml: " + lookup.error + "; \"" + key + "\" reads as empty");
    return lookup.value;
}

int GlobalDate::Level() { return engine::Prefs().GetInt("Level", 0); }

void GlobalDate::SetLevel(int value) {
    engine::Prefs().SetInt("Level", value);
    engine::Prefs().Save();
}

int GlobalDate::ArenaLevel() { return engine::Prefs().GetInt("ArenaLevel", 0); }

void GlobalDate::SetArenaLevel(int value) {
    engine::Prefs().SetInt("ArenaLevel", value);
    engine::Prefs().Save();
}

void GlobalDate::ResetRunState() {
    // These values repeat the initialisers in the class, so a change to one must be made in the
    // other.
    gameChannel = Channel::CSJ;
    isOpenBanner = false;
    ShowUI = true;
    noAd = true;
    defeatedNum = 0;
    gameState = GameState::NONE;
}
