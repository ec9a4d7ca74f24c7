/*
 * Builds the battle level's screen canvas: the army choice panel, the battle display with its
 * plates and buttons, the ultimate bar, and an invisible blocker on top. BuildBattleSceneUI
 * creates them in that order, which is also their drawing order, and then links the two
 * controllers to each other and to the power labels they share. Cards, ultimate buttons and
 * nickname rows are not created here; their builder functions are stored in the controllers as
 * prefabs to be called for each entry.
 */
#include "scenes/BattleSceneUI.h"

#include <string>

#include "battle/BattleSceneUIController.h"
#include "battle/CharacterChoiceUIController.h"
#include "battle/CharacterUIPrefab.h"
#include "battle/CharactersUltaUIPrefab.h"
#include "battle/UltimateUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/DataHolder.h"
#include "foundation/ScreenColors.h"
#include "platform/SortingOrders.h"

namespace {

namespace w = engine::ui::UIBuilder;
namespace ui = engine::ui;
using engine::Color;
using ui::RectTransform;

const Color kFight = Color::FromHex("#FF8A1F");
const Color kBack = Color::FromHex("#5B8DEF");
const Color kRandom = Color::FromHex("#9B6CF0");
const Color kPlate{0.1f, 0.14f, 0.28f, 0.6f};

// A null sprite is accepted: the element pictures are created that way and wait for their sprite.
// The type is set to Simple so the sprite is drawn whole, whatever type Panel chose.
ui::Image* Icon(RectTransform* rect, std::shared_ptr<ui::Sprite> sprite, const Color& color = Color::white) {
    ui::Image* image = w::PassThrough(w::Panel(rect, color));
    image->sprite = std::move(sprite);
    image->type = ui::Image::Type::Simple;
    return image;
}

// The click handler is empty on purpose: only the look is made here, and the button is returned so
// that its owner can attach the action.
ui::Button* NamedButton(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 size, const std::string& label,
                        const Color& color) {
    RectTransform* rect = w::Placed(name, parent, anchor, size, {0.0f, 0.0f});
    ui::Button* button = w::MakeButton(rect, label, color, [] {});
    return button;
}

// A card of the choice grid: the rarity frame, the portrait, the element badge, the power line.
engine::GameObject* BuildCard(engine::Transform* parent) {
    // The size repeats the grid's cellSize in BuildChoicePanel; the inner pieces below are laid
    // out for these 300 by 360 units, so change both together.
    RectTransform* root = w::Rect("Card", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {300.0f, 360.0f});
    auto* card = root->gameObject()->AddComponent<CharacterUIPrefab>();
    card->rarityFrame = w::Panel(root, Color::white);
    card->button = root->gameObject()->AddComponent<ui::Button>();
    // A negative size on stretched anchors shrinks the piece: -24 leaves 12 units free on each
    // side, and the rarity frame behind shows there as a border.
    w::PassThrough(w::Panel(w::Rect("Inner", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {-24.0f, -24.0f}), Color(0.16f, 0.2f, 0.34f, 1.0f)));
    // Centred at 0.58 * 360, about 209 units up, the portrait starts near 81, clear of the power
    // line, which takes the lowest 0.2 * 360 = 72.
    RectTransform* portrait = w::Rect("Portrait", root, {0.5f, 0.58f}, {0.5f, 0.58f}, {256.0f, 256.0f});
    card->characterImage = w::PassThrough(portrait->gameObject()->AddComponent<ui::RawImage>());
    RectTransform* power = w::Rect("Power", root, {0.0f, 0.0f}, {1.0f, 0.2f}, {-20.0f, 0.0f});
    card->powerText = w::PassThrough(w::Label(power, "", w::TextSize::Small));
    card->powerText->alignment = ui::TextAnchor::MiddleCenter;
    RectTransform* badge = w::Placed("ElementBadge", root, {1.0f, 1.0f}, {84.0f, 84.0f}, {-40.0f, -40.0f});
    card->elementBackground = Icon(badge, ui::Sprites::Circle());
    card->elementImage = Icon(w::Rect("Element", badge, {0.0f, 0.0f}, {1.0f, 1.0f}, {-16.0f, -16.0f}), nullptr);
    // Created after the portrait and badge so that it darkens them; the lock follows and stays
    // bright above it. Both start hidden and are separate states: chosen for now, or locked.
    card->blockImage = w::PassThrough(w::Panel(w::FullRect("Chosen", root), Color(0.0f, 0.0f, 0.0f, 0.5f)));
    card->blockImage->gameObject()->SetActive(false);
    card->permanentBlock = Icon(w::Rect("Locked", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {110.0f, 110.0f}), ui::Sprites::Lock());
    card->permanentBlock->gameObject()->SetActive(false);
    return root->gameObject();
}

// A button of the ultimate bar: the unit's portrait under a grey veil that shrinks as it charges.
engine::GameObject* BuildUltimateButton(engine::Transform* parent) {
    RectTransform* root = w::Rect("UltimateButton", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {210.0f, 210.0f});
    auto* part = root->gameObject()->AddComponent<CharactersUltaUIPrefab>();
    // The positive size makes the glow reach 25 units past the button on each side. It is created
    // before the frame, so only that outer ring can be seen.
    RectTransform* glow = w::Rect("Glow", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {50.0f, 50.0f});
    part->lightImage = Icon(glow, ui::Sprites::Circle(), Color(1.0f, 0.85f, 0.3f, 0.0f));
    // Hidden twice, disabled and with alpha 0, so showing it takes both enabling the image and
    // raising its alpha.
    part->lightImage->SetEnabled(false);
    part->rarityFrame = w::Panel(w::FullRect("Frame", root), Color::white);
    part->clickButton = root->gameObject()->AddComponent<ui::Button>();
    RectTransform* portrait = w::Rect("Portrait", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {-24.0f, -24.0f});
    part->characterImage = w::PassThrough(portrait->gameObject()->AddComponent<ui::RawImage>());
    part->grayFill = w::PassThrough(w::Panel(w::Rect("Charge", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {-24.0f, -24.0f}),
                                             Color(0.1f, 0.1f, 0.14f, 0.65f), false));
    // Filled from the top, the veil keeps its upper part as the amount falls, so the portrait
    // clears from the bottom up. At an amount of 0.25 the top 46.5 of its 186 units are still
    // grey.
    part->grayFill->type = ui::Image::Type::Filled;
    part->grayFill->fillMethod = ui::Image::FillMethod::Vertical;
    part->grayFill->fillOrigin = ui::Image::Top;
    RectTransform* badge = w::Placed("ElementBadge", root, {1.0f, 0.0f}, {70.0f, 70.0f}, {-30.0f, 30.0f});
    part->elementBackground = Icon(badge, ui::Sprites::Circle());
    part->elementImage = Icon(w::Rect("Element", badge, {0.0f, 0.0f}, {1.0f, 1.0f}, {-12.0f, -12.0f}), nullptr);
    part->readyText = w::PassThrough(w::Label(w::Rect("Ready", root, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 60.0f}), "大招!", w::TextSize::Small,
                                              Color::FromHex("#FFE066")));
    // The text object stays active and is hidden by its alpha alone, so it can be faded in without
    // being switched on.
    part->readyText->color.a = 0.0f;
    part->readyText->alignment = ui::TextAnchor::MiddleCenter;
    part->blockImage = Icon(w::Rect("Lock", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {90.0f, 90.0f}), ui::Sprites::Lock())->gameObject();
    part->blockImage->SetActive(false);
    // Created last so that it covers the whole button, lock included. Veil and caption are
    // children of one object, and a single SetActive shows or hides both.
    RectTransform* skull = w::FullRect("Dead", root);
    w::PassThrough(w::Panel(skull, Color(0.08f, 0.08f, 0.1f, 0.75f)));
    w::PassThrough(w::Label(w::FullRect("Text", skull), "阵亡", w::TextSize::Body, Color(0.9f, 0.9f, 0.9f)))->alignment = ui::TextAnchor::MiddleCenter;
    part->deathSkull = skull->gameObject();
    part->deathSkull->SetActive(false);
    return root->gameObject();
}

