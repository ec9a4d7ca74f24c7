#pragma once
#include <functional>
#include <map>
#include <string>

namespace HongbaoStarter {

// The server game parameters of the Chinese publisher's SDK, fetched once and cached per run.
class PlatformUtil {
public:
    static inline bool IsGameParamsGot = false;
    static inline std::function<void(bool)> _cbGetGameParams;
    static inline std::map<std::string, std::string> GameConfigs;

    // Asks the SDK for the game configuration; callback gets whether the parameters were obtained.
    static void GetGameConfigs(std::function<void(bool)> callback, int version);
    // the SDK's reply
    static void onGameParamFectched(bool result);
    // The trimmed value of a server parameter, defValue before the fetch or when blank.
    static std::string GetGameParamValue(const std::string& key, const std::string& defValue);
    // Back to the start of a run: nothing fetched, nothing cached.
    static void ResetRunState();
};

}  // namespace HongbaoStarter
