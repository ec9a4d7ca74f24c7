/*
 * Builds two vertical track screens, the passive boosts and the arena reward ladder, from one
 * template. BuildTrackScreen makes the shared frame of header, scroll view and continue button,
 * and stores the widgets and layout numbers in the screen's component. It creates no cards or
 * blocks itself: it hands over MakeCard and MakeBlock as factories for the component to use.
 * AddItemPart then lays an extra overlay over the ladder alone. Both screens come back active but
 * transparent and closed to touches, with their changing texts left empty.
 */
#include "scenes/PassiveScreenUI.h"

#include <string>

#include "arena/ArenaRewardUI.h"
#include "arena/MiddleSquare.h"
#include "arena/PassiveCell.h"
#include "arena/PassiveUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/DataHolder.h"
#include "foundation/ScreenColors.h"

namespace {

namespace w = engine::ui::UIBuilder;
using engine::Color;
using engine::ui::RectTransform;
using RarityEnum = RarityData::RarityEnum;

const Color kBackdrop = Color::FromHex("#1F2B52");
const Color kTitlePlate = Color::FromHex("#FFB437");
const Color kTrack = Color::FromHex("#3B4C80");
const Color kLine = Color::FromHex("#FFC83D");
const Color kClosedBlock = Color::FromHex("#7D87A3");
const Color kContinue = Color::FromHex("#35C46A");
const Color kAdvertisement = Color::FromHex("#FF7A45");
// The veils are translucent so that the card stays readable beneath them; the lightest is the one
// for advertisement-only cards, the densest the one for claimed cards.
const Color kLockVeil{0.16f, 0.18f, 0.26f, 0.62f};
const Color kOnlyByAdVeil{0.05f, 0.06f, 0.12f, 0.35f};
const Color kClaimedVeil{0.12f, 0.55f, 0.3f, 0.72f};

// track layout on the 1080 x 1920 reference
constexpr float kSpawnOffset = 330.0f;
// A card centred this far from the track's middle spans 85 to 465 units: clear of the block, whose
// edge is at 50, and inside the track's half width of 520. Check those sums again when changing
// any of these sizes.
constexpr float kSideCellOffset = 275.0f;
const glm::vec2 kCardSize{380.0f, 270.0f};
constexpr float kBlockSize = 100.0f;
constexpr float kTrackWidth = 1040.0f;

// The sprite may be null, as for a card's booster icon, which gets its picture later. Touches pass
// through, so a picture laid over a button does not take its clicks.
engine::ui::Image* Picture(RectTransform* rect, const std::shared_ptr<engine::ui::Sprite>& sprite, const Color& color) {
    engine::ui::Image* image = w::PassThrough(w::Panel(rect, color));
    image->sprite = sprite;
    image->type = engine::ui::Image::Type::Simple;
    return image;
}

// A veil over the whole card, shown in one of its states.
engine::GameObject* Veil(const std::string& name, RectTransform* card, const Color& color) {
    // Veils let touches through, so one lying over the claim button colours the card without
    // blocking the click. Whether a claim is allowed therefore can't be left to the veil.
    RectTransform* rect = w::FullRect(name, card);
    w::PassThrough(w::Panel(rect, color));
    return rect->gameObject();
}

// A button the card binds itself on its first frame.
engine::ui::Button* CardButton(RectTransform* rect, const Color& color) {
    // Unlike Picture, this leaves the image catching touches, because the button gets its clicks
    // through it. No handler is attached here; the continue buttons and the item part's buttons
    // are made the same way and also need one from their owner.
    engine::ui::Image* image = w::Panel(rect, color);
    image->sprite = engine::ui::Sprites::RoundedButton();
    auto* button = rect->gameObject()->AddComponent<engine::ui::Button>();
    button->transition = engine::ui::Selectable::Transition::Scale;
    return button;
}

// A boost card: its rarity's frame, the description, and the veils and buttons of its states.
engine::GameObject* MakeCard(engine::Transform* parent) {
    // Anchored to the bottom middle of the parent, so a card's vertical position counts upwards
    // from the start of the track.
    RectTransform* root = w::Rect("PassiveCell", parent, {0.5f, 0.0f}, {0.5f, 0.0f}, kCardSize);
    auto* card = root->gameObject()->AddComponent<Passive::PassiveCell>();
    card->descriptionTextFormat = "+{0}% {1}";
    // Cards are made on demand, and DataHolder's instance has to exist by then, since the frame
    // colours are read from it.
    const RarityData& rarities = DataHolder::Instance()->rarityData;
    // One full-size frame for each rarity, stacked and all left active; bgRarity lets the right
    // one be picked later. The loop needs the enum's values to run from 0 to RarityCount - 1
    // without gaps.
    for (int r = 0; r < RarityData::RarityCount; ++r) {
        const auto rarity = static_cast<RarityEnum>(r);
        RectTransform* background = w::FullRect("Background" + RarityName(rarity), root);
        w::PassThrough(w::Panel(background, rarities.GetRarity(rarity).color));
        card->bgRarity[rarity] = background->gameObject();
    }
    // The plate covers 18 to 138 units below the card's top edge. The description ends at 42% of
    // the 270 high card, about 157 below the top, so the two don't touch.
    RectTransform* plate = w::Placed("IconPlate", root, {0.5f, 1.0f}, {120, 120}, {0.0f, -78.0f});
    Picture(plate, engine::ui::Sprites::Circle(), Color{1.0f, 1.0f, 1.0f, 0.85f});
    // the kind's icon, which Init sets
    card->boosterImage = Picture(w::Placed("BoosterImage", plate, {0.5f, 0.5f}, {96, 96}, {0.0f, 0.0f}), nullptr, Color::white);
    RectTransform* description = w::Rect("Description", root, {0.05f, 0.1f}, {0.95f, 0.42f});
    engine::ui::Text* text = w::PassThrough(w::Label(description, "", w::TextSize::Small));
    // A long description shrinks to fit its box, from the normal small size down to 24, instead of
    // spilling over the card's edge.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 24;
    text->resizeTextMaxSize = w::FontSize(w::TextSize::Small);
    card->descriptionText = text;

    // the whole card claims for free; the advertisement button lies over its lower edge
    RectTransform* claim = w::FullRect("Claim", root);
    // Alpha zero makes the button invisible, yet its image still catches touches over the whole
    // card.
    engine::ui::Button* claimButton = CardButton(claim, Color{1.0f, 1.0f, 1.0f, 0.0f});
    card->claimButton = claimButton;
    // Creation order is drawing order from here on: the lock follows the two veils and stays
    // bright, the claimed veil covers the lock, and the advertisement button comes last so that it
    // is both seen and touched first.
    card->grayLockedImage = Veil("GrayLocked", root, kLockVeil);
    card->lockedBGImage = Veil("LockedBG", root, kOnlyByAdVeil);
    RectTransform* lock = w::Placed("Locked", root, {0.5f, 1.0f}, {96, 96}, {0.0f, -78.0f});
    Picture(lock, engine::ui::Sprites::Lock(), Color::white);
    card->lockedImage = lock->gameObject();
    engine::GameObject* claimed = Veil("Claimed", root, kClaimedVeil);
    w::PassThrough(w::Label(w::FullRect("Text", claimed->transform()), "已领取", w::TextSize::Body));
    card->claimedImage = claimed;

    // Centred 30 units above the card's bottom edge and 90 high, the button reaches from 15 below
    // the edge to 75 above it. Being on top, it takes the touches there before the claim button
    // does.
    RectTransform* ad = w::Placed("OnWatchAd", root, {0.5f, 0.0f}, {300, 90}, {0.0f, 30.0f});
    card->adButton = CardButton(ad, kAdvertisement);
    // The marker ends 78 units from the button's left edge and the label starts at 28% of 300,
    // which is 84, so they stay apart.
    Picture(w::Placed("AdMarker", ad, {0.0f, 0.5f}, {64, 64}, {46, 4}), engine::ui::Sprites::AdMarker(), Color::white);
    w::PassThrough(w::Label(w::Rect("Label", ad, {0.28f, 0.0f}, {1.0f, 1.0f}), "看广告领取", w::TextSize::Small));

    // a new card looks locked; Init shows its state
    card->lockedBGImage->SetActive(false);
    card->claimedImage->SetActive(false);
    ad->gameObject()->SetActive(false);
    return root->gameObject();
}

// A milestone block: the closed square, the square that fills, the rating and the panel that
// points at the two cards.
engine::GameObject* MakeBlock(engine::Transform* parent) {
    RectTransform* root = w::Rect("MiddleSquare", parent, {0.5f, 0.0f}, {0.5f, 0.0f}, {kBlockSize, kBlockSize});
    auto* block = root->gameObject()->AddComponent<MiddleSquare>();
    // The closed square stays underneath while the filling one sweeps over it: a fillAmount of
    // 0.25 hides a quarter turn of it, and 1 hides it all. The rating is added after both so that
    // it stays readable.
    block->emtySquareImage = w::PassThrough(w::Panel(w::FullRect("EmptySquare", root), kClosedBlock));
    engine::ui::Image* fill = w::PassThrough(w::Panel(w::FullRect("AnimateImage", root), kLine));
    fill->type = engine::ui::Image::Type::Filled;
    fill->fillMethod = engine::ui::Image::FillMethod::Radial360;
    fill->fillAmount = 0.0f;
    block->animateImage = fill;
    block->ratingText = w::PassThrough(w::Label(w::FullRect("RatingText", root), "", w::TextSize::Small));

    RectTransform* info = w::Placed("Info", root, {0.5f, 0.5f}, {150, 60}, {0.0f, 0.0f});
    auto* panel = info->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    // The info panel is both transparent and inactive, so showing it takes activation and a raised
    // alpha. It lets touches through, which keeps the arrows from catching drags meant for the
    // track.
    panel->alpha = 0.0f;
    panel->blocksRaycasts = false;
    // Side -1 puts the left arrow at -62, spanning -92 to -32, so it sticks out past the block's
    // edge at -50; side 1 mirrors it. The order is kept in the list: arrows[0] points left,
    // arrows[1] right.
    for (const float side : {-1.0f, 1.0f}) {
        RectTransform* arrow =
            w::Placed(side < 0 ? "ArrowLeft" : "ArrowRight", info, {0.5f, 0.5f}, {60, 60}, {side * 62.0f, 0.0f});
        w::PassThrough(w::Label(arrow, side < 0 ? "←" : "→", w::TextSize::Body, kLine));
        block->arrows.emplace_back(arrow);
    }
    block->infoParrent = panel;
    info->gameObject()->SetActive(false);
    return root->gameObject();
}

// The caption is aligned right up to 62% of the plate and the value left from 64%, so the pair
// reads as one line with a gap of about 13 units, however long either text is.
void AddHeader(RectTransform* screen, PassiveUI* passive, const std::string& heading) {
    RectTransform* title = w::Placed("Title", screen, {0.5f, 1.0f}, {520, 120}, {0.0f, -110.0f});
    w::PassThrough(w::Panel(title, kTitlePlate));
    w::PassThrough(w::Label(w::FullRect("Text", title), heading, w::TextSize::Title));
    RectTransform* plate = w::Placed("RewardPlate", screen, {0.5f, 1.0f}, {640, 100}, {0.0f, -240.0f});
    w::PassThrough(w::Panel(plate, ScreenColors::Panel));
    RectTransform* captionRect = w::Rect("RewardText", plate, {0.0f, 0.0f}, {0.62f, 1.0f});
    engine::ui::Text* caption = w::PassThrough(w::Label(captionRect, "", w::TextSize::Body, ScreenColors::DarkText));
    caption->outlineWidth = 0.0f;
    caption->alignment = engine::ui::TextAnchor::MiddleRight;
    RectTransform* valueRect = w::Rect("RewardTextValue", plate, {0.64f, 0.0f}, {1.0f, 1.0f});
    engine::ui::Text* value = w::PassThrough(w::Label(valueRect, "", w::TextSize::Body, kTitlePlate));
    value->alignment = engine::ui::TextAnchor::MiddleLeft;
    value->outlineColor = ScreenColors::DarkText;
    passive->rewardText = caption;
    passive->rewardTextValue = value;
}

// The scroll view and its content: the track's bar and the rating line lie under the blocks and
// cards that the screen adds.
void AddTrack(RectTransform* screen, PassiveUI* passive) {
    RectTransform* view = w::Rect("ScrollView", screen, {0.0f, 0.0f}, {1.0f, 1.0f});
    // Keeps the bottom 250 units free for the continue button, which ends at 190, and the top 310
    // for the header, whose plate ends at 290.
    view->SetOffsetMin({0.0f, 250.0f});
    view->SetOffsetMax({0.0f, -310.0f});
    w::Panel(view, Color{1.0f, 1.0f, 1.0f, 0.0f}, false);  // catches drags between the cards
    auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    RectTransform* viewport = w::FullRect("Viewport", view);
    viewport->gameObject()->AddComponent<engine::ui::RectMask2D>();
    RectTransform* content = w::Rect("Content", viewport, {0.5f, 0.0f}, {0.5f, 0.0f}, {kTrackWidth, kSpawnOffset});
    // With anchor and pivot both at the bottom, a larger height extends the content upwards only,
    // and the start of the track stays where it is. At first it is just one spawn offset tall.
    content->SetPivot({0.5f, 0.0f});
    content->SetAnchoredPosition({0.0f, 0.0f});
    scroll->viewport = viewport;
    scroll->content = content;

    // Stretched between the content's bottom and top, the bar follows every change of the
    // content's height without further code.
    RectTransform* bar = w::Rect("Track", content, {0.5f, 0.0f}, {0.5f, 1.0f}, {26, 0});
    w::PassThrough(w::Panel(bar, kTrack));
    // The line, by contrast, has a height of its own, zero at first. Its bottom pivot makes it
    // grow upwards, so a height of 500 reaches 500 units up the track. It comes after the bar in
    // order to cover it.
    RectTransform* line = w::Rect("ProgressLine", content, {0.5f, 0.0f}, {0.5f, 0.0f}, {26, 0});
    line->SetPivot({0.5f, 0.0f});
    passive->progressLine = w::PassThrough(w::Panel(line, kLine));

    passive->content = content;
    passive->scrollRect = scroll;
}

// A track screen: the header, the scroll view with its track and line, the continue button;
// hidden until it is opened.
template <class Screen>
Screen* BuildTrackScreen(engine::Transform* canvas, const std::string& name, const std::string& heading,
                         const std::string& continueName) {
    // Screen must be PassiveUI or derive from it, because the header and the track are wired
    // through a PassiveUI pointer.
    RectTransform* screen = w::FullRect(name, canvas);
    auto* passive = screen->gameObject()->AddComponent<Screen>();
    w::Panel(screen, kBackdrop, false);  // stops touches while shown
    auto* group = screen->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    passive->canvasGroup = group;
    passive->spawnOffset = kSpawnOffset;
    passive->sideCellOffset = kSideCellOffset;
    // Tied to the spawn offset, so it follows when that changes: 330 gives 297.
    passive->scrollClamp = kSpawnOffset * 0.9f;
    passive->showContentOffset = 0.12f;
    passive->rewardTextValueFormat = "+{0}";
    // Both are functions taking the parent, not finished objects: each call builds a new card or
    // block under the parent it is given.
    passive->cellPrefab = MakeCard;
    passive->middleSquarePrefab = MakeBlock;

    AddHeader(screen, passive, heading);
    AddTrack(screen, passive);
    // The object's name differs between the two screens, so a lookup by name can tell their
    // continue buttons apart.
    RectTransform* next = w::Placed(continueName, screen, {0.5f, 0.0f}, {460, 130}, {0.0f, 125.0f});
    passive->continueButton = CardButton(next, kContinue);
    w::PassThrough(w::Label(w::FullRect("Label", next), "继续", w::TextSize::Body));

    // The object itself stays active, and the group alone keeps the screen unseen and out of the
    // way of touches. Opening it has to restore all three values; with alpha alone it would be
    // visible but dead.
    group->alpha = 0.0f;
    group->interactable = false;
    group->blocksRaycasts = false;
    return passive;
}

// x is a share of the parent's width, not an offset in units. The button starts at zero scale as
// well as inactive, so showing it means activating it and then scaling it up.
engine::ui::Button* PartButton(const std::string& name, RectTransform* parent, float x, const std::string& label, const Color& color) {
    RectTransform* rect = w::Placed(name, parent, {x, 0.0f}, {340, 130}, {0.0f, 110.0f});
    engine::ui::Button* button = CardButton(rect, color);
    w::PassThrough(w::Label(w::FullRect("Label", rect), label, w::TextSize::Body));
    rect->SetLocalScale(glm::vec3(0.0f));
    rect->gameObject()->SetActive(false);
    return button;
}

// The ladder's item part over its track: the item shown, its count and the new-item label.
void AddItemPart(RectTransform* screen, ArenaRewardUI* ladder) {
    // Added after the track and the continue button, this part covers them, and its backdrop takes
    // the touches, so the ladder beneath can't be scrolled or closed while an item is shown.
    RectTransform* part = w::FullRect("RewardPart", screen);
    ladder->rewardPart = part->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    w::Panel(part, ScreenColors::Backdrop, false);
    RectTransform* plate = w::Rect("Plate", part, {0.1f, 0.3f}, {0.9f, 0.7f});
    w::Panel(plate, ScreenColors::Panel);
    RectTransform* name = w::Rect("ItemName", plate, {0.0f, 0.55f}, {1.0f, 0.8f});
    ladder->rewardItemNameText = w::PassThrough(w::Label(name, "", w::TextSize::Title, ScreenColors::DarkText));
    ladder->rewardItemNameText->alignment = engine::ui::TextAnchor::MiddleCenter;
    RectTransform* count = w::Rect("Count", plate, {0.0f, 0.35f}, {1.0f, 0.55f});
    ladder->rewardItemsCountText = w::PassThrough(w::Label(count, "", w::TextSize::Title, kTitlePlate));
    ladder->rewardItemsCountText->alignment = engine::ui::TextAnchor::MiddleCenter;
    // A count of 3 reads "x3".
    ladder->rewardItemsCountTextFormat = "x{0}";
    RectTransform* fresh = w::Placed("NewItem", plate, {0.5f, 1.0f}, {300, 90}, {0.0f, -60.0f});
    w::PassThrough(w::Panel(fresh, kAdvertisement));
    ladder->newItemText = w::PassThrough(w::Label(w::FullRect("Text", fresh), "新物品!", w::TextSize::Body));
    ladder->newItemText->alignment = engine::ui::TextAnchor::MiddleCenter;
    // Both buttons stand in the same place, with continue on top, so only one of them can be shown
    // at a time.
    ladder->claimButton = PartButton("claimButton", plate, 0.5f, "领取", kTitlePlate);
    ladder->continueRewardButton = PartButton("continueRewardButton", plate, 0.5f, "继续", kContinue);
    // Unlike the screen around it, the part is closed by its active flag, which also keeps its
    // backdrop from blocking the ladder.
    part->gameObject()->SetActive(false);
}

}  // namespace

PassiveUI* BuildPassiveScreen(engine::Transform* canvas) {
    return BuildTrackScreen<PassiveUI>(canvas, "PassiveUI", "被动加成", "continueButton");
}

ArenaRewardUI* BuildArenaRewardScreen(engine::Transform* canvas) {
    auto* ladder = BuildTrackScreen<ArenaRewardUI>(canvas, "ArenaRewardUI", "竞技奖励", "continueLadderButton");
    // The cast holds because BuildTrackScreen puts the component on an object made as a full-size
    // rect.
    AddItemPart(static_cast<RectTransform*>(ladder->transform()), ladder);
    return ladder;
}
