#pragma once
#include <map>
#include <memory>
#include <string>

#include "characters/MergeCharacter.h"
#include "characters/MergeCharacterData.h"
#include "characters/RarityData.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One cell of the characters shelf: the character's model on a pedestal of its rarity, with its
// name, the icon of its element and its power. The model is kept centred and on the ground.
class CharacterInventoryCell : public engine::Component {
public:
    // editor
    engine::Ref<engine::Transform> itemPos;
    engine::Prefab itemPrefab;  // a character template
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> powerText;
    engine::Ref<engine::ui::Image> elementImage;
    engine::Ref<engine::Collider> groundCollider;
    std::map<RarityData::RarityEnum, engine::Ref<engine::GameObject>> itemsTable;
    // run time
    engine::Ref<MergeCharacter> item;
    std::shared_ptr<MergeCharacterData> itemData;
    bool isFixLocalPos = true;
    bool isFixHeight = true;
    engine::RoutineHandle fixHeightRoutine;

    MergeCharacter* Item() const { return item.Get(); }
    engine::Transform* ItemPos() const { return itemPos.Get(); }
    engine::Transform* ModelTransform() const { return item ? item->transform() : nullptr; }
    // Takes the record and makes its model.
    void ItemData(std::shared_ptr<MergeCharacterData> data);
    void SpawnItem();
    void SetItemsPosToZero();

protected:
    // the model's own set-up and the cell's labels (the mythic cell labels them its way)
    virtual void SetupModel(MergeCharacter& model);
    virtual void ShowLabels();

private:
    engine::Routine FixRoutine();
};
