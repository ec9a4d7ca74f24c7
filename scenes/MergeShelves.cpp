/*
 * Builds three shelves as object trees in code and hands their parts to the controllers by setting
 * fields. The public builders share Frame, which makes the root, the cell holder, the colliders
 * and the hide point, and they differ mainly in the cell function they pass to it. The shelf keeps
 * that function as its cell prefab; calling it with a parent builds one cell with its boards,
 * labels and model function. Rarity colours are read from DataHolder during that call, so the data
 * has to be loaded by then.
 */
#include "scenes/MergeShelves.h"

#include <string>

#include "characters/MergeCharacterTemplate.h"
#include "characters/MythicCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "foundation/DataHolder.h"
#include "merge/InventoryItem.h"
#include "merge/MythicCharacterInventoryCell.h"
#include "scenes/MergeScenePieces.h"

namespace MergeShelves {

namespace {

using engine::Color;
using engine::MeshShapes;
using namespace MergeScenePieces;
using engine::ui::UIBuilder::TextSize;
using Rarity = RarityData::RarityEnum;

const Color kPedestal = Color::FromHex("#FFF1DC");
const Color kNamePlate{0.1f, 0.14f, 0.28f, 0.55f};
const Color kLockText = Color::FromHex("#FFD54A");

// the tilted plane a carried model follows, from the shelf up over the barrel's mouth
constexpr float kMovePlaneTilt = -12.3f;

// Falls back to white both when the rarity has no position and when the position gives no row, so
// a gap in the data shows up as a white part.
Color RarityColor(Rarity rarity) {
    const RarityData& rarities = DataHolder::Instance()->rarityData;
    const int position = rarities.PositionOf(rarity);
    const RarityData::RarityColorValue* row = position >= 0 ? rarities.AtPosition(position) : nullptr;
    return row ? row->color : Color::white;
}

// Centre and size are in the cell's own space: for an item cell, a centre of 0.85 and a height of
// 1.9 reach from 0.1 below the origin to 1.8 above it.
void SetCellCollider(engine::GameObject* cell, const glm::vec3& center, const glm::vec3& size) {
    cell->SetLayer(engine::LayerMask::NameToLayer("Cell"));
    auto* box = cell->AddComponent<engine::BoxCollider>();
    box->center = center;
    box->size = size;
}

// --- item cells

engine::GameObject* ItemModelTemplate(engine::Transform* parent) {
    engine::GameObject* item = engine::GameObject::Create("Item", parent);
    // Kinematic from the start, so gravity does not pull the model off its cell.
    item->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    item->AddComponent<InventoryItem>();
    return item;
}

engine::GameObject* PopupLabel(engine::Transform* parent) {
    engine::ui::Text* label = WorldLabel("Popup", parent, {0.5f, 0.5f}, {400, 180}, {0, 0}, "", TextSize::Title, Color::FromHex("#7CFF6B"));
    label->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    return label->gameObject();
}

// The cell's origin is the level the model stands on: the pedestal is 0.16 high and centred at
// -0.08, which puts its top at 0, where ItemPos is left. A taller pedestal needs a lower centre.
engine::GameObject* ItemCell(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("ItemCell", parent);
    auto* cell = root->AddComponent<ItemInventoryCell>();
    SetCellCollider(root, {0.0f, 0.85f, 0.0f}, {1.5f, 1.9f, 1.2f});
    engine::Transform* t = root->transform();
    // a board of each rarity behind the model; the item cells show the Rare one
    for (int r = 0; r < RarityData::RarityCount; ++r) {
        // The cast needs the rarity values to run from 0 to RarityCount - 1 without gaps, as each
        // becomes a key of itemsTable.
        const auto rarity = static_cast<Rarity>(r);
        engine::GameObject* board = Model("Board" + RarityName(rarity), MeshShapes::RoundedBox({1.45f, 1.25f, 0.12f}, 0.12f),
                                          RarityColor(rarity), {0.0f, 0.62f, 0.62f}, t);
        // The boards share one place, so they start hidden and the cell has to turn on just one.
        board->SetActive(false);
        cell->itemsTable[rarity] = board;
    }
    Model("Pedestal", MeshShapes::RoundedBox({1.35f, 0.16f, 1.0f}, 0.07f), kPedestal, {0.0f, -0.08f, 0.0f}, t, true);
    // the model leans back a little to show the player its face
    engine::GameObject* itemPos = engine::GameObject::Create("ItemPos", t);
    itemPos->transform()->SetLocalEulerAngles({-20.0f, 0.0f, 0.0f});
    itemPos->transform()->SetLocalScale(glm::vec3(1.15f));
    cell->itemPos = itemPos->transform();
    cell->itemPrefab = ItemModelTemplate;
    cell->popupTextPrefab = PopupLabel;

    engine::ui::RectTransform* top = WorldCanvas("NameCanvas", t, {300, 80}, {0.0f, 1.82f, 0.3f});
    engine::ui::Image* plate = WorldImage("NameBg", top, {0.5f, 0.5f}, {300, 80}, {0, 0}, nullptr, kNamePlate);
    // The plate and the name are siblings on the canvas, so hiding nameBg leaves the text showing;
    // they have to be switched separately.
    cell->nameBg = plate->gameObject();
    cell->itemNameText = WorldLabel("Name", top, {0.5f, 0.5f}, {300, 80}, {0, 0}, "", TextSize::Body, Color::white);

    engine::ui::RectTransform* bottom = WorldCanvas("CountCanvas", t, {300, 120}, {0.0f, 0.1f, -0.62f});
    cell->countText = WorldLabel("Count", bottom, {0.5f, 0.5f}, {300, 120}, {0, 0}, "0", TextSize::Title, Color::white);
    cell->lockIcon = WorldImage("Lock", bottom, {0.5f, 0.5f}, {88, 88}, {-104, 0}, engine::ui::Sprites::Lock(), Color::white)->gameObject();
    // A child of the lock icon, so both show and hide together. Its offset counts from the icon:
    // -104 + 184 puts its centre at 80 on the canvas.
    cell->lockText = WorldLabel("LockText", cell->lockIcon->transform(), {0.5f, 0.5f}, {300, 80}, {184, 0}, "", TextSize::Small, kLockText);
    cell->rvIcon = WorldImage("AdIcon", bottom, {0.5f, 0.5f}, {112, 112}, {0, 8}, engine::ui::Sprites::AdMarker(), Color::white)->transform();
    cell->lockIcon->SetActive(false);
    cell->rvIcon->gameObject()->SetActive(false);

    engine::GameObject* sparkle = engine::GameObject::Create("NewItems", t);
    sparkle->transform()->SetLocalPosition({0.0f, 0.6f, -0.3f});
    auto* particles = sparkle->AddComponent<engine::ParticleSystem>();
    particles->startColor = Color::FromHex("#FFE066");
    particles->startSpeed = 2.2f;
    particles->startSize = 0.12f;
    particles->startLifetime = 0.6f;
    particles->shapeAngle = 60.0f;
    particles->bursts = {engine::ParticleSystem::Burst{0.0f, 16}};
    cell->newItemsParticle = particles;
    return root;
}

// --- character cells

template <class Cell, class CharacterT>
engine::GameObject* CharacterCell(engine::Transform* parent, bool withPower) {
    // Serves both character shelves, so Cell must have every field used below. That includes
    // powerText even where withPower is false, since a plain if is still compiled for each Cell
    // type.
    engine::GameObject* root = engine::GameObject::Create("CharacterCell", parent);
    auto* cell = root->AddComponent<Cell>();
    SetCellCollider(root, {0.0f, 1.0f, 0.0f}, {1.5f, 2.1f, 1.2f});
    engine::Transform* t = root->transform();
    for (int r = 0; r < RarityData::RarityCount; ++r) {
        const auto rarity = static_cast<Rarity>(r);
        engine::GameObject* pedestal =
            Model("Pedestal" + RarityName(rarity), MeshShapes::Cylinder(0.62f, 0.22f), RarityColor(rarity), {0.0f, 0.11f, 0.0f}, t, true);
        pedestal->SetActive(false);
        cell->itemsTable[rarity] = pedestal;
    }
    // the top of the pedestal, which the height fix sets the feet on
    engine::GameObject* ground = engine::GameObject::Create("Ground", t);
    // The box matches the visible pedestal: its width of 1.24 is twice the radius of 0.62, and a
    // height of 0.22 round a centre of 0.11 puts its top at 0.22, the height of ItemPos below.
    // Change them together, or the feet float or sink.
    ground->SetLayer(engine::LayerMask::NameToLayer("Ground"));
    ground->transform()->SetLocalPosition({0.0f, 0.11f, 0.0f});
    auto* top = ground->AddComponent<engine::BoxCollider>();
    top->size = {1.24f, 0.22f, 1.24f};
    cell->groundCollider = top;

    engine::GameObject* itemPos = engine::GameObject::Create("ItemPos", t);
    itemPos->transform()->SetLocalPosition({0.0f, 0.22f, 0.0f});
    itemPos->transform()->SetLocalScale(glm::vec3(0.75f));
    cell->itemPos = itemPos->transform();
    cell->itemPrefab = [](engine::Transform* p) { return CreateMergeCharacter<CharacterT>("Character", p)->gameObject(); };

    engine::ui::RectTransform* labels = WorldCanvas("Labels", t, {300, 100}, {0.0f, 2.0f, 0.2f});
    WorldImage("NameBg", labels, {0.5f, 0.5f}, {300, 88}, {0, 0}, nullptr, kNamePlate);
    cell->elementImage = WorldImage("Element", labels, {0.0f, 0.5f}, {80, 80}, {36, 0}, nullptr, Color::white);
    cell->elementImage->type = engine::ui::Image::Type::Simple;
    cell->nameText = WorldLabel("Name", labels, {0.5f, 0.5f}, {220, 88}, {32, 0}, "", TextSize::Body, Color::white);
    // Without power the whole canvas is left out and powerText is not assigned, so shared code
    // cannot count on it.
    if (withPower) {
        engine::ui::RectTransform* power = WorldCanvas("PowerCanvas", t, {340, 88}, {0.0f, 0.12f, -0.7f});
        cell->powerText = WorldLabel("Power", power, {0.5f, 0.5f}, {340, 88}, {0, 0}, "", TextSize::Small, Color::FromHex("#FFE38A"));
        cell->powerText->horizontalOverflow = engine::ui::Text::HorizontalWrapMode::Overflow;
    }
    return root;
}

// --- the frame every shelf shares

template <class Shelf>
Shelf* Frame(const std::string& name, std::shared_ptr<InventorySettings> settings, const Places& places, engine::Prefab cell) {
    // The parts below hang under this root with local positions, so they travel with the shelf
    // when it moves.
    engine::GameObject* root = engine::GameObject::Create(name);
    root->transform()->SetPosition(places.shown);
    auto* shelf = root->AddComponent<Shelf>();
    shelf->inventorySettings = std::move(settings);
    shelf->cellPrefab = std::move(cell);
    shelf->cellsParrent = engine::GameObject::Create("Cells", root->transform())->transform();

    engine::GameObject* strip = GlassModel("RayCatcher", MeshShapes::Box({1.0f, 2.1f, 1.3f}), Color(1.0f, 1.0f, 1.0f, 0.18f),
                                           {0.0f, 0.95f, -0.05f}, root->transform());
    strip->SetLayer(engine::LayerMask::NameToLayer("Strip"));
    // The collider repeats the glass block's size, so presses land where the strip is drawn;
    // change both together. The move plane shares the Strip layer, so a ray masked to that layer
    // can hit either, and the collider hit tells them apart.
    strip->AddComponent<engine::BoxCollider>()->size = {1.0f, 2.1f, 1.3f};
    shelf->rayCatcher = strip->GetComponent<engine::BoxCollider>();

    engine::GameObject* plane = engine::GameObject::Create("MovePlane", root->transform());
    plane->SetLayer(engine::LayerMask::NameToLayer("Strip"));
    plane->transform()->SetLocalPosition({0.0f, 1.6f, 2.75f});
    // The tilt lifts the far edge. The box is 8 deep, so its ends lie about 4 * sin(12.3°) = 0.85
    // above and below the centre at 1.6: near 0.75 on the shelf's side and 2.45 at the far end.
    plane->transform()->SetLocalEulerAngles({kMovePlaneTilt, 0.0f, 0.0f});
    plane->AddComponent<engine::BoxCollider>()->size = {16.0f, 0.02f, 8.0f};
    shelf->movePlane = plane->GetComponent<engine::BoxCollider>();

    // Has no parent, because a target under the root would move away with the shelf.
    engine::GameObject* hide = engine::GameObject::Create(name + "HidePos");
    hide->transform()->SetPosition(places.hidden);
    shelf->inventoryHidePos = hide->transform();
    shelf->autoDropPoint = places.autoDropPoint;
    return shelf;
}

// Shelf needs a noItemsText field. The handle is the whole canvas, which starts hidden, so the
// shelf has to turn it on when it is empty.
template <class Shelf>
void AddNoItemsText(Shelf* shelf) {
    engine::ui::RectTransform* canvas = WorldCanvas("NoItems", shelf->transform(), {840, 160}, {0.0f, 0.9f, 0.0f});
    WorldLabel("Text", canvas, {0.5f, 0.5f}, {840, 160}, {0, 0}, "还没有角色，快去合成吧！", TextSize::Body, Color::white);
    shelf->noItemsText = canvas->gameObject();
    canvas->gameObject()->SetActive(false);
}

}  // namespace

ItemsInventoryController* BuildItemsShelf(std::shared_ptr<InventorySettings> settings, const Places& places) {
    return Frame<ItemsInventoryController>("ItemsShelf", std::move(settings), places, ItemCell);
}

CharactersInventoryController* BuildCharactersShelf(std::shared_ptr<InventorySettings> settings, const Places& places) {
    auto* shelf = Frame<CharactersInventoryController>("CharactersShelf", std::move(settings), places, [](engine::Transform* p) {
        return CharacterCell<CharacterInventoryCell, MergeCharacter>(p, true);
    });
    AddNoItemsText(shelf);
    return shelf;
}

// Shares the frame and cell layout of the characters shelf, with mythic cell and model types and
// no power label.
MythicCharactersInventoryController* BuildMythicShelf(std::shared_ptr<InventorySettings> settings, const Places& places) {
    auto* shelf = Frame<MythicCharactersInventoryController>("MythicShelf", std::move(settings), places, [](engine::Transform* p) {
        return CharacterCell<MythicCharacterInventoryCell, MythicCharacterController>(p, false);
    });
    AddNoItemsText(shelf);
    return shelf;
}

}  // namespace MergeShelves
