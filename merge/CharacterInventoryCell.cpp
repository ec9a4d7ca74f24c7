/*
 * Fills a cell from a character's data. ItemData stores the record, and SpawnItem rebuilds what
 * depends on it: the model, the pedestal, the labels and the routine that keeps the model in
 * place. A cell can be filled again, as the old model and routine are removed first.
 */
#include "merge/CharacterInventoryCell.h"

#include "characters/AnimationHeightFix.h"
#include "characters/Animations.h"
#include "characters/BattleCharacterData.h"
#include "engine/text/Format.h"
#include "foundation/Extensions.h"
#include "engine/ui/Sprites.h"
#include "foundation/DataHolder.h"
#include "merge/ObjectTags.h"

namespace {
// the fix keeps the model in place this often
constexpr float kFixPeriod = 0.1f;
}  // namespace

void CharacterInventoryCell::ItemData(std::shared_ptr<MergeCharacterData> data) {
    itemData = std::move(data);
    SpawnItem();
}

void CharacterInventoryCell::SpawnItem() {
    // Stopped before the old model is destroyed, because the routine works on that model.
    if (fixHeightRoutine) StopRoutine(fixHeightRoutine);
    fixHeightRoutine = {};
    if (!itemPos || !itemData) return;
    Extensions::DestroyAllChild(itemPos.Get());
    engine::GameObject* made = engine::Instantiate(itemPrefab, itemPos.Get());
    // If no model comes out of the prefab, item is empty, and the pedestal and labels are still
    // set.
    item = made ? made->GetComponent<MergeCharacter>() : nullptr;
    if (MergeCharacter* model = item.Get()) {
        Extensions::SetToParent(model->transform(), itemPos.Get());
        SetupModel(*model);
        model->SetAnimations(Animations::Idle);
        if (engine::Collider* first = model->gameObject()->GetComponentInChildren<engine::Collider>(true))
            first->gameObject()->SetTag(ObjectTags::ItemInCell);
    }
    // The whole table is walked, so the pedestal of the previous rarity goes off as the new one
    // comes on.
    for (auto& [rarity, pedestal] : itemsTable)
        if (pedestal) pedestal->SetActive(rarity == itemData->rarity.rarity);
    ShowLabels();
    fixHeightRoutine = StartRoutine(FixRoutine());
}

void CharacterInventoryCell::SetupModel(MergeCharacter& model) { model.Setup(itemData); }

void CharacterInventoryCell::ShowLabels() {
    if (nameText) nameText->text = itemData->characterName;
    if (elementImage && itemData->mainType) elementImage->sprite = engine::ui::Sprites::Named(DataHolder::Instance()->elementData.GetElementImage(itemData->mainType->element));
    if (powerText) {
        // The power shown is worked out from the record by a temporary BattleCharacterData, so the
        // label changes only when ShowLabels runs again.
        BattleCharacterData stats;
        stats.Init(*itemData);
        powerText->text = engine::Format("战斗力：{0}", stats.power);
    }
}

void CharacterInventoryCell::SetItemsPosToZero() {
    if (engine::Transform* model = ModelTransform()) model->SetLocalPosition(glm::vec3(0.0f));
}

engine::Routine CharacterInventoryCell::FixRoutine() {
    // Looked up once, since SpawnItem starts a new routine for each new model.
    engine::Ref<AnimationHeightFix> fix;
    if (MergeCharacter* model = item.Get()) fix = model->gameObject()->GetComponentInChildren<AnimationHeightFix>();
    while (true) {
        if (engine::Transform* model = ModelTransform()) {
            // Pulls the model back to the middle but leaves its height alone: (0.3, 1.2, -0.1)
            // becomes (0, 1.2, 0).
            if (isFixLocalPos) model->SetLocalPosition({0.0f, model->localPosition().y, 0.0f});
            if (isFixHeight)
                if (AnimationHeightFix* height = fix.Get())
                    if (engine::Collider* ground = groundCollider.Get()) height->Fix(*ground, kFixPeriod);
        }
        // The loop has no end of its own; SpawnItem stops it through fixHeightRoutine.
        co_await engine::WaitForSeconds(kFixPeriod);
    }
}
