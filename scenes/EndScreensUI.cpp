#include "scenes/EndScreensUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/MenuUI.h"
#include "foundation/ScreenColors.h"
#include "progression/LoseUI.h"
#include "progression/WinUI.h"

namespace {

namespace w = engine::ui::UIBuilder;
namespace ui = engine::ui;
using engine::Color;
using ui::RectTransform;

template <class Screen>
Screen* BuildScreen(const std::string& name, engine::Transform* canvas, const std::string& title, const Color& titleColor) {
    RectTransform* root = w::FullRect(name, canvas);
    root->gameObject()->AddComponent<ui::CanvasGroup>();
    auto* screen = root->gameObject()->AddComponent<Screen>();
    screen->hideOnInit = true;
    RectTransform* content = w::FullRect("Content", root);
    screen->content = content->gameObject();
    w::Panel(content, ScreenColors::Backdrop, false);
    RectTransform* plate = w::Rect("Plate", content, {0.5f, 0.55f}, {0.5f, 0.55f}, {860.0f, 760.0f});
    w::Panel(plate, ScreenColors::Panel);
    RectTransform* heading = w::Rect("Title", plate, {0.0f, 0.7f}, {1.0f, 1.0f});
    w::Label(heading, title, w::TextSize::Title, titleColor)->alignment = ui::TextAnchor::MiddleCenter;
    RectTransform* button = w::Rect("continueButton", plate, {0.5f, 0.15f}, {0.5f, 0.15f}, {420.0f, 150.0f});
    screen->continueButton = w::MakeButton(button, "继续", Color::FromHex("#3CC46A"), [] {});
    content->gameObject()->SetActive(false);
    return screen;
}

}  // namespace

void BuildEndScreens(MenuUI& menu, engine::Transform* canvas) {
    menu.winUI = BuildScreen<Harlix::UI::WinUI>("WinUI", canvas, "胜利!", Color::FromHex("#FF9F1C"));
    menu.loseUI = BuildScreen<Harlix::UI::LoseUI>("LoseUI", canvas, "失败", Color::FromHex("#5B6B8C"));
}
