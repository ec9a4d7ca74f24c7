#include "edition/TixianWin.h"

#include "edition/HongbaoData.h"
#include "edition/HongbaoFloatTips.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/Platform.h"

namespace HongbaoStarter {

void TixianWin::Show(Handler handler) {
    HongbaoUI::Show(std::move(handler));
    platform::PublisherSdk* sdk = platform::Publisher();
    if (txtAmount) txtAmount->text = engine::Format("{0:0.00}元", HongbaoData::inst().hongbaoAmount);
    if (txtUserId) txtUserId->text = "用户ID：" + (sdk ? sdk->UserId() : std::string());
    if (btnJine) btnJine->SetIsOn(true);
    if (txtTixianJine) txtTixianJine->text = engine::Format("{0:0.##}元", HongbaoData::TIXIAN_CASH);
    if (txtDesc) txtDesc->text = engine::Format("余额满{0:0.##}元即可提现", HongbaoData::TIXIAN_CASH);
    CloseAdvertisements();
}

void TixianWin::OnClick_ButtonClose() {
    Hide(true);
    ReopenAdvertisementsInMenu();
}

void TixianWin::OnClick_ButtonSugg() {
    if (platform::PublisherSdk* sdk = platform::Publisher()) sdk->OpenPage(platform::PublisherSdk::Page::Feedback);
}

void TixianWin::OnClick_ButtonDesc() {
    platform::PublisherSdk* sdk = platform::Publisher();
    if (!sdk) return;
    // the web page of the SDK takes no title ("提现说明"); the address names the application
    sdk->OpenPage(platform::PublisherSdk::Page::Web, descPageHost + "/tx/txsm.html?appid=" + sdk->AppId());
}

void TixianWin::OnClick_ButtonTixian() {
    // the only credit of this edition is the 8.88 packet, so a withdrawal always falls short
    HongbaoFloatTips::Show(engine::Format("余额不足{0:0.##}元", HongbaoData::TIXIAN_CASH), 2.0f);
}

}  // namespace HongbaoStarter
