/*
 * Builds the merge level's screen canvas and stores its widgets in the controllers that drive
 * them. Build makes the canvas and its buttons, then ChanceBar and RarityPanel add their own
 * components, and PictureSlots and Picture supply what the barrel's holder needs. The caller
 * passes those last two on to MergeBarrel::Build, so the screen has to be built before the barrel.
 * Apart from the battle button, the action buttons and panels start hidden. Creation order
 * matters, since later siblings paint over earlier ones.
 */
#include "scenes/MergeSceneUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "foundation/DataHolder.h"
#include "platform/SortingOrders.h"

namespace MergeSceneUI {

namespace {

namespace w = engine::ui::UIBuilder;
using engine::Color;
using engine::ui::RectTransform;
using Rarity = RarityData::RarityEnum;

// under the main scene's screens (coins, level, settings), over the 3D view
constexpr int kMergeScreenOrder = platform::SortingOrders::Screens - 5;
const Color kPlate{0.1f, 0.14f, 0.28f, 0.55f};
const Color kGo = Color::FromHex("#36C26B");
const Color kCreate = Color::FromHex("#FF9F1C");
const Color kCancel = Color::FromHex("#F0525F");
const Color kArena = Color::FromHex("#7A6CF0");
const Color kOffer = Color::FromHex("#B45CF0");
const Color kNoThanks = Color(0.35f, 0.38f, 0.48f, 0.9f);

// A rarity without a row in the data, at a negative position or with a null row, comes out white,
// so callers need no check of their own.
Color RarityColor(Rarity rarity) {
    const RarityData& rarities = DataHolder::Instance()->rarityData;
    const int position = rarities.PositionOf(rarity);
    const RarityData::RarityColorValue* row = position >= 0 ? rarities.AtPosition(position) : nullptr;
    return row ? row->color : Color::white;
}

// A rounded button named by its click name, hidden (scale 0) unless it starts shown.
engine::ui::Button* Button(const std::string& name, engine::Transform* canvas, glm::vec2 anchor, glm::vec2 size,
                           const std::string& text, const Color& color, bool shown) {
    RectTransform* rect = w::Placed(name, canvas, anchor, size, {0, 0});
    // The click handler is empty here; the button reaches its controller through the pointer this
    // function returns.
    engine::ui::Button* button = w::MakeButton(rect, text, color, [] {});
    if (!shown) {
        // Hidden in three ways: zero scale, not interactable and inactive. Code that shows the
        // button has to undo all three, or it stays invisible or ignores touches.
        rect->SetLocalScale(glm::vec3(0.0f));
        button->interactable = false;
        rect->gameObject()->SetActive(false);
    }
    return button;
}

ChanceUI* ChanceBar(engine::Transform* canvas) {
    RectTransform* root = w::Placed("ChanceUI", canvas, {0.5f, 0.81f}, {860, 130}, {0, 0});
    auto* chance = root->gameObject()->AddComponent<ChanceUI>();
    RectTransform* content = w::FullRect("Content", root);
    auto* group = content->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    // Only the content is faded out. The root with ChanceUI on it stays active.
    group->alpha = 0.0f;
    chance->content = group;
    w::PassThrough(w::Panel(w::FullRect("Plate", content), kPlate));
    RectTransform* bar = w::Placed("Bar", content, {0.5f, 0.5f}, {800, 64}, {0, -8});
    chance->partParrent = bar;
    w::PassThrough(w::Panel(w::FullRect("Back", bar), Color(1.0f, 1.0f, 1.0f, 0.25f)));
    // the widest segment first, so the narrower ones paint over it
    for (int i = 0; i < RarityData::RarityCount; ++i) {
        // The segments all fill from the left edge over the full bar, so what shows of each is the
        // part the next one leaves uncovered. Amounts of 1.0, 0.7 and 0.2, for example, would show
        // bands of 0.3, 0.5 and 0.2 of the bar.
        engine::ui::Image* fill = w::PassThrough(w::Panel(w::FullRect("Fill" + std::to_string(i), bar), Color::white, false));
        fill->type = engine::ui::Image::Type::Filled;
        fill->fillMethod = engine::ui::Image::FillMethod::Horizontal;
        fill->fillOrigin = engine::ui::Image::Left;
        fill->fillAmount = 0.0f;
        chance->parts.push_back({fill, nullptr});
    }
    // the labels over the bar, in the same order
    for (std::size_t i = 0; i < chance->parts.size(); ++i) {
        // Made in a second loop so that the labels come after the last fill. In the first loop,
        // later fills would paint over earlier labels.
        RectTransform* label = w::Placed("Chance" + std::to_string(i), bar, {0.5f, 0.5f}, {140, 64}, {0, 0});
        chance->parts[i].chanceText = w::PassThrough(w::Label(label, "", w::TextSize::Small));
    }
    // The two end markers are half the bar's width of 800 either side of its middle and have to
    // follow it if the width changes.
    chance->leftEnd = w::Placed("LeftEnd", bar, {0.5f, 0.5f}, {1, 1}, {-400, 0});
    chance->rightEnd = w::Placed("RightEnd", bar, {0.5f, 0.5f}, {1, 1}, {400, 0});
    for (int i = 0; i < RarityData::RarityCount; ++i) chance->rarityColorrs[static_cast<Rarity>(i)] = RarityColor(static_cast<Rarity>(i));
    w::PassThrough(w::Label(w::Placed("Title", content, {0.5f, 1.0f}, {600, 50}, {0, -14}), "合成概率", w::TextSize::Small));
    return chance;
}

// the row of picture slots under the chance bar, each with a frame per rarity
std::vector<SelectedObjectHolder::KvadraticOutlines> PictureSlots(engine::Transform* canvas, int count) {
    std::vector<SelectedObjectHolder::KvadraticOutlines> slots;
    RectTransform* row = w::Placed("SelectedInfo", canvas, {0.5f, 0.725f}, {600, 170}, {0, 0});
    for (int i = 0; i < count; ++i) {
        // Centres the row whatever the count: three slots land at -190, 0 and 190, which leaves 30
        // between slots 160 wide. Four would start at -285 and overhang the 600 wide row.
        RectTransform* slot = w::Placed("Slot" + std::to_string(i), row, {0.5f, 0.5f}, {160, 160}, {(i - (count - 1) * 0.5f) * 190.0f, 0});
        SelectedObjectHolder::KvadraticOutlines outlines;
        for (int r = 0; r < RarityData::RarityCount; ++r) {
            // Frames are added in enum order, so a rarity's value is also its index in
            // kvadraticOutlines. They stay inactive until one is picked.
            engine::ui::Image* frame = w::PassThrough(w::Panel(w::FullRect("Frame" + std::to_string(r), slot), RarityColor(static_cast<Rarity>(r))));
            frame->gameObject()->SetActive(false);
            outlines.kvadraticOutlines.emplace_back(frame->transform());
        }
        // Created after the frames so the picture paints over them. At 140 against the slot's 160,
        // the picture leaves a border of 10 where the rarity's frame shows.
        outlines.kvadraticSpawnPos = w::FullRect("Picture", slot);
        slots.push_back(outlines);
    }
    return slots;
}

// Handed out as a prefab and not called here. The root stretches to fill the slot it is created
// in, and the RawImage still has no texture at this point.
engine::GameObject* Picture(engine::Transform* parent) {
    RectTransform* root = w::FullRect("Thumbnail", parent);
    RectTransform* inner = w::Placed("Image", root, {0.5f, 0.5f}, {140, 140}, {0, 0});
    auto* image = inner->gameObject()->AddComponent<engine::ui::RawImage>();
    image->raycastTarget = false;
    return root->gameObject();
}

RarityUI* RarityPanel(engine::Transform* canvas) {
    // under the stage, clear of the chance bar and the pictures over it
    RectTransform* root = w::Placed("RarityUI", canvas, {0.5f, 0.47f}, {900, 420}, {0, 0});
    auto* panel = root->gameObject()->AddComponent<RarityUI>();
    RectTransform* content = w::FullRect("Content", root);
    panel->content = content;
    RectTransform* ladder = w::Placed("Ladder", content, {0.5f, 0.5f}, {420, 390}, {0, 0});
    panel->rarityPlanesParrent = ladder;
    panel->rarityPlanesTargetMovePoint = w::Placed("LadderAside", content, {0.5f, 0.5f}, {1, 1}, {-250, 0});
    for (int i = 0; i < RarityData::RarityCount; ++i) {
        const auto rarity = static_cast<Rarity>(i);
        // Common at the bottom, Mystical on top
        RectTransform* band = w::Placed("Band" + RarityName(rarity), ladder, {0.5f, 0.0f}, {420, 58}, {0, 32.0f + 65.0f * i});
        RarityUI::RarityKeyValue part;
        part.key = rarity;
        // The bright backing is 420 by 58 and the plate painted over it 410 by 50, so once active
        // it shows as a rim round the band and through the half-clear plate.
        engine::ui::Image* lit = w::PassThrough(w::Panel(w::FullRect("Bg", band), Color(1.0f, 1.0f, 1.0f, 0.9f)));
        lit->gameObject()->SetActive(false);
        part.bg = lit->transform();
        w::PassThrough(w::Panel(w::Placed("Plate", band, {0.5f, 0.5f}, {410, 50}, {0, 0}), kPlate));
        part.rarityText = w::PassThrough(w::Label(w::Placed("Label", band, {0.0f, 0.5f}, {170, 50}, {95, 0}), RarityName(rarity),
                                                  w::TextSize::Small, RarityColor(rarity)))
                              ->transform();
        for (int j = 0; j < 5; ++j) {
            // Five segments 40 wide stand 44 apart, at x 210, 254, 298, 342 and 386, to the right
            // of the rarity's label.
            engine::ui::Image* segment =
                w::PassThrough(w::Panel(w::Placed("Line" + std::to_string(j), band, {0.0f, 0.5f}, {40, 30}, {210.0f + 44.0f * j, 0}), RarityColor(rarity)));
            // Both lists describe the same five segments, one as transforms and one as images, so
            // an index means the same segment in each.
            part.linePart.emplace_back(segment->transform());
            part.coloredLinePart.emplace_back(segment);
        }
        panel->parts.push_back(part);
    }
    RectTransform* power = w::Placed("Power", content, {0.5f, 1.0f}, {300, 90}, {250, -40});
    panel->powerText = w::PassThrough(w::Label(power, "", w::TextSize::Title));
    RectTransform* name = w::Placed("NamePlate", content, {0.5f, 0.5f}, {520, 110}, {120, 0});
    w::PassThrough(w::Panel(w::FullRect("Plate", name), kPlate));
    panel->namePlaneParrent = name;
    panel->namePlaneText = w::PassThrough(w::Label(w::FullRect("Name", name), "", w::TextSize::Title));
    engine::ui::Image* element = w::PassThrough(w::Panel(w::Placed("Element", name, {0.0f, 0.5f}, {90, 90}, {-40, 0}), Color::white, false));
    element->type = engine::ui::Image::Type::Simple;
    panel->elementImage = element;
    // Switched off at the content and not at the root, so RarityUI itself stays active and can
    // bring the panel back.
    content->gameObject()->SetActive(false);
    return panel;
}

}  // namespace

Parts Build() {
    engine::GameObject* canvas = w::ScreenCanvas("MergeSceneUI", kMergeScreenOrder);
    engine::Transform* t = canvas->transform();
    auto* ui = canvas->AddComponent<MergeSceneUIController>();
    ui->toBattleButton = Button("ToBattle", t, {0.86f, 0.5f}, {250, 170}, "战斗", kGo, true);
    ui->toArenaButton = Button("ArenaButton", t, {0.14f, 0.5f}, {250, 170}, "竞技场", kArena, false);
    // Built as shown, then switched off, so its scale and interactable flag are already right and
    // activating it is enough. It is a child of the arena button at the same size: it disappears
    // with that button and covers it while active.
    engine::ui::Button* lock = Button("toArenaButtonLock", ui->toArenaButton->transform(), {0.5f, 0.5f}, {250, 170}, "", Color(0.2f, 0.2f, 0.25f, 0.8f), true);
    lock->gameObject()->SetActive(false);
    engine::ui::Image* padlock = w::PassThrough(w::Panel(w::Placed("Lock", lock->transform(), {0.5f, 0.5f}, {90, 90}, {0, 0}), Color::white, false));
    padlock->sprite = engine::ui::Sprites::Lock();
    padlock->type = engine::ui::Image::Type::Simple;
    ui->toArenaButtonLock = lock;
    // This button shares its place with the create-more, reroll and upgrade buttons below. They
    // all start hidden and would cover one another if shown together.
    ui->createButton = Button("CreateCharacter", t, {0.5f, 0.3f}, {520, 190}, "合成！", kCreate, false);
    ui->cancelMergeButton = Button("UndoCharacterCreate", t, {0.86f, 0.64f}, {220, 120}, "取消", kCancel, false);
    ui->createMorebutton = Button("CreateMore", t, {0.5f, 0.3f}, {560, 190}, "继续合成", kCreate, false);
    // the offers after a presentation: the paid one big, its refusal small under it
    ui->rerollRarityButton = Button("RerollRarity", t, {0.5f, 0.3f}, {560, 190}, "换个稀有度", kOffer, false);
    ui->rerollRarityNoButton = Button("RerollRarityNoThanks", t, {0.5f, 0.2f}, {300, 90}, "不用了", kNoThanks, false);
    ui->upgradeRarityButton = Button("UpgradeRarity", t, {0.5f, 0.3f}, {560, 190}, "升级为", kOffer, false);
    // An empty line in the lower part of the upgrade button, under its fixed text, for the name of
    // the rarity on offer.
    RectTransform* next = w::Placed("NextRarity", ui->upgradeRarityButton->transform(), {0.5f, 0.5f}, {500, 60}, {0, -55});
    ui->upgradeRarityText = w::PassThrough(w::Label(next, "", w::TextSize::Body));
    ui->upgradeRarityNoButton = Button("UpgradeRarityNoThanks", t, {0.5f, 0.2f}, {300, 90}, "不用了", kNoThanks, false);
    ui->chanceUI = ChanceBar(t);
    ui->rarityUI = RarityPanel(t);
    Parts parts;
    parts.controller = ui;
    // Three slots, as many as the holder's maxObject in MergeBarrel::Build.
    parts.pictureSlots = PictureSlots(t, 3);
    parts.picture = Picture;
    return parts;
}

}  // namespace MergeSceneUI
