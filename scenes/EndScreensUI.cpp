/*
 * Builds the interface that follows a battle: the win and lose screens, the league board, the
 * new-league pop-up and the items offer. Both end screens come from one template and share a
 * single board and a single pop-up. Things that are needed in varying numbers, such as stars,
 * portraits and board rows, are passed on as builder functions and created later by the
 * controllers. Each builder wires its controller's fields before returning it, and BuildEndScreens
 * then links the controllers to each other and to the menu. The order of the calls there also
 * decides which screen paints over which.
 */
#include "scenes/EndScreensUI.h"

#include <string>

#include "characters/NameAndFlagGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "foundation/MenuUI.h"
#include "foundation/ScreenColors.h"
#include "progression/ItemsOffer.h"
#include "progression/LeagueStarPrefab.h"
#include "progression/LeagueUIController.h"
#include "progression/LoseUI.h"
#include "progression/NewLocationUIController.h"
#include "progression/OfferController.h"
#include "progression/RewardGenerator.h"
#include "progression/WinUI.h"
#include "progression/WinUICharacterUIPrefab.h"
#include "progression/WinUIRewardItemPrefab.h"

namespace {

namespace w = engine::ui::UIBuilder;
namespace ui = engine::ui;
using engine::Color;
using ui::RectTransform;

const Color kGreen = Color::FromHex("#3CC46A");
const Color kOrange = Color::FromHex("#FF8A1F");
const Color kGold = Color::FromHex("#FFB020");
const Color kRival = Color::FromHex("#FF8E8E");
const Color kPlayer = Color::FromHex("#7BE08C");

// The sprite may be null when the picture is chosen later, as for the element badge. Simple
// drawing replaces whatever type the panel helper set, so the sprite is drawn whole, and touches
// go through to what lies behind.
ui::Image* Icon(RectTransform* rect, std::shared_ptr<ui::Sprite> sprite, const Color& color = Color::white) {
    ui::Image* image = w::PassThrough(w::Panel(rect, color));
    image->sprite = std::move(sprite);
    image->type = ui::Image::Type::Simple;
    return image;
}

ui::Text* Caption(RectTransform* rect, const std::string& text, w::TextSize size, const Color& color = Color::white) {
    ui::Text* label = w::PassThrough(w::Label(rect, text, size, color));
    label->alignment = ui::TextAnchor::MiddleCenter;
    return label;
}

// The button starts hidden and its handler is empty, so the screen that owns it has to activate it
// and give it something to do. The object name is separate from the caption because scripts find
// buttons by name.
ui::Button* NamedButton(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 size, const std::string& text,
                        const Color& color) {
    ui::Button* button = w::MakeButton(w::Placed(name, parent, anchor, size, {0.0f, 0.0f}), text, color, [] {});
    button->gameObject()->SetActive(false);
    return button;
}

// a row of stars, filled per league
RectTransform* StarRow(const std::string& name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 size) {
    RectTransform* row = w::Placed(name, parent, anchor, size, {0.0f, 0.0f});
    auto* layout = row->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    layout->childAlignment = ui::TextAnchor::MiddleCenter;
    layout->spacing = 6.0f;
    // The layout only positions the stars and leaves their own size of 48 alone. With a spacing of
    // 6, five stars take 5 x 48 + 4 x 6 = 264 and fit the 300 wide row of a league header, while
    // six take 318 and would stick out.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    return row;
}

engine::GameObject* BuildStar(engine::Transform* parent) {
    RectTransform* rect = w::Rect("Star", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {48.0f, 48.0f});
    rect->gameObject()->AddComponent<LeagueStarPrefab>()->star = Icon(rect, ui::Sprites::Star());
    return rect->gameObject();
}

// A portrait of a fighter of the info stage.
engine::GameObject* BuildPortrait(engine::Transform* parent) {
    RectTransform* root = w::Rect("Fighter", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {220.0f, 220.0f});
    auto* card = root->gameObject()->AddComponent<WinUICharacterUIPrefab>();
    card->rarityFrame = w::PassThrough(w::Panel(root, Color::white));
    // The picture is 10 smaller than the card on each side, so the 220 card shows its rarity frame
    // as a border around a 200 portrait.
    RectTransform* picture = w::Rect("Portrait", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {-20.0f, -20.0f});
    card->characterImage = w::PassThrough(picture->gameObject()->AddComponent<ui::RawImage>());
    RectTransform* badge = w::Placed("ElementBadge", root, {1.0f, 0.0f}, {70.0f, 70.0f}, {-28.0f, 28.0f});
    card->elementBackground = Icon(badge, ui::Sprites::Circle());
    card->elementImage = Icon(w::Rect("Element", badge, {0.0f, 0.0f}, {1.0f, 1.0f}, {-12.0f, -12.0f}), nullptr);
    // Created last, so the dark veil covers the portrait and the badge as well. It is active as
    // built, and the card keeps it in deathSkull so that it can be switched per fighter.
    RectTransform* skull = w::FullRect("Dead", root);
    w::PassThrough(w::Panel(skull, Color(0.08f, 0.08f, 0.1f, 0.7f)));
    Caption(w::FullRect("Text", skull), "阵亡", w::TextSize::Body, Color(0.9f, 0.9f, 0.9f));
    card->deathSkull = skull->gameObject();
    return root->gameObject();
}

// The 3D reward stage: a camera looking at the turning item.
engine::GameObject* BuildRewardStage(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("RewardStage", parent);
    auto* stage = root->AddComponent<WinUIRewardItemPrefab>();
    engine::GameObject* lens = engine::GameObject::Create("Camera", root->transform());
    auto* camera = lens->AddComponent<engine::Camera>();
    camera->fieldOfView = 32.0f;
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    // Clearing to zero alpha leaves everything around the item transparent, so the panel behind
    // shows through wherever the camera's picture is drawn.
    camera->backgroundColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    camera->farClipPlane = 20.0f;
    stage->camera = camera;
    engine::GameObject* turntable = engine::GameObject::Create("Model", root->transform());
    // The item stands 2.6 in front of the camera, well inside the far plane of 20. A vertical
    // angle of 32 degrees shows about 1.49 units of height at that distance, or 0.75 below the
    // centre, so a base at -0.45 stays in view.
    turntable->transform()->SetLocalPosition({0.0f, -0.45f, 2.6f});
    stage->modelParrent = turntable->transform();
    return root;
}

// One row of the league board.
engine::GameObject* BuildBoardRow(engine::Transform* parent) {
    RectTransform* root = w::Rect("Row", parent, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 110.0f});
    auto* row = root->gameObject()->AddComponent<LeagueUIPart>();
    // The outline is made before the plate and is larger, so only its rim shows. In a row 110 high
    // the outline is 118 and the plate 100, which leaves 9 visible above and below, and 6 at each
    // side.
    RectTransform* outline = w::Rect("PlayerOutline", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {12.0f, 8.0f});
    w::PassThrough(w::Panel(outline, Color::FromHex("#FFE066")));
    row->playerOutline = outline->gameObject();
    row->placeBG = w::PassThrough(w::Panel(w::Rect("Back", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -10.0f}), kRival));
    row->placeBGColors = {{LeagueUIPart::PlaceBGType::Red, kRival}, {LeagueUIPart::PlaceBGType::Green, kPlayer},
                          {LeagueUIPart::PlaceBGType::Yellow, Color::FromHex("#FFD36B")}};
    row->placeText = Caption(w::Rect("Place", root, {0.0f, 0.0f}, {0.16f, 1.0f}), "", w::TextSize::Body);
    // The nickname uses the plain label and not Caption, so it keeps the label's own alignment
    // while the place and the points are centred in their columns.
    row->nickNameText = w::PassThrough(w::Label(w::Rect("Nickname", root, {0.17f, 0.0f}, {0.72f, 1.0f}), "", w::TextSize::Body));
    row->leaguePointText = Caption(w::Rect("Points", root, {0.72f, 0.0f}, {0.98f, 1.0f}), "", w::TextSize::Body, Color::FromHex("#FFF3B0"));
    return root->gameObject();
}

