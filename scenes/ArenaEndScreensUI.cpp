/*
 * Builds the arena's win and lose screens from one template, so that they differ only in component
 * type, object names, title and title colour. Each has a full-size root carrying the screen
 * component and a content child that is switched off once built. Buttons get empty handlers here
 * and are handed to the screen through its fields, along with the two army rows and the function
 * that builds a portrait.
 */
#include "scenes/ArenaEndScreensUI.h"

#include <string>

#include "arena/ArenaResultUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/MenuUI.h"
#include "foundation/ScreenColors.h"

namespace {

namespace w = engine::ui::UIBuilder;
namespace ui = engine::ui;
using engine::Color;
using ui::RectTransform;

// One fighter of a result row: the rarity frame around the portrait.
engine::GameObject* BuildPortrait(engine::Transform* parent) {
    // Only the root object is returned and no component records the parts, so code filling a
    // portrait has to look up the frame image on the root and the raw image in its child
    // "Picture".
    RectTransform* root = w::Rect("Portrait", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {150.0f, 150.0f});
    w::PassThrough(w::Panel(root, Color::white));
    RectTransform* picture = w::Rect("Picture", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {-14.0f, -14.0f});
    w::PassThrough(picture->gameObject()->AddComponent<ui::RawImage>());
    return root->gameObject();
}

// Both anchors share one y, so the row is 170 units high around that fraction of its parent. The
// layout positions children without resizing them: on the 900-unit plate a row is 810 wide, which
// holds four portraits of 150 (672 with gaps) but not five (846).
RectTransform* Row(const std::string& name, RectTransform* parent, float y) {
    RectTransform* row = w::Rect(name, parent, {0.05f, y}, {0.95f, y}, {0.0f, 170.0f});
    auto* layout = row->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    layout->spacing = 24.0f;
    layout->childAlignment = ui::TextAnchor::MiddleCenter;
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    return row;
}

// Screen is resolved at compile time, so both screen classes must offer every field assigned here.
template <class Screen>
Screen* BuildScreen(const std::string& name, engine::Transform* canvas, const std::string& title, const Color& titleColor,
                    const std::string& nextName) {
    RectTransform* root = w::FullRect(name, canvas);
    root->gameObject()->AddComponent<ui::CanvasGroup>();
    auto* screen = root->gameObject()->AddComponent<Screen>();
    screen->hideOnInit = true;
    RectTransform* content = w::FullRect("Content", root);
    screen->content = content->gameObject();
    w::Panel(content, ScreenColors::Backdrop, false);
    RectTransform* plate = w::Rect("FirstPart", content, {0.5f, 0.55f}, {0.5f, 0.55f}, {900.0f, 980.0f});
    // A second group besides the root's, so the first part can be faded without the rest of the
    // screen.
    screen->firstPart = plate->gameObject()->AddComponent<ui::CanvasGroup>();
    w::Panel(plate, ScreenColors::Panel);
    w::Label(w::Rect("Title", plate, {0.0f, 0.82f}, {1.0f, 0.98f}), title, w::TextSize::Title, titleColor)->alignment =
        ui::TextAnchor::MiddleCenter;
    screen->playerArmyParrent = Row("PlayerArmy", plate, 0.68f);
    // On the 980-unit plate the centres at 0.68, 0.52 and 0.36 lie about 157 units apart. Half a
    // row and half this label need 145, so only some 12 units remain between them.
    RectTransform* vs = w::Rect("VS", plate, {0.5f, 0.52f}, {0.5f, 0.52f}, {200.0f, 120.0f});
    w::Label(vs, "VS", w::TextSize::Title, Color::FromHex("#FFB020"))->alignment = ui::TextAnchor::MiddleCenter;
    screen->vsSprite = vs;
    screen->enemyArmyParrent = Row("EnemyArmy", plate, 0.36f);
    RectTransform* points = w::Rect("ArenaPoints", plate, {0.0f, 0.19f}, {1.0f, 0.27f});
    screen->arenaPointsText = w::PassThrough(w::Label(points, "+0", w::TextSize::Title, Color::FromHex("#3CA0FF")));
    screen->arenaPointsText->alignment = ui::TextAnchor::MiddleCenter;
    screen->charaterUiPrefab = BuildPortrait;
    // The object is named "nextPartButton" on the win screen and "restartButton" on the lose
    // screen, yet both are reached through the same field.
    screen->nextPartButton = w::MakeButton(w::Rect(nextName, plate, {0.72f, 0.08f}, {0.72f, 0.08f}, {360.0f, 130.0f}), "下一步",
                                           Color::FromHex("#FF8A1F"), [] {});
    screen->continueButtonInfoPart = w::MakeButton(w::Rect("continueButtonInfoPart", plate, {0.28f, 0.08f}, {0.28f, 0.08f}, {360.0f, 130.0f}),
                                                   "继续", Color::FromHex("#3CC46A"), [] {});
    // Switches off the content and not the root, so the screen component stays active and can
    // bring the content back.
    content->gameObject()->SetActive(false);
    return screen;
}

}  // namespace

void BuildArenaEndScreens(MenuUI& menu, engine::Transform* canvas) {
    menu.arenaWinUI = BuildScreen<Harlix::UI::ArenaWinUI>("ArenaWinUI", canvas, "竞技场胜利!", Color::FromHex("#FF9F1C"), "nextPartButton");
    menu.arenaLoseUI = BuildScreen<Harlix::UI::ArenaLoseUI>("ArenaLoseUI", canvas, "竞技场失败", Color::FromHex("#5B6B8C"), "restartButton");
}