// The height of 80 is the row's own: the column that holds the rows does not control heights, so
// changing it here changes the step from name to name.
engine::GameObject* BuildNicknameRow(engine::Transform* parent) {
    RectTransform* row = w::Rect("Nickname", parent, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 80.0f});
    w::PassThrough(w::Label(w::FullRect("Text", row), "", w::TextSize::Body))->alignment = ui::TextAnchor::MiddleCenter;
    return row->gameObject();
}

UltimateUI* BuildUltimateBar(engine::Transform* canvas) {
    RectTransform* bar = w::Rect("UltimateUI", canvas, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 300.0f});
    // With the pivot on the bottom edge, the position below is the gap under the bar: it covers 40
    // to 340 units above the screen's edge.
    bar->SetPivot({0.5f, 0.0f});
    bar->SetAnchoredPosition({0.0f, 40.0f});
    auto* ultimate = bar->gameObject()->AddComponent<UltimateUI>();
    ultimate->content = bar->gameObject()->AddComponent<ui::CanvasGroup>();
    // Wide enough for three buttons: 3 * 210 + 2 * 60 = 750 of 760. A fourth would stick out on
    // both sides, as the row neither shrinks nor clips.
    RectTransform* row = w::Rect("Buttons", bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {760.0f, 220.0f});
    auto* layout = row->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    layout->spacing = 60.0f;
    layout->childAlignment = ui::TextAnchor::MiddleCenter;
    // The layout only places the buttons. If it controlled or expanded them, they would lose their
    // 210 by 210 size.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    ultimate->ultaUIPartParrent = row;
    ultimate->partUIPrefab = BuildUltimateButton;
    // Stays hidden until the battle needs it; the fields above are filled first, so it is complete
    // when it is switched on.
    bar->gameObject()->SetActive(false);
    return ultimate;
}