// Used for two roots, the 200 high header inside the list and the next-league card above it. The
// parts are anchored to fractions of the root, so they also suit the card, which is 13% of the
// 1500 plate, or 195 high. The component has to be on the object before this call, as only its
// fields are filled.
void FillHeader(LeagueUIPartLocation& header, RectTransform* root) {
    header.leagueBG = w::PassThrough(w::Panel(w::Rect("Back", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -16.0f}), Color::white));
    header.leagueMedal = Icon(w::Placed("Medal", root, {0.0f, 0.5f}, {150.0f, 150.0f}, {100.0f, 0.0f}), ui::Sprites::Medal());
    header.leagueNameText = Caption(w::Rect("Name", root, {0.2f, 0.45f}, {0.78f, 1.0f}), "", w::TextSize::Body);
    header.itemsRewardParrent = StarRow("Stars", root, {0.49f, 0.25f}, {300.0f, 56.0f});
    header.itemsRewardPrefab = BuildStar;
    RectTransform* frame = w::Placed("ItemFrame", root, {1.0f, 0.5f}, {160.0f, 160.0f}, {-100.0f, 0.0f});
    header.rarityItemBG = w::PassThrough(w::Panel(frame, Color::FromHex("#FFA726")));
    RectTransform* picture = w::Rect("Item", frame, {0.0f, 0.0f}, {1.0f, 1.0f}, {-16.0f, -16.0f});
    header.rewardImage = w::PassThrough(picture->gameObject()->AddComponent<ui::RawImage>());
}

