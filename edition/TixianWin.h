#pragma once
#include <string>

#include "edition/HongbaoUI.h"

namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

namespace HongbaoStarter {

// The withdrawal window: the balance, the user number and the 30 yuan a withdrawal needs.
class TixianWin : public HongbaoUI {
public:
    // the publisher's host of the withdrawal instructions page
    static inline std::string descPageHost = "https://h5.hongbao.publisher.cn";

    engine::Ref<engine::ui::Text> txtAmount;
    engine::Ref<engine::ui::Text> txtUserId;
    engine::Ref<engine::ui::Text> txtTixianJine;
    engine::Ref<engine::ui::Text> txtDesc;
    engine::Ref<engine::ui::Toggle> btnJine;

    void Show(Handler handlerBack) override;
    void OnClick_ButtonClose();
    void OnClick_ButtonSugg();
    void OnClick_ButtonDesc();
    void OnClick_ButtonTixian();
};

}  // namespace HongbaoStarter
