/*
 * Builds the settings screen: a gear button on the canvas and a panel of rows that it opens.
 * BuildSettingsScreen makes the SettingsUI component first, then binds the gear and the rows to
 * its handlers and stores in its fields the widgets it will change later. The component sits on an
 * outer object that stays active, while everything visible hangs under a content object that is
 * switched off at the end. The gear lies outside that content, so it still works while the panel
 * is closed.
 */
#include "scenes/SettingsScreenUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/ScreenColors.h"
#include "foundation/SettingsUI.h"

namespace {

namespace w = engine::ui::UIBuilder;
using engine::Color;
using engine::ui::RectTransform;
using Harlix::UI::SettingsUI;

const Color kTitlePlate = Color::FromHex("#FFB437");
const Color kRow = Color::FromHex("#4C8DF6");
const Color kMoreGames = Color::FromHex("#35C46A");
const Color kMarketing = Color::FromHex("#FF7A45");

constexpr float kRowWidth = 720.0f;
constexpr float kRowHeight = 120.0f;

// y runs down from the panel's top edge to the middle of the row, so it is negative: -160 covers
// 100 to 220 units below the edge. The rows below step by 130, which leaves 10 between them.
RectTransform* RowRect(const std::string& name, RectTransform* panel, float y) {
    return w::Placed(name, panel, {0.5f, 1.0f}, {kRowWidth, kRowHeight}, {0.0f, y});
}

engine::ui::Button* AddButton(const std::string& name, RectTransform* panel, float y, const std::string& text,
                              const Color& color, std::function<void()> onClick) {
    return w::MakeButton(RowRect(name, panel, y), text, color, std::move(onClick));
}

// A switch row: the whole row is the button, its name on the left and the switch picture on the right.
engine::ui::Button* AddSwitchRow(const std::string& name, RectTransform* panel, float y, const std::string& text,
                                 std::function<void()> onClick, engine::Ref<engine::ui::Image>& picture) {
    // The button gets no text of its own, because the row's name needs a separate label, aligned
    // left and kept clear of the switch.
    engine::ui::Button* button = AddButton(name, panel, y, "", kRow, std::move(onClick));
    RectTransform* row = static_cast<RectTransform*>(button->transform());
    engine::ui::Text* label = w::PassThrough(w::Label(w::Rect("Name", row, {0.08f, 0.0f}, {0.6f, 1.0f}), text, w::TextSize::Body));
    label->alignment = engine::ui::TextAnchor::MiddleLeft;
    RectTransform* knob = w::Rect("Switch", row, {0.8f, 0.5f}, {0.8f, 0.5f}, {160, 80});
    // Fills the caller's field, so SettingsUI can swap the sprite later; none is set here. The
    // picture lets touches through, so a tap on the switch still presses the row.
    picture = w::PassThrough(w::Panel(knob, Color::white));
    picture->type = engine::ui::Image::Type::Simple;
    return button;
}

engine::ui::Text* AddInfoLine(const std::string& name, RectTransform* panel, float y) {
    RectTransform* rect = RowRect(name, panel, y);
    // Keeps the row's position and width but lowers the height from 120 to 70, around the same
    // middle.
    rect->SetSizeDelta({kRowWidth, 70.0f});
    engine::ui::Text* line = w::PassThrough(w::Label(rect, "", w::TextSize::Small, ScreenColors::DarkText));
    line->outlineWidth = 0.0f;
    return line;
}

// Takes a finished rect instead of making one, because the gear's place among its siblings is
// fixed before the settings component exists.
void AddGear(RectTransform* rect, SettingsUI* settings) {
    engine::ui::Button* gear = w::MakeButton(rect, "", Color::FromHex("#5A6B8C"), w::WhileAlive(settings, &SettingsUI::OnClickOnSettings));
    RectTransform* icon = w::Rect("Gear", static_cast<RectTransform*>(gear->transform()), {0.5f, 0.55f}, {0.5f, 0.55f}, {96, 96});
    engine::ui::Image* picture = w::PassThrough(w::Panel(icon, Color::white));
    picture->sprite = engine::ui::Sprites::Gear();
    picture->type = engine::ui::Image::Type::Simple;
}

}  // namespace

