/*
 * Builds the arena's selection screen: an object with the enemy generators, and a canvas with the
 * entrance button, its lock and the panel of opponents. The panel controller sits on the canvas
 * and receives pointers to the widgets that change, while the enemy generator receives the column
 * for the cards and the function that builds one. Cards hold the portrait builder in the same way,
 * and portraits hold the builder of the shown character, so these are made on demand. Buttons get
 * empty handlers here.
 */
#include "scenes/ArenaPanelUI.h"

#include <string>

#include "arena/ArenaBattleEnemyGenerator.h"
#include "arena/ArenaCharacterGeneratorRule.h"
#include "arena/ArenaChoiceCell.h"
#include "arena/ArenaSelectCharacterPart.h"
#include "arena/ArenaSelectUIController.h"
#include "characters/EnemyBattleArmyGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/ScreenColors.h"
#include "scenes/BattleScene.h"

namespace {

namespace w = engine::ui::UIBuilder;
namespace ui = engine::ui;
using engine::Color;
using ui::RectTransform;

// under the main scene's screens: the passive track and the reward ladder open over the panel
constexpr int kArenaSortingOrder = 5;
const Color kArena = Color::FromHex("#E8553D");
const Color kReroll = Color::FromHex("#5B8DEF");
const Color kAdvertised = Color::FromHex("#9B6CF0");
const Color kCard{0.16f, 0.2f, 0.34f, 1.0f};
const Color kGold = Color::FromHex("#FFE066");

// Centres every label; a caller that wants another alignment sets it on the returned pointer, as
// the card's nickname does.
ui::Text* Caption(RectTransform* rect, const std::string& text, w::TextSize size, const Color& color = Color::white) {
    ui::Text* label = w::PassThrough(w::Label(rect, text, size, color));
    label->alignment = ui::TextAnchor::MiddleCenter;
    return label;
}

// An enemy's portrait on a card: its rarity frame, the photograph and the element's icon.
engine::GameObject* BuildPortrait(engine::Transform* parent) {
    RectTransform* root = w::Rect("Portrait", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {150.0f, 150.0f});
    auto* part = root->gameObject()->AddComponent<Raids::ArenaSelectCharacterPart>();
    // Stores the function without calling it, so building a portrait does not yet create a
    // character.
    part->characterPrefab = BuildShownCharacter;
    part->rarityFrame = w::PassThrough(w::Panel(root, Color::white));
    RectTransform* picture = w::Rect("Picture", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {-14.0f, -14.0f});
    part->characterImage = w::PassThrough(picture->gameObject()->AddComponent<ui::RawImage>());
    RectTransform* element = w::Placed("Element", root, {1.0f, 0.0f}, {54.0f, 54.0f}, {-20.0f, 20.0f});
    part->elementImage = w::PassThrough(w::Panel(element, Color::white));
    // Simple draws the sprite in one piece; slicing it like a panel would distort an icon.
    part->elementImage->type = ui::Image::Type::Simple;
    return root->gameObject();
}

// An opponent card: nickname, power and reward over the army's portraits; a tap picks it.
engine::GameObject* BuildOpponentCard(engine::Transform* parent) {
    RectTransform* root = w::Rect("Opponent", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {940.0f, 300.0f});
    auto* card = root->gameObject()->AddComponent<Raids::ArenaChoiceCell>();
    // The button is made on the card's root, so the whole card takes the tap. It comes before the
    // texts and portraits so that they are drawn over its background.
    card->selectRaidButton = w::MakeButton(root, "", kCard, [] {});
    card->nicknameText = Caption(w::Rect("Nickname", root, {0.03f, 0.72f}, {0.5f, 0.95f}), "", w::TextSize::Body);
    card->nicknameText->alignment = ui::TextAnchor::MiddleLeft;
    card->powerText = Caption(w::Rect("Power", root, {0.5f, 0.72f}, {0.75f, 0.95f}), "", w::TextSize::Body, kGold);
    card->rewardText = Caption(w::Rect("Reward", root, {0.75f, 0.72f}, {0.97f, 0.95f}), "", w::TextSize::Body, Color::FromHex("#7FD4FF"));
    // A pattern for the reward label: with 25 in place of {0} it reads "+25 分".
    card->rewardTextFormat = "+{0} 分";
    RectTransform* row = w::Rect("Army", root, {0.03f, 0.06f}, {0.97f, 0.7f});
    auto* layout = row->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    layout->spacing = 20.0f;
    layout->childAlignment = ui::TextAnchor::MiddleLeft;
    // Portraits keep their own 150 units and stay packed to the left. The row is about 884 units
    // wide, so five fit (830 with gaps) and a sixth (1000) would run over the edge.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    card->charactersParrent = row;
    card->characterCellPrefab = BuildPortrait;
    return root->gameObject();
}

// Places a line in two columns of three, filled downwards: index % 3 gives the row and index < 3
// the left column. Index 4 gets left 0.5 and top 0.67, so it spans 0.34 to 0.67 in height. The
// index must stay within 0 to 5, since 6 would land on top of 3.
ui::Text* BoostLine(RectTransform* parent, int index, const std::string& caption) {
    const float top = 1.0f - 0.33f * static_cast<float>(index % 3);
    const float left = index < 3 ? 0.0f : 0.5f;
    RectTransform* line = w::Rect(caption, parent, {left, top - 0.33f}, {left + 0.5f, top});
    Caption(w::Rect("Caption", line, {0.0f, 0.0f}, {0.62f, 1.0f}), caption, w::TextSize::Small, ScreenColors::DarkText)->outlineWidth = 0.0f;
    // Only the value label is returned, because the caption is final once built.
    return Caption(w::Rect("Value", line, {0.62f, 0.0f}, {1.0f, 1.0f}), "", w::TextSize::Small, kArena);
}

// Hands each widget to the panel controller as it is made. Siblings are drawn in creation order,
// so moving a block can change what covers what.
void BuildPanel(Raids::ArenaSelectUIController& panel, Raids::ArenaBattleEnemyGenerator& generator, engine::Transform* canvas) {
    RectTransform* root = w::FullRect("ArenaPanel", canvas);
    panel.content = root->gameObject()->AddComponent<ui::CanvasGroup>();
    panel.content->alpha = 0.0f;
    // Alpha 0 only makes the panel invisible; these flags also keep it from catching taps meant
    // for what lies beneath.
    panel.content->interactable = panel.content->blocksRaycasts = false;
    // The root object stays active but is parked 1920 units down. Opening the panel therefore
    // means restoring its position, its alpha and both flags.
    root->SetAnchoredPosition({0.0f, -1920.0f});
    w::Panel(root, ScreenColors::Backdrop, false);
    // under the main scene's coins, level and settings bar
    RectTransform* plate = w::Rect("Plate", root, {0.03f, 0.03f}, {0.97f, 0.87f});
    w::Panel(plate, ScreenColors::Panel);

    Caption(w::Rect("Title", plate, {0.0f, 0.93f}, {1.0f, 0.99f}), "竞技场", w::TextSize::Title, kArena);
    panel.hideButton = w::MakeButton(w::Placed("hideButton", plate, {1.0f, 1.0f}, {110.0f, 110.0f}, {-70.0f, -70.0f}), "X",
                                     ScreenColors::Close, [] {});
    RectTransform* player = w::Rect("Player", plate, {0.04f, 0.86f}, {0.96f, 0.92f});
    panel.plauerNickNameText = Caption(w::Rect("Nickname", player, {0.0f, 0.0f}, {0.6f, 1.0f}), "", w::TextSize::Body, ScreenColors::DarkText);
    panel.plauerNickNameText->outlineWidth = 0.0f;
    panel.scoreValuesText = Caption(w::Rect("Rating", player, {0.6f, 0.0f}, {1.0f, 1.0f}), "", w::TextSize::Body, kArena);

    RectTransform* boosts = w::Rect("Boosts", plate, {0.04f, 0.72f}, {0.96f, 0.85f});
    // The index decides the place: 0 to 2 run down the left column, 3 to 5 down the right.
    panel.healthText = BoostLine(boosts, 0, "生命");
    panel.damageText = BoostLine(boosts, 1, "伤害");
    panel.ultaReloadText = BoostLine(boosts, 2, "大招冷却");
    panel.critChanceText = BoostLine(boosts, 3, "暴击率");
    panel.critAttackText = BoostLine(boosts, 4, "暴击伤害");
    panel.rarityChanceText = BoostLine(boosts, 5, "稀有几率");

    RectTransform* cards = w::Rect("Opponents", plate, {0.02f, 0.17f}, {0.98f, 0.71f});
    auto* column = cards->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
    column->spacing = 24.0f;
    column->childAlignment = ui::TextAnchor::UpperCenter;
    // Cards keep their own size of 940 by 300 and stack from the top with 24 units between them,
    // so two take 624.
    column->childControlWidth = column->childControlHeight = false;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    // No cards are made here; the generator gets the column to put them in and the function that
    // builds one.
    generator.cellsHolder = cards;
    generator.raidCellPrefab = BuildOpponentCard;

    // the free reroll under its cooldown overlay, the advertised one in the same place
    const glm::vec2 rerollAt{0.5f, 0.1f}, rerollSize{380.0f, 130.0f};
    // Three widgets share this rectangle, so their order matters: the countdown overlay covers the
    // free button, and the advertised button, made last, covers both when switched on. The overlay
    // is left active here and the advertised button is not.
    panel.rerollButton = w::MakeButton(w::Rect("rerollButton", plate, rerollAt, rerollAt, rerollSize), "换一批", kReroll, [] {});
    RectTransform* overlay = w::Rect("rerollTimer", plate, rerollAt, rerollAt, rerollSize);
    w::Panel(overlay, Color(0.1f, 0.1f, 0.14f, 0.75f));
    panel.rerollTimer = overlay->gameObject();
    panel.rvRerollTimer = Caption(w::FullRect("Countdown", overlay), "", w::TextSize::Body);
    panel.rvRerollButton = w::MakeButton(w::Rect("rvRerollButton", plate, rerollAt, rerollAt, rerollSize), "看广告换一批", kAdvertised, [] {});
    panel.rvRerollButton->gameObject()->SetActive(false);

    panel.btnPassive = w::MakeButton(w::Rect("btnPassive", plate, {0.17f, 0.1f}, {0.17f, 0.1f}, {260.0f, 130.0f}), "加成", kArena, [] {});
    // A child of the button, so it moves and disappears with it, while its own switch decides
    // whether the mark shows.
    RectTransform* arrow = w::Placed("passiveArrow", panel.btnPassive->transform(), {1.0f, 1.0f}, {44.0f, 44.0f}, {-8.0f, -8.0f});
    w::PassThrough(w::Panel(arrow, Color::FromHex("#FF3B30")))->sprite = ui::Sprites::Circle();
    panel.passiveArrow = arrow->gameObject();
    panel.passiveArrow->SetActive(false);

    panel.btnReward = w::MakeButton(w::Rect("btnReward", plate, {0.83f, 0.1f}, {0.83f, 0.1f}, {260.0f, 130.0f}), "奖励", kGold, [] {});
    // Built like the mark on the passive button, again as a child with its own switch, off at
    // first.
    RectTransform* dot = w::Placed("rewardRedHot", panel.btnReward->transform(), {1.0f, 1.0f}, {44.0f, 44.0f}, {-8.0f, -8.0f});
    w::PassThrough(w::Panel(dot, Color::FromHex("#FF3B30")))->sprite = ui::Sprites::Circle();
    panel.rewardRedHot = dot->gameObject();
    panel.rewardRedHot->SetActive(false);
}

void BuildArenaButton(Raids::ArenaSelectUIController& panel, engine::Transform* canvas) {
    // Shared by the button and its lock, so that the lock covers the button exactly; a change here
    // moves both.
    const glm::vec2 anchor{1.0f, 0.0f}, size{220.0f, 150.0f}, offset{-150.0f, 560.0f};
    RectTransform* rect = w::Placed("ArenaButton", canvas, anchor, size, offset);
    panel.toArenaButton = w::MakeButton(rect, "竞技场", kArena, [] {});
    // Hidden in two ways, so showing the button takes both switching it on and scaling it up from
    // zero.
    rect->SetLocalScale(glm::vec3(0.0f));
    rect->gameObject()->SetActive(false);
    // over the button, catching its taps, while no character is strong enough
    RectTransform* lock = w::Placed("toArenaButtonLock", canvas, anchor, size, offset);
    w::MakeButton(lock, "", Color(0.1f, 0.1f, 0.14f, 0.7f), [] {});
    ui::Image* icon = w::PassThrough(w::Panel(w::Rect("Lock", lock, {0.5f, 0.5f}, {0.5f, 0.5f}, {80.0f, 80.0f}), Color::white));
    icon->sprite = ui::Sprites::Lock();
    icon->type = ui::Image::Type::Simple;
    panel.toArenaButtonLock = lock->gameObject();
    panel.toArenaButtonLock->SetActive(false);
}

}  // namespace

void BuildArenaPanel() {
    engine::GameObject* generators = engine::GameObject::Create("ArenaBattleEnemyGenerator");
    // The rule and the army generator go on the same object ahead of the arena generator, so they
    // are already there when it is added.
    generators->AddComponent<ArenaCharacterGeneratorRule>();
    generators->AddComponent<EnemyBattleArmyGenerator>();
    auto* generator = generators->AddComponent<Raids::ArenaBattleEnemyGenerator>();

    engine::GameObject* canvas = w::ScreenCanvas("ArenaCanvas", kArenaSortingOrder);
    auto* panel = canvas->AddComponent<Raids::ArenaSelectUIController>();
    // The entrance comes first, which makes it an earlier sibling: the panel, once opened, is
    // drawn over the button and its lock.
    BuildArenaButton(*panel, canvas->transform());
    BuildPanel(*panel, *generator, canvas->transform());
}
