#include "edition/ButtonTixian.h"

#include "edition/HongbaoCtrl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace HongbaoStarter {

void ButtonTixian::Start() {
    initScale = transform()->localScale();
    if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) {
        button->onClick.Clear();
        button->onClick.Add([self = engine::Ref<ButtonTixian>(this)] {
            if (self) self->OnClickButton();
        });
    }
}

void ButtonTixian::Update() {
    // a zero scale hides the button and keeps it from being clicked while the feature is off
    transform()->SetLocalScale(HongbaoCtrl::isEnable ? initScale : glm::vec3(0.0f));
}

void ButtonTixian::OnClickButton() {
    if (!HongbaoCtrl::isEnable) return;
    onShowTixianWin.Invoke();
    HongbaoCtrl::ShowTixianWin([self = engine::Ref<ButtonTixian>(this)] {
        if (self) self->onBackFromTixianWin.Invoke();
    });
}

}  // namespace HongbaoStarter
