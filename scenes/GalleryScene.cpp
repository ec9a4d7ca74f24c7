/*
 * Shows up to 19 catalogue items on shelves before a fixed camera, as characters in the upper set
 * and as bare models in the lower. The builder places camera, sun and boards, then hands each
 * index to Character and Item. Both get their place from Slot with a different top height, so a
 * character and its item share a column. The catalogue is loaded once and shared by all of them.
 */
#include "scenes/GalleryScene.h"

#include <string>

#include "characters/Animations.h"
#include "characters/InventoryItemData.h"
#include "characters/MergeCharacter.h"
#include "characters/model/ModelKit.h"
#include "engine/core/Engine.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/text/Format.h"

namespace {

constexpr int kColumns = 5;
constexpr float kColumnGap = 1.75f;
constexpr float kRowGap = 1.9f;
constexpr float kTopRow = 13.3f;
// Clears the four upper rows and adds a gap of 0.4: 13.3 - 4 * 1.9 - 0.4 = 5.3.
constexpr float kItemsTopRow = kTopRow - 4.0f * kRowGap - 0.4f;

// Loaded on the first call and kept until the program ends, so the pointers Character takes into
// it stay valid.
const InventoryItemsData& Catalogue() {
    static const InventoryItemsData catalogue = [] {
        std::string error;
        const std::string text = engine::ReadTextFile(model::DataPath("items.json"), error);
        auto parsed = engine::FromJson<InventoryItemsData>(text);
        // A failed read or parse is logged and the scene still builds from whatever the parse
        // returned; with no items the shelves stay empty.
        if (!error.empty() || !parsed.ok()) engine::Log::Error("gallery: cannot read items.json " + error + parsed.error);
        return parsed.value;
    }();
    return catalogue;
}

// Turns an index into a place on the shelves, filling rows of five from the top. Index 7 is row 1,
// column 2, so x is (2 - 2) * 1.75 = 0 and y is topY - 1.9.
glm::vec3 Slot(int index, float topY) {
    const int row = index / kColumns;
    const int column = index % kColumns;
    // Centres the short last row: indices 15 to 18 make a row of four, so index 15 sits at x = 1.5
    // * 1.75 = 2.625, not 3.5. The 19 must match the cap in BuildGalleryScene.
    const int inRow = std::min(kColumns, 19 - row * kColumns);
    // the camera looks back along -z, so the first column sits at +x, on the left of the picture
    const float x = (0.5f * static_cast<float>(inRow - 1) - static_cast<float>(column)) * kColumnGap;
    return {x, topY - static_cast<float>(row) * kRowGap, 0.0f};
}

void Shelf(float y, const engine::Color& color) {
    engine::GameObject* board = engine::GameObject::Create("Shelf");
    // Lowered by half the 0.16 thickness, so the top face lies at y, the height Slot gives the
    // models.
    board->transform()->SetPosition({0.0f, y - 0.08f, 0.0f});
    board->AddComponent<engine::MeshFilter>()->mesh = engine::MeshShapes::RoundedBox({9.4f, 0.16f, 1.5f}, 0.06f);
    board->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create(color));
}

// a soft shadow under the model, so nothing floats
void Ground(engine::GameObject* model, float y) {
    if (auto* renderer = model->GetComponentInChildren<engine::MeshRenderer>()) {
        renderer->castShadows = true;
        renderer->shadowGroundY = y;
        renderer->shadowRadius = 0.55f;
    }
}

void Character(int index, const InventoryItemsData& items) {
    const std::size_t count = items.items.size();
    const std::size_t i = static_cast<std::size_t>(index);
    // every body, with weapons and textures of other kinds so both vary along the shelf
    const InventoryItemData* body = &items.items[i];
    // Steps of 7 and 5 wrap around the catalogue: with 19 items, body 1 gets weapon 9 and texture
    // 8. The count cannot be zero here, as the caller's loop does not run on an empty catalogue.
    const InventoryItemData* weapon = &items.items[(i * 7 + 2) % count];
    const InventoryItemData* texture = &items.items[(i * 5 + 3) % count];

    engine::GameObject* root = engine::GameObject::Create("Character " + ItemTypeName(body->type));
    const glm::vec3 at = Slot(index, kTopRow);
    root->transform()->SetPosition(at);
    root->transform()->SetEulerAngles({0.0f, 15.0f, 0.0f});
    root->AddComponent<AnimationController>();
    auto* character = root->AddComponent<MergeCharacter>();
    character->modelParrent = engine::GameObject::Create("Model", root->transform())->transform();
    character->SetModelScale(0.9f);
    // a few crowned ones: the Legendary and Mystical pieces
    const auto rarity = static_cast<RarityData::RarityEnum>(index % RarityData::RarityCount);
    auto record = std::make_shared<MergeCharacterData>();
    record->Init(ItemTypeName(body->type), body, weapon, texture, RarityData::RarityColorValue{rarity, {}}, {}, {});
    character->Setup(std::move(record));
    const char* poses[] = {Animations::Idle, Animations::AttackIdle, Animations::Pose};
    character->SetAnimations(poses[index % 3], 0.0f);
    Ground(root, at.y);
}

void Item(int index, const InventoryItemData& item) {
    const glm::vec3 at = Slot(index, kItemsTopRow);
    engine::GameObject* model = engine::Instantiate(model::ModelKit::Default().Models(item).itemModel);
    // Without a model the slot is left empty and the remaining items keep their places.
    if (!model) return;
    model->transform()->SetPosition(at);
    model->transform()->SetEulerAngles({0.0f, -20.0f, 0.0f});
    model->transform()->SetLocalScale(glm::vec3(0.75f));
    Ground(model, at.y);
}

}  // namespace

void BuildGalleryScene(engine::Scene&) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->fieldOfView = 60.0f;
    lens->farClipPlane = 100.0f;
    // The rows run from y = 13.3 down to -0.4, so the camera aims near their middle.
    camera->transform()->SetPosition({0.0f, 7.8f, 15.0f});
    camera->transform()->LookAt({0.0f, 6.9f, 0.0f});

    engine::GameObject* sun = engine::GameObject::Create("Sun");
    sun->AddComponent<engine::Light>();
    sun->transform()->SetEulerAngles({45.0f, 150.0f, 0.0f});

    const InventoryItemsData& items = Catalogue();
    for (int row = 0; row < 4; ++row) {
        Shelf(kTopRow - static_cast<float>(row) * kRowGap, engine::Color(0.93f, 0.85f, 0.72f));
        Shelf(kItemsTopRow - static_cast<float>(row) * kRowGap, engine::Color(0.78f, 0.88f, 0.95f));
    }
    // Caps the loop at what four rows and Slot's centring are laid out for; a shorter catalogue
    // leaves the last slots free.
    const int kinds = std::min<int>(static_cast<int>(items.items.size()), 19);
    for (int i = 0; i < kinds; ++i) {
        Character(i, items);
        Item(i, items.items[static_cast<std::size_t>(i)]);
    }
}
