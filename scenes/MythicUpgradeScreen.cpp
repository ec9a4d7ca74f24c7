/*
 * Assembles the mythic upgrade overlay in code and hands back the two components that run it.
 * Build makes the canvas and a full-size root, adds the screen component there and lets BuildPanel
 * create the widgets and store them in that component's fields. It then adds the button component
 * to the canvas and binds four buttons to its handlers. Everything comes back at rest: the value
 * captions are empty, the bars have zero fill, the panel is transparent and the buttons are
 * hidden, so the holder of the returned Parts has to fill and show them.
 */
#include "scenes/MythicUpgradeScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "platform/SortingOrders.h"

namespace MythicUpgradeScreen {

namespace {

namespace w = engine::ui::UIBuilder;
using engine::Color;
using engine::ui::RectTransform;

const Color kBackdrop{0.23f, 0.12f, 0.42f, 0.88f};
const Color kTrack{0.1f, 0.06f, 0.2f, 0.9f};
const Color kPreviewFill = Color::FromHex("#FFB3F0");
const Color kLevelFill = Color::FromHex("#E040C8");
const Color kGold = Color::FromHex("#FFD54A");
const Color kBadge = Color::FromHex("#35C46A");

// The box sets only where the text is aligned, not where it ends: with horizontal overflow a long
// name or number runs past the edge instead of wrapping onto a second line.
engine::ui::Text* Caption(const std::string& name, RectTransform* parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset,
                          w::TextSize textSize, const Color& color, engine::ui::TextAnchor alignment) {
    engine::ui::Text* label = w::PassThrough(w::Label(w::Placed(name, parent, anchor, size, offset), "", textSize, color));
    label->alignment = alignment;
    label->horizontalOverflow = engine::ui::Text::HorizontalWrapMode::Overflow;
    return label;
}

// The image spans the whole bar and only fillAmount, from 0 to 1, decides how much is drawn from
// the left. On the 660 wide bar an amount of 0.25 shows 165 units. The width itself stays
// untouched.
engine::ui::Image* Fill(const std::string& name, RectTransform* bar, const Color& color) {
    engine::ui::Image* fill = w::PassThrough(w::Panel(w::FullRect(name, bar), color));
    fill->type = engine::ui::Image::Type::Filled;
    fill->fillMethod = engine::ui::Image::FillMethod::Horizontal;
    fill->fillOrigin = engine::ui::Image::Left;
    fill->fillAmount = 0.0f;
    return fill;
}

// The panel, compact over the podium: name, element, level and badge on the first row, the power
// under them, and the bar between its two thresholds at the bottom.
void BuildPanel(MythicUpgradeUI& screen, RectTransform* root) {
    RectTransform* content = w::Placed("Content", root, {0.5f, 1.0f}, {980, 270}, {0.0f, -350.0f});
    auto* group = content->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    // Hidden by transparency while the object stays active. Raising alpha shows the panel, but
    // touches still go through it because blocksRaycasts is off.
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    group->interactable = false;
    screen.content = group;

    RectTransform* bg = w::FullRect("BG", content);
    w::Panel(bg, kBackdrop);
    screen.BG = bg;
    // Two bare rects that draw nothing and serve as positions. They hang under the content, not
    // under BG, so moving or scaling BG alone leaves them in place.
    screen.mergePosPoint = w::Placed("MergePos", content, {0.5f, 0.5f}, {10, 10}, {0.0f, 40.0f});
    screen.mergeEndPosPoint = w::Placed("MergeEndPos", content, {0.5f, 0.5f}, {10, 10}, {0.0f, 0.0f});

    engine::ui::Image* element = w::PassThrough(w::Panel(w::Placed("Element", bg, {0.0f, 1.0f}, {80, 80}, {75, -58}), Color::white));
    element->type = engine::ui::Image::Type::Simple;
    screen.elementImage = element;
    // Offsets go to the middle of a rect: 350 with a width of 440 puts the left edge at 130, just
    // clear of the element picture, which ends at 115.
    screen.nametext = Caption("Name", bg, {0.0f, 1.0f}, {440, 90}, {350, -58}, w::TextSize::Title, Color::white,
                              engine::ui::TextAnchor::MiddleLeft);
    screen.levelText = Caption("Level", bg, {1.0f, 1.0f}, {230, 100}, {-130, -58}, w::TextSize::Title, kGold,
                               engine::ui::TextAnchor::MiddleCenter);

    RectTransform* badge = w::Placed("AddLevel", bg, {1.0f, 1.0f}, {160, 64}, {-130, -132});
    w::PassThrough(w::Panel(badge, kBadge));
    // The text is a child of the badge, so switching this one object shows or hides both.
    screen.addLevelTextParrent = badge;
    screen.addLevelText = Caption("Text", badge, {0.5f, 0.5f}, {160, 64}, {0, 0}, w::TextSize::Body, Color::white,
                                  engine::ui::TextAnchor::MiddleCenter);
    badge->gameObject()->SetActive(false);

    Caption("PowerCaption", bg, {0.0f, 1.0f}, {180, 64}, {130, -132}, w::TextSize::Body, Color::FromHex("#E4D9FF"),
            engine::ui::TextAnchor::MiddleLeft)->text = "战斗力";
    screen.powerText = Caption("Power", bg, {0.0f, 1.0f}, {260, 64}, {340, -132}, w::TextSize::Body, kGold,
                               engine::ui::TextAnchor::MiddleLeft);

    // The bar leaves 160 units free on either side of the 980 wide panel. The threshold captions,
    // 130 wide and centred 90 from the edge, end at 155 and so just fit beside it.
    RectTransform* bar = w::Placed("Bar", bg, {0.5f, 0.0f}, {660, 44}, {0.0f, 48.0f});
    w::PassThrough(w::Panel(bar, kTrack));
    screen.fillParrent = bar;
    // The preview has to be created before the level fill, since later siblings draw on top. With
    // the preview at 0.7 and the level at 0.4, only the strip between the two shows in the preview
    // colour.
    screen.addLevelSliderFillImage = Fill("PreviewFill", bar, kPreviewFill);
    screen.curLevelSliderFillImage = Fill("LevelFill", bar, kLevelFill);
    screen.curLevelXpText = Caption("CurLevelXp", bg, {0.0f, 0.0f}, {130, 50}, {90, 48}, w::TextSize::Small, Color::white,
                                    engine::ui::TextAnchor::MiddleCenter);
    screen.nextLevelXpText = Caption("NextLevelXp", bg, {1.0f, 0.0f}, {130, 50}, {-90, 48}, w::TextSize::Small, Color::white,
                                     engine::ui::TextAnchor::MiddleCenter);

    engine::ui::Text* topLevel = Caption("TopLevel", content, {0.5f, 0.0f}, {900, 70}, {0.0f, -45.0f}, w::TextSize::Body, kGold,
                                         engine::ui::TextAnchor::MiddleCenter);
    topLevel->text = "已满级，不能再吞噬角色了";
    // Hidden twice, by alpha and by the active flag, so showing the line takes both: activate the
    // object and raise its alpha. It also lies inside the content's group and fades with it.
    topLevel->color.a = 0.0f;
    topLevel->gameObject()->SetActive(false);
    screen.topLevelText = topLevel;
}

// Buttons carry their field's name, so scripts can name them.
engine::ui::Button* AddButton(const std::string& name, RectTransform* root, glm::vec2 anchor, glm::vec2 size, const std::string& text,
                              const Color& color, MythicUpgradeButtons* buttons, void (MythicUpgradeButtons::*handler)()) {
    return w::MakeButton(w::Placed(name, root, anchor, size, {0.0f, 0.0f}), text, color, w::WhileAlive(buttons, handler));
}

}  // namespace

Parts Build() {
    engine::GameObject* canvas = w::ScreenCanvas("MythicUpgradeCanvas", platform::SortingOrders::Screens);
    RectTransform* root = w::FullRect("MythicUpgradeUI", canvas->transform());
    Parts parts;
    parts.screen = root->gameObject()->AddComponent<MythicUpgradeUI>();
    parts.screen->upgradeAnimationTime = 2.4f;
    BuildPanel(*parts.screen, root);

    // The component must exist before the buttons, because each handler is bound to this pointer.
    // It sits on the canvas while the buttons sit under the root, so switching the root off hides
    // them without switching the component off.
    auto* buttons = canvas->AddComponent<MythicUpgradeButtons>();
    parts.buttons = buttons;
    // one row between the podium and the shelf, clear of the shelf's cells (a touch there would
    // reach them too) and where the battle and arena buttons stood
    buttons->upgradeMythicCharacterButton = AddButton("upgradeMythicCharacterButton", root, {0.5f, 0.445f}, {340, 120}, "升级",
                                                      Color::FromHex("#35C46A"), buttons, &MythicUpgradeButtons::OnUpgradeClick);
    // Takes exactly the place and size of the upgrade button and lies over it, so only one of the
    // two can be shown at a time.
    buttons->endUpgradeMythicButton = AddButton("endUpgradeMythicButton", root, {0.5f, 0.445f}, {340, 120}, "完成",
                                                Color::FromHex("#FFB437"), buttons, &MythicUpgradeButtons::OnEndClick);
    buttons->cancelMythicUpgradeButton = AddButton("cancelMythicUpgradeButton", root, {0.85f, 0.445f}, {220, 100}, "撤销",
                                                   Color::FromHex("#4C8DF6"), buttons, &MythicUpgradeButtons::OnUndoClick);
    buttons->backMythicUpgradeButton = AddButton("backMythicUpgradeButton", root, {0.15f, 0.445f}, {220, 100}, "返回",
                                                 Color::FromHex("#7E8FB8"), buttons, &MythicUpgradeButtons::OnBackClick);
    // Comes last, when all four button fields have been set.
    buttons->HideAll();
    return parts;
}

}  // namespace MythicUpgradeScreen
