/*
 * Builds the arena battle by giving the common level builder three component factories, then adds
 * the arena's own widgets to the HUD that comes back. The factories fix the concrete types of the
 * controller, HUD and army choice, and the casts after the build rely on that. Slots and nickname
 * start hidden or empty, and the HUD and choice components keep pointers to them.
 */
#include "scenes/ArenaBattleScene.h"

#include <string>

#include "arena/ArenaBattleSceneUIController.h"
#include "arena/ArenaChoiceCharacterCell.h"
#include "arena/MythicBattleLevelController.h"
#include "arena/MythicCharacterChoiseUIController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "scenes/BattleScene.h"

namespace {

namespace w = engine::ui::UIBuilder;
namespace ui = engine::ui;
using engine::Color;
using ui::RectTransform;

// Slots on each side. The step in AddSlots is sized for this number, so change the two together.
constexpr int kSlots = 3;
constexpr float kSlotSize = 170.0f;

// A portrait slot: the rarity frame, the portrait and the element badge.
ArenaChoiceCharacterCell* BuildSlot(const std::string& name, engine::Transform* parent, glm::vec2 anchor) {
    RectTransform* root = w::Placed(name, parent, anchor, {kSlotSize, kSlotSize}, {0.0f, 0.0f});
    auto* cell = root->gameObject()->AddComponent<ArenaChoiceCharacterCell>();
    // Creation order is drawing order: frame, dark inner panel, portrait, badge. A stretched size
    // of -16 leaves 8 units of the frame showing on each side.
    cell->rarityFrame = w::PassThrough(w::Panel(root, Color::white));
    w::PassThrough(w::Panel(w::Rect("Inner", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {-16.0f, -16.0f}), Color(0.16f, 0.2f, 0.34f, 1.0f)));
    RectTransform* portrait = w::Rect("Portrait", root, {0.0f, 0.0f}, {1.0f, 1.0f}, {-16.0f, -16.0f});
    cell->characterImage = w::PassThrough(portrait->gameObject()->AddComponent<ui::RawImage>());
    // While the portrait is off, the dark inner panel shows in its place.
    cell->characterImage->gameObject()->SetActive(false);
    RectTransform* badge = w::Placed("ElementBadge", root, {1.0f, 0.0f}, {60.0f, 60.0f}, {-22.0f, 22.0f});
    w::PassThrough(w::Panel(badge, Color(0.1f, 0.12f, 0.2f, 0.9f)));
    cell->elementImage = w::PassThrough(w::Panel(w::Rect("Element", badge, {0.0f, 0.0f}, {1.0f, 1.0f}, {-10.0f, -10.0f}), Color::white));
    cell->elementImage->type = ui::Image::Type::Simple;
    cell->elementParrent = badge->gameObject();
    cell->elementParrent->SetActive(false);
    // The slot, its portrait and its badge have separate switches, so turning on the slot alone
    // shows just an empty frame.
    root->gameObject()->SetActive(false);
    return cell;
}

// Both rows of slots above the card panel, the player's on the left, the enemy's on the right.
void AddSlots(MythicCharacterChoiseUIController& choice, engine::Transform* hud) {
    RectTransform* stage = w::Rect("ArenaSlots", hud, {0.0f, 0.6f}, {1.0f, 0.74f});
    for (int i = 0; i < kSlots; ++i) {
        // Player slots fall at 0.1, 0.255 and 0.41, enemy slots at 0.9, 0.745 and 0.59, so index 0
        // is the outermost on both sides. A fourth pair would land at 0.565 and 0.435 and cross
        // over.
        const float offset = 0.155f * static_cast<float>(i);
        choice.playerCell.emplace_back(BuildSlot("PlayerSlot" + std::to_string(i), stage, {0.1f + offset, 0.5f}));
        choice.enemyCell.emplace_back(BuildSlot("EnemySlot" + std::to_string(i), stage, {0.9f - offset, 0.5f}));
    }
}

// The opponent's name where the ordinary HUD spins its search.
void AddEnemyNickname(ArenaBattleSceneUIController& hud) {
    // The path depends on object names given by the common builder; if it finds nothing, the HUD
    // goes without a nickname label.
    engine::Transform* search = hud.transform()->Find("EnemyPlate/Search");
    if (!search) return;
    hud.enemyNicknameText = w::PassThrough(w::Label(w::FullRect("EnemyNickname", search), "", w::TextSize::Small));
}

}  // namespace

void BuildArenaBattleScene(engine::Scene&) {
    BattleLevelKinds kinds;
    kinds.controller = [](engine::GameObject& go) { return go.AddComponent<MythicBattleLevelController>(); };
    kinds.ui.hud = [](engine::GameObject& go) { return go.AddComponent<ArenaBattleSceneUIController>(); };
    kinds.ui.choice = [](engine::GameObject& go) { return go.AddComponent<MythicCharacterChoiseUIController>(); };
    kinds.stands = false;
    const BattleSceneUI ui = BuildBattleLevel(kinds);
    // These casts are unchecked and hold only because the factories above create exactly these
    // types. Change a factory and its cast together.
    auto* hud = static_cast<ArenaBattleSceneUIController*>(ui.hud);
    AddEnemyNickname(*hud);
    AddSlots(*static_cast<MythicCharacterChoiseUIController*>(ui.choice), hud->transform());
}
