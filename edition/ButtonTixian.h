#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace HongbaoStarter {

// The menu's withdrawal button: shown only while the red packets are on.
class ButtonTixian : public engine::Component {
public:
    engine::Event<> onShowTixianWin;
    engine::Event<> onBackFromTixianWin;
    glm::vec3 initScale{1.0f};

    void OnClickButton();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace HongbaoStarter