engine::GameObject* BuildBoardHeader(engine::Transform* parent) {
    RectTransform* root = w::Rect("LeagueHeader", parent, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 200.0f});
    FillHeader(*root->gameObject()->AddComponent<LeagueUIPartLocation>(), root);
    return root->gameObject();
}

LeagueUIController* BuildBoard(engine::Transform* canvas) {
    RectTransform* root = w::FullRect("LeagueBoard", canvas);
    auto* board = root->gameObject()->AddComponent<LeagueUIController>();
    board->content = root->gameObject()->AddComponent<ui::CanvasGroup>();
    board->content->alpha = 0.0f;
    // The board stays an active object and is hidden by its group alone. With raycasts left on,
    // the invisible board would cover the whole screen and swallow the touches meant for the
    // screens beneath it.
    board->content->interactable = board->content->blocksRaycasts = false;
    RectTransform* plate = w::Rect("Plate", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {1000.0f, 1500.0f});
    w::Panel(plate, Color(0.16f, 0.2f, 0.34f, 0.96f));
    Caption(w::Rect("Title", plate, {0.0f, 0.93f}, {1.0f, 1.0f}), "排行榜", w::TextSize::Title, kGold);

    RectTransform* next = w::Rect("NextLeague", plate, {0.0f, 0.79f}, {1.0f, 0.92f}, {-40.0f, 0.0f});
    auto* nextLeague = next->gameObject()->AddComponent<NextLeagueUI>();
    // The next-league card is a header component on the same object as NextLeagueUI, so the two
    // move and hide together. It has to be added before FillHeader reads it.
    nextLeague->card = next->gameObject()->AddComponent<LeagueUIPartLocation>();
    FillHeader(*nextLeague->card.Get(), next);
    board->nextLeagueUI = nextLeague;

    RectTransform* view = w::Rect("Rows", plate, {0.0f, 0.12f}, {1.0f, 0.78f}, {-40.0f, 0.0f});
    // The mask clips the rows to the view. Without it, rows scrolled past the edge would be drawn
    // over the title and the button.
    view->gameObject()->AddComponent<ui::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ui::ScrollRect>();
    RectTransform* rows = w::Rect("Content", view, {0.0f, 1.0f}, {1.0f, 1.0f});
    // With the pivot and anchors at the top, the content grows downwards as rows are added and the
    // first row keeps its place.
    rows->SetPivot({0.5f, 1.0f});
    auto* layout = rows->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
    layout->spacing = 8.0f;
    // Rows keep their own heights, 110 for a player and 200 for a league header, and the fitter
    // below makes the content as tall as their sum plus spacing. The view is 66% of 1500, or 990:
    // eight player rows take 8 x 110 + 7 x 8 = 936 and fit, and a ninth makes 1054 and has to be
    // scrolled to.
    layout->childControlHeight = false;
    layout->childForceExpandHeight = false;
    rows->gameObject()->AddComponent<ui::ContentSizeFitter>()->verticalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = rows;
    scroll->viewport = view;
    scroll->horizontal = false;
    board->partParrent = rows;
    board->workScroll = scroll;
    board->leagueUIPartPrefab = BuildBoardRow;
    board->leagueUIPartLocationPrefab = BuildBoardHeader;
    // The light is made after the rows and before the button, so it brightens the list but not the
    // button. It lets touches through, so scrolling still works while it shows.
    RectTransform* shine = w::Rect("Light", plate, {0.0f, 0.0f}, {1.0f, 1.0f});
    w::PassThrough(w::Panel(shine, Color(1.0f, 1.0f, 1.0f, 0.15f)));
    shine->gameObject()->SetActive(false);
    board->light = shine->gameObject();
    board->contonueButton = NamedButton("contonueButton", plate, {0.5f, 0.06f}, {420.0f, 130.0f}, "继续", kGreen);
    return board;
}

