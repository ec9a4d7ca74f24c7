#include "edition/HongbaoWin.h"

#include "edition/HongbaoData.h"
#include "edition/HongbaoUIs.h"
#include "edition/TixianWin.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

namespace HongbaoStarter {

void HongbaoWin::Show(Handler handler) {
    HongbaoUI::Show(std::move(handler));
    if (txtAmount) txtAmount->text = engine::Format("{0:0.00}元", HongbaoData::NEW_USER_HONGBAO);
    CloseAdvertisements();
}

void HongbaoWin::OnClick_ButtonClaim() {
    ReopenAdvertisementsInMenu();
    HongbaoData& data = HongbaoData::inst();
    data.hongbaoAmount += HongbaoData::NEW_USER_HONGBAO;
    data.gotNewUserHongbao = true;
    data.Save();
    Handler back = handlerBack;
    Hide(false);
    HongbaoUIs::inst()->Show<TixianWin>(std::move(back));
}

}  // namespace HongbaoStarter
