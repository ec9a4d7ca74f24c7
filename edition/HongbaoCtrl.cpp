/*
 * Sets the isEnable switch and opens the windows that depend on it. CheckShowHongbao requests the
 * game parameters, decides the switch in the callback and goes on to ShowHongbaoWin. Both window
 * methods pass through ShowOrGoBack, so a caller's handler still runs when no window can open.
 */
#include "edition/HongbaoCtrl.h"

#include "edition/HongbaoData.h"
#include "edition/HongbaoUIs.h"
#include "edition/HongbaoWin.h"
#include "edition/PlatformUtil.h"
#include "edition/TixianWin.h"
#include "engine/log/Log.h"
#include "platform/Platform.h"

namespace HongbaoStarter {

namespace {

const char* OnOff(bool on) { return on ? "true" : "false"; }

// the purchase-user identifier of the publisher's SDK, one of its configuration values
std::string PurchaseUserId() {
    platform::PublisherSdk* sdk = platform::Publisher();
    return sdk ? sdk->ConfigValue("purchaseUserId") : "";
}

// The handler has one route: it goes to the window, or it is called here at once. An empty handler
// is skipped on the direct route.
template <class Window>
void ShowOrGoBack(bool show, HongbaoCtrl::Handler handlerBack) {
    HongbaoUIs* uis = show ? HongbaoUIs::inst() : nullptr;
    if (uis)
        uis->Show<Window>(std::move(handlerBack));
    else if (handlerBack)
        handlerBack();
}

}  // namespace

void HongbaoCtrl::CheckShowHongbao(Handler handlerBack) {
    PlatformUtil::GetGameConfigs(
        [handlerBack](bool result) {
            // With parameters, only the exact value "1" switches on. Without them the purchase
            // user must be "default"; a missing SDK gives empty text, so the switch stays off.
            if (result) {
                const std::string value = PlatformUtil::GetGameParamValue("hbsh", "0");
                isEnable = value == "1";
                engine::Log::Info(std::string("HongbaoCtrl: hbsh = ") + value + ", isEnable = " + OnOff(isEnable));
            } else {
                const std::string user = PurchaseUserId();
                isEnable = user == "default";
                engine::Log::Info(std::string("HongbaoCtrl: no game parameters, purchase user = ") + user +
                                  ", isEnable = " + OnOff(isEnable));
            }
            ShowHongbaoWin(handlerBack);
        },
        2);
}

void HongbaoCtrl::ShowHongbaoWin(Handler handlerBack) {
    engine::Log::Info(std::string("HongbaoCtrl.ShowHongbaoWin: isEnable = ") + OnOff(isEnable));
    // The record is looked up only when the switch is on, and a claimed packet goes straight to
    // the handler.
    ShowOrGoBack<HongbaoWin>(isEnable && !HongbaoData::inst().gotNewUserHongbao, std::move(handlerBack));
}

void HongbaoCtrl::ShowTixianWin(Handler handlerBack) { ShowOrGoBack<TixianWin>(isEnable, std::move(handlerBack)); }

void HongbaoCtrl::ResetRunState() {
    isEnable = false;
    PlatformUtil::ResetRunState();
    HongbaoData::ResetShared();
}

}  // namespace HongbaoStarter
