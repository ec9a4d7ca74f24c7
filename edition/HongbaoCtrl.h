#pragma once
#include <functional>

namespace HongbaoStarter {

// Decides once per run whether the red packets are on and opens their windows.
class HongbaoCtrl {
public:
    using Handler = std::function<void()>;

    static inline bool isEnable = false;

    // Fetches the server parameters, decides the switch, then offers the new-user packet.
    static void CheckShowHongbao(Handler handlerBack);
    static void ShowHongbaoWin(Handler handlerBack);
    static void ShowTixianWin(Handler handlerBack);
    // Back to the start of a run: switch off, nothing fetched, the record read again on next use.
    static void ResetRunState();
};

}  // namespace HongbaoStarter
