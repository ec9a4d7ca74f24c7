#pragma once
#include "edition/HongbaoUI.h"

namespace engine::ui {
class Text;
}

namespace HongbaoStarter {

// The new-user red packet: shows the 8.88 yuan gift; claiming it credits the balance.
class HongbaoWin : public HongbaoUI {
public:
    engine::Ref<engine::ui::Text> txtAmount;

    void Show(Handler handlerBack) override;
    void OnClick_ButtonClaim();
};

}  // namespace HongbaoStarter