CharacterChoiceUIController* BuildChoicePanel(engine::Transform* canvas, const BattleSceneUIKinds& kinds) {
    RectTransform* panel = w::Rect("CharacterChoice", canvas, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1040.0f});
    panel->SetPivot({0.5f, 0.0f});
    // A custom factory must add its controller to the panel's object and return it, because the
    // fields are filled right after without a null check.
    CharacterChoiceUIController* choice = kinds.choice ? kinds.choice(*panel->gameObject())
                                                       : panel->gameObject()->AddComponent<CharacterChoiceUIController>();
    choice->content = panel;
    w::Panel(panel, ScreenColors::Panel);
    RectTransform* title = w::Rect("Title", panel, {0.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, 120.0f});
    // The title is 120 high and centred 80 below the panel's top, so it takes the units from 20 to
    // 140.
    title->SetAnchoredPosition({0.0f, -80.0f});
    choice->selectFighterText = w::PassThrough(w::Label(title, "", w::TextSize::Body, ScreenColors::DarkText));
    choice->selectFighterText->outlineWidth = 0.0f;
    choice->selectFighterText->alignment = ui::TextAnchor::MiddleCenter;

    // the cards scroll when there are more than fit
    RectTransform* view = w::Rect("Cards", panel, {0.0f, 0.0f}, {1.0f, 1.0f}, {-60.0f, -200.0f});
    // The view is 1040 - 200 = 840 high. Moved down by 70, it leaves 170 units above, which clears
    // the title, and 30 below.
    view->SetAnchoredPosition({0.0f, -70.0f});
    view->gameObject()->AddComponent<ui::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ui::ScrollRect>();
    RectTransform* grid = w::Rect("Grid", view, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    // The pivot on the top edge makes the grid grow downwards as rows are added, so the first row
    // keeps its place.
    grid->SetPivot({0.5f, 1.0f});
    auto* layout = grid->gameObject()->AddComponent<ui::GridLayoutGroup>();
    layout->cellSize = {300.0f, 360.0f};
    layout->spacing = {30.0f, 30.0f};
    layout->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
    // Three columns need 3 * 300 + 2 * 30 = 960 units. Two rows take 750 of the view's 840, so a
    // seventh card starts a third row and the grid, then 1140 high, has to scroll.
    layout->constraintCount = 3;
    layout->childAlignment = ui::TextAnchor::UpperCenter;
    // Makes the grid as high as its rows. Its own height starts at 0, and without the fitter the
    // scroll view would have no content height to scroll through.
    grid->gameObject()->AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = grid;
    scroll->viewport = view;
    scroll->horizontal = false;
    choice->playerChoiceArmyParrent = grid;
    choice->characterPrefab = BuildCard;
    return choice;
}