// Buttons carry their field's name, or their handler's where they have no field, so scripts can name them.
SettingsUI* BuildSettingsScreen(engine::Transform* canvas) {
    // the gear lies under the open panel's backdrop, so it cannot open the panel twice
    RectTransform* gear = w::Rect("OnClickOnSettings", canvas, {0.9f, 0.93f}, {0.9f, 0.93f}, {130, 130});
    RectTransform* screen = w::FullRect("SettingsUI", canvas);
    auto* settings = screen->gameObject()->AddComponent<SettingsUI>();
    // Only now is there a component for the click to call. The gear's rect keeps its earlier place
    // in the drawing order.
    AddGear(gear, settings);

    // the content covers the screen so touches stop at the open panel
    RectTransform* content = w::FullRect("Content", screen);
    settings->content = content->gameObject();
    // Left catching touches on purpose, unlike the pictures and labels, which pass them on.
    w::Panel(content, ScreenColors::Backdrop, false);
    // above the native advertisement, which opens with the panel at the bottom of the screen
    RectTransform* panel = w::Placed("Panel", content, {0.5f, 0.5f}, {880, 1100}, {0.0f, 170.0f});
    // Raised 170 from the middle, the 1100 high panel ends 580 units above the bottom edge of a
    // 1920 high canvas. Making it taller uses up that space at half the rate of the increase.
    w::Panel(panel, ScreenColors::Panel);
    settings->panel = panel;

    RectTransform* title = w::Placed("Title", panel, {0.5f, 1.0f}, {440, 120}, {0.0f, -20.0f});
    w::PassThrough(w::Panel(title, kTitlePlate));
    w::PassThrough(w::Label(w::FullRect("Text", title), "设置", w::TextSize::Title));

    // Both switches share one pair of pictures.
    settings->soundOn = settings->vibrationOn = engine::ui::Sprites::ToggleOn();
    settings->soundOff = settings->vibrationOff = engine::ui::Sprites::ToggleOff();
    // The last argument is the field that receives the switch picture; the returned button goes
    // into a field of its own.
    settings->soundButton = AddSwitchRow("soundButton", panel, -160, "音效", w::WhileAlive(settings, &SettingsUI::OnSoundClick), settings->sound);
    settings->vibrationButton =
        AddSwitchRow("vibrationButton", panel, -290, "震动", w::WhileAlive(settings, &SettingsUI::OnVibrationClick), settings->vibration);
    settings->privacyPolicyButton =
        AddButton("privacyPolicyButton", panel, -420, "隐私政策", ScreenColors::Page, w::WhileAlive(settings, &SettingsUI::OnPrivacyPolicyClick));
    settings->userAgreenButton =
        AddButton("userAgreenButton", panel, -550, "用户协议", ScreenColors::Page, w::WhileAlive(settings, &SettingsUI::OnUserAgreementClick));
    // This field and the marketing one hold the row's object instead of its button, so the whole
    // row can be switched on or off directly.
    settings->oppoMoreGame =
        AddButton("oppoMoreGame", panel, -680, "更多游戏", kMoreGames, w::WhileAlive(settings, &SettingsUI::OnClickMoreGame))->gameObject();
    settings->marketingBtn =
        AddButton("marketingBtn", panel, -810, "精彩推荐", kMarketing, w::WhileAlive(settings, &SettingsUI::OnInfoClick))->gameObject();
    // The two lines share one place and start empty, so only one of them can be given text without
    // overprinting the other.
    settings->oppoQQ = AddInfoLine("QQ", panel, -900);
    settings->vivoEmail = AddInfoLine("Email", panel, -900);

    // Counted from the panel's bottom edge, the button covers 30 to 150 units, just under the info
    // lines, which end 165 above that edge.
    RectTransform* close = w::Placed("HideSettingsButton", panel, {0.5f, 0.0f}, {420, 120}, {0.0f, 90.0f});
    w::MakeButton(close, "关闭", ScreenColors::Close, w::WhileAlive(settings, &SettingsUI::HideSettingsButton));

    // closed until the gear opens it; the buttons show with the panel
    for (engine::ui::Button* button : {settings->soundButton.Get(), settings->vibrationButton.Get(),
                                       settings->privacyPolicyButton.Get(), settings->userAgreenButton.Get()})
        button->gameObject()->SetActive(false);
    // Like the four buttons above, this row is off in its own right, so activating the content
    // alone does not bring it back.
    settings->marketingBtn->SetActive(false);
    content->gameObject()->SetActive(false);
    return settings;
}
