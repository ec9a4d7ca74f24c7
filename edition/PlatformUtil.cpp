#include "edition/PlatformUtil.h"

#include "engine/log/Log.h"
#include "platform/Platform.h"

namespace HongbaoStarter {

namespace {

std::string Trim(const std::string& text) {
    const char* blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

void PlatformUtil::GetGameConfigs(std::function<void(bool)> callback, int version) {
    _cbGetGameParams = std::move(callback);
    IsGameParamsGot = false;
    platform::PublisherSdk* sdk = platform::Publisher();
    if (!sdk) {
        engine::Log::Warning("PlatformUtil: no publisher SDK in this run, the game parameters are not fetched");
        return;
    }
    sdk->FetchGameConfigs(version, [](bool ok) { onGameParamFectched(ok); });
}

void PlatformUtil::onGameParamFectched(bool result) {
    GameConfigs.clear();
    IsGameParamsGot = true;
    if (_cbGetGameParams) _cbGetGameParams(result);
}

std::string PlatformUtil::GetGameParamValue(const std::string& key, const std::string& defValue) {
    if (!IsGameParamsGot) return defValue;
    if (auto cached = GameConfigs.find(key); cached != GameConfigs.end()) {
        engine::Log::Info("PlatformUtil.GetGameParamValue cached: " + key + " = " + cached->second);
        return cached->second;
    }
    platform::PublisherSdk* sdk = platform::Publisher();
    const std::string value = sdk ? Trim(sdk->GetGameParamValue(key, "")) : "";
    const std::string& used = value.empty() ? defValue : value;
    GameConfigs[key] = used;
    engine::Log::Info("PlatformUtil.GetGameParamValue: " + key + " = \"" + value + "\", default " + defValue +
                      ", used " + used);
    return used;
}

void PlatformUtil::ResetRunState() {
    IsGameParamsGot = false;
    _cbGetGameParams = nullptr;
    GameConfigs.clear();
}

}  // namespace HongbaoStarter
