#include "edition/HongbaoPrefabs.h"

#include <algorithm>

#include "edition/HongbaoFloatTips.h"
#include "edition/HongbaoUIs.h"
#include "edition/HongbaoWin.h"
#include "edition/TixianWin.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/ScreenColors.h"

namespace HongbaoStarter {

namespace {

namespace w = engine::ui::UIBuilder;
using engine::Color;
using engine::ui::RectTransform;

const Color kPacketRed = Color::FromHex("#E8413C");
const Color kGold = Color::FromHex("#FFC83D");
const Color kToastPlate{0.1f, 0.1f, 0.15f, 0.85f};

engine::ui::Text* AddLabel(const std::string& name, RectTransform* panel, float y, w::TextSize size, const Color& color) {
    return w::PassThrough(w::Label(w::Placed(name, panel, {0.5f, 1.0f}, {760, 110}, {0, y}), "", size, color));
}

void AddButton(const std::string& name, RectTransform* panel, glm::vec2 offset, glm::vec2 size, const std::string& text,
               const Color& color, std::function<void()> onClick) {
    w::MakeButton(w::Placed(name, panel, {0.5f, 0.0f}, size, offset), text, color, std::move(onClick));
}

// The window on its full-screen backdrop, with the panel that pops in.
template <class Window>
Window* MakeWindow(const std::string& name, RectTransform* canvas, const Color& color, glm::vec2 size, RectTransform*& panel) {
    RectTransform* screen = w::FullRect(name, canvas);
    auto* window = screen->gameObject()->AddComponent<Window>();
    w::Panel(screen, ScreenColors::Backdrop, false);
    panel = w::Placed("Panel", screen, {0.5f, 0.5f}, size, {0, 0});
    w::Panel(panel, color);
    window->panel = panel;
    return window;
}

HongbaoWin* BuildHongbaoWin(RectTransform* canvas) {
    RectTransform* panel = nullptr;
    auto* win = MakeWindow<HongbaoWin>("HongbaoWin", canvas, kPacketRed, {820, 1100}, panel);
    AddLabel("Title", panel, -120, w::TextSize::Title, kGold)->text = "新人红包";
    win->txtAmount = AddLabel("Amount", panel, -380, w::TextSize::Title, kGold);
    AddButton("ButtonClaim", panel, {0, 160}, {480, 150}, "领取", kGold, w::WhileAlive(win, &HongbaoWin::OnClick_ButtonClaim));
    return win;
}

TixianWin* BuildTixianWin(RectTransform* canvas) {
    RectTransform* panel = nullptr;
    auto* win = MakeWindow<TixianWin>("TixianWin", canvas, ScreenColors::Panel, {900, 1300}, panel);
    AddLabel("Title", panel, -90, w::TextSize::Title, kPacketRed)->text = "提现";
    win->txtAmount = AddLabel("Amount", panel, -240, w::TextSize::Title, kPacketRed);
    win->txtUserId = AddLabel("UserId", panel, -370, w::TextSize::Small, ScreenColors::DarkText);
    RectTransform* jine = w::Placed("ButtonJine", panel, {0.5f, 1.0f}, {300, 130}, {0, -530});
    w::Panel(jine, kGold);
    win->btnJine = jine->gameObject()->AddComponent<engine::ui::Toggle>();
    win->txtTixianJine = w::PassThrough(w::Label(w::FullRect("Text", jine), "", w::TextSize::Body, ScreenColors::DarkText));
    win->txtDesc = AddLabel("Desc", panel, -680, w::TextSize::Small, ScreenColors::DarkText);
    AddButton("ButtonTixian", panel, {0, 400}, {520, 150}, "立即提现", kPacketRed, w::WhileAlive(win, &TixianWin::OnClick_ButtonTixian));
    AddButton("ButtonDesc", panel, {-220, 230}, {360, 110}, "提现说明", ScreenColors::Page, w::WhileAlive(win, &TixianWin::OnClick_ButtonDesc));
    AddButton("ButtonSugg", panel, {220, 230}, {360, 110}, "意见反馈", ScreenColors::Page, w::WhileAlive(win, &TixianWin::OnClick_ButtonSugg));
    AddButton("ButtonClose", panel, {0, 80}, {360, 110}, "关闭", ScreenColors::Close, w::WhileAlive(win, &TixianWin::OnClick_ButtonClose));
    return win;
}

engine::GameObject* BuildCanvas(engine::Transform* parent) {
    engine::GameObject* object = w::ScreenCanvas("HongbaoStarterCanvas", HongbaoUIs::sortingOrder(), parent);
    auto* canvas = static_cast<RectTransform*>(object->transform());
    auto* uis = object->AddComponent<HongbaoUIs>();
    uis->canvas = object->GetComponent<engine::ui::Canvas>();
    uis->uis.push_back(BuildHongbaoWin(canvas));
    uis->uis.push_back(BuildTixianWin(canvas));
    return object;
}

engine::GameObject* BuildFloatTip(engine::Transform* parent) {
    engine::GameObject* object = w::ScreenCanvas("HongbaoStarterFloatTipCanvas", HongbaoUIs::sortingOrder(), parent);
    auto* root = static_cast<RectTransform*>(object->transform());
    auto* tips = object->AddComponent<HongbaoFloatTips>();
    tips->canvas = object->GetComponent<engine::ui::Canvas>();
    tips->canvasGroup = object->AddComponent<engine::ui::CanvasGroup>();

    engine::GameObject* maskObject = w::ScreenCanvas("Mask", HongbaoUIs::sortingOrder(), root);
    auto* maskCanvas = maskObject->GetComponent<engine::ui::Canvas>();
    maskCanvas->overrideSorting = true;
    tips->mask = maskCanvas;
    tips->canvasGroupMask = maskObject->AddComponent<engine::ui::CanvasGroup>();
    w::PassThrough(w::Panel(w::FullRect("Shade", static_cast<RectTransform*>(maskObject->transform())), ScreenColors::Backdrop, false));

    RectTransform* plate = w::Placed("Plate", root, {0.5f, 0.5f}, {760, 220}, {0, 0});
    w::PassThrough(w::Panel(plate, kToastPlate));
    tips->txtMsg = w::PassThrough(w::Label(w::FullRect("Msg", plate), "", w::TextSize::Body));
    return object;
}

}  // namespace

engine::Prefab FindHongbaoPrefab(const std::string& name) {
    if (name == "HongbaoStarterCanvas") return BuildCanvas;
    if (name == "HongbaoStarterFloatTipCanvas") return BuildFloatTip;
    return {};
}

int TopSortingOrder() {
    int top = HongbaoUIs::sortingOrder();
    for (engine::ui::Canvas* canvas : engine::FindObjectsOfType<engine::ui::Canvas>()) top = std::max(top, canvas->sortingOrder);
    return top;
}

}  // namespace HongbaoStarter
