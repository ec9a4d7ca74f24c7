#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

// The edition's global state: the distribution channel, the stored battle counters, a few run
// flags and the packaged configuration file.
class GlobalDate : public engine::Component {
public:
    enum class Channel { VIVO = 0, OPPO = 1, OPPOSD = 2, XiaoMi = 3, HuaWei = 4, MeiZu = 5, Ad4399 = 6, CSJ = 7, XINGTU = 8 };
    enum class GameState { NONE = 0, MENU = 1, PLAY = 2, SHOP = 3, SETTING = 4, POPUP = 5, SUCCESS = 6, FAIL = 7 };

    static inline Channel gameChannel = Channel::CSJ;
    static inline bool isOpenBanner = false;
    static inline bool ShowUI = true;
    static inline bool noAd = true;
    static inline int defeatedNum = 0;
    static inline GameState gameState = GameState::NONE;

    // Sets the channel from the SDK's channel text (exact, case-sensitive; anything else is CSJ).
    static void SetGameChannel(const std::string& channel);
    // Every channel text SetGameChannel knows, sorted.
    static std::vector<std::string> ChannelNames();
    static bool IsOPPOChannel() { return gameChannel == Channel::OPPO; }
    // The value of a key of the packaged "CustomConfig.xml"; empty when absent.
    static std::string getCustomConfigXmlByKey(const std::string& key);

    // ordinary fights started on this install (stored "Level"; writing flushes the store)
    static int Level();
    static void SetLevel(int value);
    // arena fights started on this install (stored "ArenaLevel"; writing flushes the store)
    static int ArenaLevel();
    static void SetArenaLevel(int value);

    // Back to the values every run starts with (the stored counters stay).
    static void ResetRunState();
};