BattleSceneUIController* BuildHud(engine::Transform* canvas, const BattleSceneUIKinds& kinds) {
    RectTransform* root = w::FullRect("BattleSceneUI", canvas);
    // Same contract as the choice factory: attach the controller to the given object and return
    // it, never null.
    BattleSceneUIController* hud = kinds.hud ? kinds.hud(*root->gameObject()) : root->gameObject()->AddComponent<BattleSceneUIController>();
    hud->backButton = NamedButton("backButton", root, {0.14f, 0.86f}, {220.0f, 110.0f}, "返回", kBack);
    hud->randomButton = NamedButton("randomButton", root, {0.26f, 0.575f}, {340.0f, 120.0f}, "随机", kRandom);
    hud->startBattleButton = NamedButton("startBattleButton", root, {0.72f, 0.575f}, {420.0f, 130.0f}, "开战!", kFight);

    RectTransform* player = w::Rect("PlayerPlate", root, {0.05f, 0.76f}, {0.45f, 0.81f});
    w::PassThrough(w::Panel(player, kPlate));
    // The caption takes the left 62 percent of the plate and the power the rest; the enemy plate
    // is divided the same way, so the two sides match.
    hud->playerNicknameText = w::PassThrough(w::Label(w::Rect("Caption", player, {0.0f, 0.0f}, {0.62f, 1.0f}), "", w::TextSize::Small));
    hud->playerPowerText = w::PassThrough(w::Label(w::Rect("Power", player, {0.62f, 0.0f}, {1.0f, 1.0f}), "", w::TextSize::Small, Color::FromHex("#FFE066")));
    RectTransform* enemy = w::Rect("EnemyPlate", root, {0.55f, 0.76f}, {0.95f, 0.81f});
    w::PassThrough(w::Panel(enemy, kPlate));
    RectTransform* search = w::Rect("Search", enemy, {0.0f, 0.0f}, {0.62f, 1.0f});
    // Clips the column of names to this window, so of a long list only the part lying over the
    // plate can be seen.
    search->gameObject()->AddComponent<ui::RectMask2D>();
    RectTransform* column = w::Rect("Nicknames", search, {0.0f, 1.0f}, {1.0f, 1.0f});
    // Hung from its top edge, so added rows extend downwards and moving the column up brings later
    // names into the window.
    column->SetPivot({0.5f, 1.0f});
    auto* rows = column->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
    rows->childControlHeight = false;
    rows->childForceExpandHeight = false;
    hud->nicknamePrefabParrent = column;
    hud->nicknamePrefab = BuildNicknameRow;
    hud->enemyPowerText = w::PassThrough(w::Label(w::Rect("Power", enemy, {0.62f, 0.0f}, {1.0f, 1.0f}), "", w::TextSize::Small, Color::FromHex("#FF7A7A")));
    // Without a data holder the list stays at its default, and the rest of the display is still
    // built.
    if (const DataHolder* holder = DataHolder::Instance()) hud->nicknameList = holder->nickNamesAsset;
    // Only the back and random buttons start hidden; the start button is left active.
    for (ui::Button* button : {hud->backButton.Get(), hud->randomButton.Get()}) button->gameObject()->SetActive(false);
    return hud;
}

}  // namespace

// Returns both controllers so that a special level can go on filling them. The links below need
// both to exist, so they come after the two builders.
BattleSceneUI BuildBattleSceneUI(const BattleSceneUIKinds& kinds) {
    engine::GameObject* canvas = w::ScreenCanvas("BattleCanvas", platform::SortingOrders::LevelScreens);
    BattleSceneUI built;
    built.choice = BuildChoicePanel(canvas->transform(), kinds);
    built.hud = BuildHud(canvas->transform(), kinds);
    // Stored in the display, from where the battle controller is given it, so this must be done
    // before the level is wired.
    built.hud->ultimateUI = BuildUltimateBar(canvas->transform());
    built.hud->characterChoiceUIController = built.choice;
    built.choice->hud = built.hud;
    // The labels stand on the display's plates, but the choice controller gets the same objects.
    // Both write to one text, and the last to write wins.
    built.choice->playerPowerText = built.hud->playerPowerText;
    built.choice->enemyPowerText = built.hud->enemyPowerText;
    // over everything: no taps between the fight button and the panel's slide
    RectTransform* blocker = w::FullRect("Blocker", canvas->transform());
    // Fully transparent, yet not wrapped in PassThrough like the decorative panels, so it catches
    // taps while it is active. It starts inactive, or no button would react.
    w::Panel(blocker, Color(0.0f, 0.0f, 0.0f, 0.0f), false);
    blocker->gameObject()->SetActive(false);
    built.choice->blockUIPanel = blocker->gameObject();
    return built;
}