NewLocationUIController* BuildNewLeaguePopUp(engine::Transform* canvas) {
    RectTransform* root = w::FullRect("NewLocationUI", canvas);
    auto* popUp = root->gameObject()->AddComponent<NewLocationUIController>();
    popUp->content = root->gameObject()->AddComponent<ui::CanvasGroup>();
    popUp->content->alpha = 0.0f;
    // The pop-up is hidden twice, by this group and by the inactive root set at the end. To be
    // seen it must be activated and have its alpha raised, and its button answers only once
    // interactable and blocksRaycasts are on again.
    popUp->content->interactable = popUp->content->blocksRaycasts = false;
    w::Panel(root, ScreenColors::Backdrop, false);
    RectTransform* plate = w::Rect("Plate", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {900.0f, 1100.0f});
    w::Panel(plate, ScreenColors::Panel);
    Caption(w::Rect("Title", plate, {0.0f, 0.86f}, {1.0f, 0.98f}), "新联赛!", w::TextSize::Title, kOrange);
    popUp->leagueMedal = Icon(w::Placed("Medal", plate, {0.5f, 0.72f}, {220.0f, 220.0f}, {0.0f, 0.0f}), ui::Sprites::Medal());
    popUp->leagueName = Caption(w::Rect("LeagueName", plate, {0.0f, 0.56f}, {1.0f, 0.64f}), "", w::TextSize::Title, ScreenColors::DarkText);
    // The outline suits pale text on dark or coloured ground. It is removed here and on the item's
    // name, where dark text stands on the light panel.
    popUp->leagueName->outlineWidth = 0.0f;
    popUp->itemsRewardParrent = StarRow("Stars", plate, {0.5f, 0.52f}, {360.0f, 60.0f});
    popUp->itemsRewardPrefab = BuildStar;
    RectTransform* frame = w::Placed("ItemFrame", plate, {0.5f, 0.33f}, {300.0f, 300.0f}, {0.0f, 0.0f});
    w::PassThrough(w::Panel(frame, Color::FromHex("#FFA726")));
    popUp->itemParrent = frame;
    popUp->itemImage = w::PassThrough(w::Rect("Item", frame, {0.0f, 0.0f}, {1.0f, 1.0f}, {-20.0f, -20.0f})->gameObject()->AddComponent<ui::RawImage>());
    popUp->itemName = Caption(w::Rect("ItemName", plate, {0.0f, 0.16f}, {1.0f, 0.22f}), "", w::TextSize::Body, ScreenColors::DarkText);
    popUp->itemName->outlineWidth = 0.0f;
    popUp->continueButton = NamedButton("newLeagueContinueButton", plate, {0.5f, 0.08f}, {420.0f, 130.0f}, "继续", kGreen);
    root->gameObject()->SetActive(false);
    return popUp;
}

