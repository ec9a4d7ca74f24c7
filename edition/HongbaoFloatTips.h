#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class Canvas;
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace HongbaoStarter {

// A toast over everything, with a mask behind it; fades out on real time and goes.
class HongbaoFloatTips : public engine::Component {
public:
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::ui::Text> txtMsg;
    engine::Ref<engine::ui::Canvas> mask;
    engine::Ref<engine::ui::CanvasGroup> canvasGroupMask;

    // a new toast from "HongbaoStarterFloatTipCanvas" showing msg
    static HongbaoFloatTips* Show(const std::string& msg, float delayHideSeconds);

protected:
    void Awake() override;

private:
    void ShowMessage(const std::string& msg, float delayHideSeconds);
    engine::Routine HideAfter(float delayHideSeconds);
    void SetAlpha(float alpha);
};

}  // namespace HongbaoStarter
