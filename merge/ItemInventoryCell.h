#pragma once
#include <map>
#include <vector>

#include "characters/InventoryItemData.h"
#include "characters/RarityData.h"
#include "characters/StartItemsHolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "merge/InventoryItem.h"
#include "merge/MonoTextureEnabler.h"

// One cell of the items shelf: the item's model, its name and how many the player owns; grey
// when none is owned, locked until the league in which the item starts to drop, a rewarded
// refill of an empty cell, and "+N" over items won since the merge scene was last shown.
class ItemInventoryCell : public engine::Component {
public:
    // editor
    engine::Ref<engine::Transform> itemPos;
    engine::Prefab itemPrefab;  // an object with an InventoryItem
    engine::Ref<engine::ui::Text> countText;
    engine::Ref<engine::Transform> rvIcon;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::ui::Text> lockText;
    // a label with a canvas group, made under the count label
    std::function<engine::GameObject*(engine::Transform* parent)> popupTextPrefab;
    engine::Ref<engine::ParticleSystem> newItemsParticle;
    engine::Ref<engine::GameObject> nameBg;
    std::map<RarityData::RarityEnum, engine::Ref<engine::GameObject>> itemsTable;
    engine::Ref<engine::ui::Text> itemNameText;
    // run time
    engine::Ref<InventoryItem> item;
    const InventoryItemData* itemData = nullptr;
    int count = 0;
    engine::Color startColortext;
    std::vector<engine::Ref<MonoTextureEnabler>> monoTextureEnablers;
    bool isBlock = false;  // league-locked with no refill offered; cannot be carried

    InventoryItem* Item() const { return item.Get(); }
    engine::Transform* ItemPos() const { return itemPos.Get(); }
    engine::Transform* ModelTransform() const { return item ? item->transform() : nullptr; }
    // Takes an entry: its item, its count and a fresh model.
    void ItemData(const ItemsInInventoryEntry& entry);
    // The count (never below 0); an empty cell flashes when asked.
    int Count();

    void ChangeCount(int value, bool isUpdateModel);
    void SpawnItem();
    void CalculateBlockLeague();
    // colour textures with a count above 0, grey ones otherwise
    void ControllMonoTexture();
    void ControllMonoTexture(bool isColor);
    void ShowPopupAsync(int popupCount);
    void ShowOrHide(float);

protected:
    void OnEnable() override;

private:
    engine::Routine FadePopupLater(engine::Ref<engine::ui::CanvasGroup> group);
    void ShakeAdIcon();
};