ItemsOffer* BuildOffer(engine::Transform* canvas) {
    RectTransform* root = w::FullRect("ItemsOffer", canvas);
    auto* offer = root->gameObject()->AddComponent<ItemsOffer>();
    offer->bgImage = root->gameObject()->AddComponent<ui::CanvasGroup>();
    offer->bgImage->alpha = 0.0f;
    offer->bgImage->blocksRaycasts = false;
    w::Panel(root, ScreenColors::Backdrop, false);
    // above the native advertisement the offer opens at the bottom of the screen
    RectTransform* panel = w::Rect("Content", root, {0.5f, 0.6f}, {0.5f, 0.6f}, {960.0f, 1100.0f});
    // The panel has a group of its own inside the backdrop's, so the two can fade apart. Their
    // alphas multiply: with the backdrop at 0.5 and the panel at 1, the panel is still drawn at
    // 0.5, and it stays invisible while the backdrop is at 0.
    offer->content = panel->gameObject()->AddComponent<ui::CanvasGroup>();
    offer->content->alpha = 0.0f;
    w::Panel(panel, ScreenColors::Panel);
    // Two bars cross at one point, the first turned by -30 degrees and the second by 30. They are
    // made before the texts and cards and so paint beneath them, and at 1100 long they reach past
    // the 960 panel.
    for (int i = 0; i < 2; ++i) {
        RectTransform* ray = w::Placed("Ray" + std::to_string(i), panel, {0.5f, 0.6f}, {1100.0f, 90.0f}, {0.0f, 0.0f});
        ray->SetLocalEulerAngles({0.0f, 0.0f, i ? 30.0f : -30.0f});
        w::PassThrough(w::Panel(ray, Color(1.0f, 0.85f, 0.4f, 0.35f)));
        offer->rays.emplace_back(ray);
    }
    offer->getNowText = Caption(w::Rect("Title", panel, {0.0f, 0.88f}, {1.0f, 0.98f}), "", w::TextSize::Title, kOrange);
    offer->boosterPackText = Caption(w::Rect("Pack", panel, {0.0f, 0.8f}, {1.0f, 0.87f}), "", w::TextSize::Body, ScreenColors::DarkText);
    offer->boosterPackText->outlineWidth = 0.0f;
    offer->recieveText = Caption(w::Rect("Receive", panel, {0.0f, 0.26f}, {1.0f, 0.32f}), "看广告获得全部道具", w::TextSize::Small,
                                 ScreenColors::DarkText);
    offer->recieveText->outlineWidth = 0.0f;
    // The card centres are at 0.2, 0.5 and 0.8 of the 960 panel, that is 192, 480 and 768, which
    // leaves 28 between cards 260 wide. The three lists are filled in step, so one index gives the
    // picture, the name and the card of the same item. Keep them the same length.
    for (int i = 0; i < 3; ++i) {
        RectTransform* card = w::Placed("OfferCard" + std::to_string(i), panel, {0.2f + 0.3f * i, 0.56f}, {260.0f, 340.0f}, {0.0f, 0.0f});
        w::PassThrough(w::Panel(card, Color::FromHex("#8FC7FF")));
        RectTransform* picture = w::Rect("Item", card, {0.5f, 0.6f}, {0.5f, 0.6f}, {220.0f, 220.0f});
        offer->itemsImages.emplace_back(w::PassThrough(picture->gameObject()->AddComponent<ui::RawImage>()));
        offer->itemsNames.emplace_back(Caption(w::Rect("Name", card, {0.0f, 0.0f}, {1.0f, 0.22f}), "", w::TextSize::Small));
        offer->itemsCard.emplace_back(card);
    }
    // Unlike the buttons made by NamedButton, this one and the close button start active, so they
    // appear together with the panel's group.
    offer->getButton = w::MakeButton(w::Placed("getButton", panel, {0.5f, 0.16f}, {520.0f, 150.0f}, {0.0f, 0.0f}), "免费领取 广告", kGreen, [] {});
    offer->closeButton = w::MakeButton(w::Placed("closeButton", panel, {0.93f, 0.96f}, {110.0f, 110.0f}, {0.0f, 0.0f}), "X",
                                       ScreenColors::Close, [] {});
    return offer;
}

