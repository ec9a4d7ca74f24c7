/*
 * Builds a row of three tabs and fills in the ChangeInventoryType component that switches between
 * them. Tab makes the press collider and, through Look, two versions of the same block, and passes
 * the handles back in a TabLooks that BuildShelfSwitch copies into the component. The row hangs
 * under a buttons holder beside two marker objects, whose local positions are the places the row
 * can take.
 */
#include "scenes/MergeTabs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshShapes.h"
#include "engine/ui/RectTransform.h"
#include "scenes/MergeScenePieces.h"

namespace {

using engine::Color;
using namespace MergeScenePieces;
using engine::ui::UIBuilder::TextSize;

constexpr float kTabGap = 1.5f;
const glm::vec3 kTabSize{1.4f, 0.4f, 0.8f};

struct TabLooks {
    engine::Transform* select;
    engine::Transform* deSelect;
    engine::GameObject* visible;
};

// one look of a tab: a rounded block with its label on top
engine::Transform* Look(const std::string& name, engine::Transform* parent, const std::string& label, const Color& color,
                        const Color& text) {
    engine::GameObject* look = engine::GameObject::Create(name, parent);
    Model("Block", engine::MeshShapes::RoundedBox(kTabSize, 0.15f), color, glm::vec3(0.0f), look->transform(), true);
    engine::ui::RectTransform* canvas = WorldCanvas("Label", look->transform(), {300, 120}, {0.0f, kTabSize.y * 0.5f + 0.02f, -0.1f});
    WorldLabel("Text", canvas, {0.5f, 0.5f}, {300, 120}, {0, 0}, label, TextSize::Title, text);
    return look->transform();
}

// The collider sits on the tab itself and both looks under a separate child, so switching off
// looks.visible hides the tab but leaves its collider active. A new tab shows the plain look.
engine::Collider* Tab(const std::string& name, engine::Transform* row, float x, const std::string& label, TabLooks& looks) {
    engine::GameObject* tab = engine::GameObject::Create(name, row);
    tab->transform()->SetLocalPosition({x, 0.0f, 0.0f});
    auto* collider = tab->AddComponent<engine::BoxCollider>();
    collider->size = kTabSize + glm::vec3(0.1f, 0.3f, 0.1f);
    engine::GameObject* visible = engine::GameObject::Create("Look", tab->transform());
    looks.select = Look("Select", visible->transform(), label, Color::FromHex("#FFB437"), Color::white);
    looks.deSelect = Look("DeSelect", visible->transform(), label, Color::FromHex("#7E8FB8"), Color::FromHex("#E4E9F5"));
    looks.select->gameObject()->SetActive(false);
    looks.visible = visible;
    return collider;
}

}  // namespace

ChangeInventoryType* BuildShelfSwitch(const glm::vec3& shown, const glm::vec3& hidden) {
    engine::GameObject* root = engine::GameObject::Create("ShelfSwitch");
    root->transform()->SetPosition(shown);
    auto* tabs = root->AddComponent<ChangeInventoryType>();
    engine::GameObject* buttons = engine::GameObject::Create("Buttons", root->transform());
    tabs->buttonParrent = buttons->transform();
    engine::GameObject* row = engine::GameObject::Create("Row", buttons->transform());
    tabs->horizontalMovePosParrebt = row->transform();
    // two tabs stand round the middle; with the third the row centres the middle tab
    engine::GameObject* normal = engine::GameObject::Create("NormalModePos", buttons->transform());
    // The tabs stand at -1.5, 0 and 1.5 in the row. Shifting the row by 0.75 puts items at -0.75
    // and characters at 0.75, even about the middle, with mythic out at 2.25.
    normal->transform()->SetLocalPosition({kTabGap * 0.5f, 0.0f, 0.0f});
    tabs->normalModePos = normal->transform();
    tabs->mysticModePos = engine::GameObject::Create("MysticModePos", buttons->transform())->transform();
    // Starts in the two-tab layout. Copying the local position works because the row and the
    // marker share a parent.
    row->transform()->SetLocalPosition(normal->transform()->localPosition());

    TabLooks items{}, characters{}, mythic{};
    tabs->itemsButton = Tab("ItemsTab", row->transform(), -kTabGap, "道具", items);
    tabs->charactersButton = Tab("CharactersTab", row->transform(), 0.0f, "角色", characters);
    tabs->mythicButton = Tab("MythicTab", row->transform(), kTabGap, "神话", mythic);
    tabs->itemsSelect = items.select;
    tabs->itemsDeSelect = items.deSelect;
    tabs->itemsObj = items.visible;
    tabs->charactersSelect = characters.select;
    tabs->charactersDeSelect = characters.deSelect;
    tabs->charactersObj = characters.visible;
    tabs->mythicSelect = mythic.select;
    tabs->mythicDeSelect = mythic.deSelect;
    tabs->mythicObj = mythic.visible;

    // Kept outside the root, so the target stays put while the row moves to it.
    engine::GameObject* hide = engine::GameObject::Create("ShelfSwitchHidePos");
    hide->transform()->SetPosition(hidden);
    tabs->hidePos = hide->transform();
    return tabs;
}