// Works for any screen type that has the fields set below. The component sits on the root, which
// stays active, and the parts that are seen sit under a content child that is switched off at the
// end.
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

    // the info stage
    RectTransform* info = w::Rect("FirstPart", content, {0.5f, 0.5f}, {0.5f, 0.5f}, {960.0f, 1300.0f});
    screen->firstPart = info->gameObject()->AddComponent<ui::CanvasGroup>();
    w::Panel(info, ScreenColors::Panel);
    Caption(w::Rect("Title", info, {0.0f, 0.86f}, {1.0f, 0.98f}), title, w::TextSize::Title, titleColor);
    // Each tuple carries the address of the screen's field, so one loop body builds both rows and
    // stores each where it belongs. The centres at 0.7 and 0.38 put the VS caption, at 0.54,
    // exactly halfway between them.
    for (const auto& [rowName, y, target] : {std::tuple{"PlayerArmy", 0.7f, &screen->playerArmyParrent},
                                             std::tuple{"EnemyArmy", 0.38f, &screen->enemyArmyParrent}}) {
        RectTransform* row = w::Placed(rowName, info, {0.5f, y}, {900.0f, 240.0f}, {0.0f, 0.0f});
        auto* layout = row->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
        // Portraits are 220 wide and the empty first child adds one more gap, so each portrait
        // takes 250 in all. Three need 750 of the 900 wide row, and four would need 1000 and stick
        // out at the sides.
        layout->spacing = 30.0f;
        layout->childAlignment = ui::TextAnchor::MiddleCenter;
        layout->childControlWidth = layout->childControlHeight = false;
        layout->childForceExpandWidth = layout->childForceExpandHeight = false;
        w::Rect("Keep", row, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f});  // the fixed first child that stays
        *target = row;
    }
    screen->charaterUiPrefab = BuildPortrait;
    RectTransform* vs = w::Placed("VS", info, {0.5f, 0.54f}, {260.0f, 130.0f}, {0.0f, 0.0f});
    Caption(vs, "VS", w::TextSize::Title, kGold);
    screen->vsSprite = vs;
    screen->leaguePointsText = Caption(w::Rect("LeaguePoints", info, {0.0f, 0.16f}, {1.0f, 0.26f}), "", w::TextSize::Title,
                                       Color::FromHex("#FFD24A"));
    // The object name comes from the caller while the field stays the same, so scripts see a
    // different name on each end screen although the code treats the button alike.
    screen->nextPartButton = NamedButton(nextName, info, {0.5f, 0.08f}, {440.0f, 140.0f}, "下一步", kOrange);

    // the reward stage
    // above the native advertisement, which the reward stage opens at the bottom of the screen
    RectTransform* reward = w::Rect("SecondPart", content, {0.5f, 0.6f}, {0.5f, 0.6f}, {960.0f, 1100.0f});
    // This stage lies over the info stage in the same content and paints above it. Each has its
    // own group, so one can fade out while the other fades in.
    screen->secondPart = reward->gameObject()->AddComponent<ui::CanvasGroup>();
    w::Panel(reward, ScreenColors::Panel);
    Caption(w::Rect("Title", reward, {0.0f, 0.86f}, {1.0f, 0.98f}), "奖励", w::TextSize::Title, kOrange);
    RectTransform* stage = w::Placed("Reward", reward, {0.5f, 0.52f}, {640.0f, 640.0f}, {0.0f, 0.0f});
    // A RawImage draws a texture and not a sprite, which is what allows a camera's picture to be
    // shown here.
    screen->rewardImage = w::PassThrough(stage->gameObject()->AddComponent<ui::RawImage>());
    screen->rewardItemsCountText = Caption(w::Rect("Count", reward, {0.55f, 0.2f}, {0.95f, 0.3f}), "", w::TextSize::Title);
    screen->newItemText = Caption(w::Rect("NewItem", reward, {0.05f, 0.74f}, {0.45f, 0.84f}), "新!", w::TextSize::Title, Color::FromHex("#FF4F8B"));
    screen->newItemText->gameObject()->SetActive(false);
    screen->winUIRewardItemPrefab = BuildRewardStage;
    screen->continueButton = NamedButton("continueButton", reward, {0.5f, 0.08f}, {440.0f, 140.0f}, "继续", kGreen);
    // Switched off only after everything under it has been built and wired. The root keeps
    // running, so the screen component can turn the content on again.
    content->gameObject()->SetActive(false);
    return screen;
}

}  // namespace

void BuildEndScreens(MenuUI& menu, engine::Transform* canvas) {
    // These two components draw nothing, so they live on an object of their own outside the
    // canvas.
    auto* services = engine::GameObject::Create("BattleResults");
    services->AddComponent<RewardGenerator>();
    services->AddComponent<NameAndFlagGenerator>();

    auto* win = BuildScreen<Harlix::UI::WinUI>("WinUI", canvas, "胜利!", Color::FromHex("#FF9F1C"), "nextPartButton");
    auto* lose = BuildScreen<Harlix::UI::LoseUI>("LoseUI", canvas, "失败", Color::FromHex("#5B6B8C"), "restartButton");
    // It has the same place and size as the continue button in the same panel. Both start hidden,
    // and only one should be shown at a time, since this later one would cover the other.
    win->claimButton = NamedButton("claimButton", win->secondPart->transform(), {0.5f, 0.08f}, {440.0f, 140.0f}, "领取", kOrange);
    // Drops only the reference. The label itself remains in the lose screen, where BuildScreen has
    // already hidden it, so code that goes through this field has nothing to show.
    lose->newItemText.reset();
    // Built after both end screens so that it paints over them, with the pop-up over the board and
    // the offer, made further down, over all of these.
    LeagueUIController* board = BuildBoard(canvas);
    NewLocationUIController* popUp = BuildNewLeaguePopUp(canvas);
    // The casts give the list one element type, which it needs because the two pointers differ.
    // Both screens get the same board and pop-up, so a change made through one screen is there for
    // the other.
    for (Harlix::UI::BattleEndScreenUI* screen : {static_cast<Harlix::UI::BattleEndScreenUI*>(win), static_cast<Harlix::UI::BattleEndScreenUI*>(lose)}) {
        screen->leagueUIController = board;
        screen->newLocationUIController = popUp;
    }
    menu.winUI = win;
    menu.loseUI = lose;

    ItemsOffer* offer = BuildOffer(canvas);
    auto* offers = engine::GameObject::Create("OfferController")->AddComponent<OfferController>();
    // The offer is registered together with its type, so the controller can tell entries apart. A
    // further kind of offer needs its own entry here.
    offers->offers.push_back({OfferController::OfferType::ItemsOffer, offer});
}
