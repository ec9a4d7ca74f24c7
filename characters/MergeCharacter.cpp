/*
 * Assembles a character's model from its record and links it to animation, physics and visibility.
 * Setup stores the record, instantiates body and hands under modelParrent, looks the components up
 * again and then subscribes to the visibility events. Those events switch the tails that
 * SetupModel collected. Destroying the component drops the subscription.
 */
#include "characters/MergeCharacter.h"

#include "characters/HandSpawnPointHolder.h"
#include "characters/RangeObjectHolder.h"
#include "engine/core/Engine.h"

void MergeCharacter::Awake() { SetupLinks(); }

void MergeCharacter::OnDestroy() { UnsubscribeFromVisibility(); }

// Runs in Awake for what is already on the object and again after SetupModel, because the new
// models can bring components of their own.
void MergeCharacter::SetupLinks() {
    animationController = gameObject()->GetComponent<AnimationController>();
    rigidbody = gameObject()->GetComponent<engine::Rigidbody>();
    visibleCatcher = gameObject()->GetComponentInChildren<VisibleCatcher>(true);
}

void MergeCharacter::SubscribeToVisibility() {
    // Dropping the earlier subscription first keeps a repeated call from registering the tail
    // handlers twice.
    UnsubscribeFromVisibility();
    VisibleCatcher* catcher = visibleCatcher.Get();
    if (!catcher) return;
    // Kept apart from visibleCatcher, which SetupLinks may point at another catcher before the
    // tokens are removed from this one.
    subscribedCatcher_ = catcher;
    onVisibleToken_ = catcher->OnVisible.Add([this] { EnableTail(); });
    onInvisibleToken_ = catcher->OnInvisible.Add([this] { DisableTail(); });
}

void MergeCharacter::UnsubscribeFromVisibility() {
    if (VisibleCatcher* catcher = subscribedCatcher_.Get()) {
        catcher->OnVisible.Remove(onVisibleToken_);
        catcher->OnInvisible.Remove(onInvisibleToken_);
    }
    // With the reference cleared, a second call finds no catcher and does nothing.
    subscribedCatcher_.reset();
}

void MergeCharacter::DebugSetup(const InventoryItemData* body, const InventoryItemData* weapon,
                                const InventoryItemData* texture) {
    auto record = std::make_shared<MergeCharacterData>();
    record->Init("", body, weapon, texture, RarityData::RarityColorValue{}, MythicalAddData{}, AddStatsData{});
    Setup(std::move(record));
}

void MergeCharacter::Setup(std::shared_ptr<MergeCharacterData> record) {
    // The order matters: SetupModel reads data, and the links can be found only once the models
    // exist.
    data = std::move(record);
    SetupModel();
    SetupLinks();
    if (animationController) animationController->Setup(data);
    SubscribeToVisibility();
}

void MergeCharacter::SetupModel() {
    if (!data || !modelParrent) return;
    const model::ModelKit& kit = modelKit ? *modelKit : model::ModelKit::Default();
    // Without a texture item the kits are asked for the None variant.
    const ItemType variant = data->textureType ? data->textureType->type : ItemType::None;

    HandSpawnPointHolder* points = nullptr;
    if (data->mainType) {
        if (const engine::Prefab body = kit.Models(*data->mainType).GetMainModel(variant)) {
            engine::GameObject* model = engine::Instantiate(body, modelParrent.Get());
            // Stays null when the body has no holder; the hands then remain directly under
            // modelParrent.
            points = model->GetComponent<HandSpawnPointHolder>();
            model->transform()->SetLocalPosition(glm::vec3(0.0f));
        }
    }
    if (data->weaponType) {
        const model::ItemModels& weapon = kit.Models(*data->weaponType);
        engine::GameObject* hands[2] = {nullptr, nullptr};
        if (const engine::Prefab left = weapon.GetLeftHandModel(variant)) hands[0] = engine::Instantiate(left, modelParrent.Get());
        if (const engine::Prefab right = weapon.GetRightHandModel(variant)) hands[1] = engine::Instantiate(right, modelParrent.Get());
        // Muzzles and firing effects are gathered for ranged weapons only, from the left hand and
        // then the right.
        if (data->weaponType->isRange) {
            for (engine::GameObject* hand : hands) {
                const RangeObjectHolder* range = hand ? hand->GetComponent<RangeObjectHolder>() : nullptr;
                if (!range) continue;
                if (range->bulletSpawnPoint) bulletSpawnPoints.push_back(range->bulletSpawnPoint);
                onFireParticles.insert(onFireParticles.end(), range->onFireParticles.begin(), range->onFireParticles.end());
                fullFireParticles.insert(fullFireParticles.end(), range->fullFireParticles.begin(),
                                         range->fullFireParticles.end());
            }
        }
        engine::Transform* const targets[2] = {points ? points->leftHandPoint.Get() : nullptr,
                                               points ? points->rightHandPoint.Get() : nullptr};
        for (int i = 0; i < 2; ++i) {
            if (!hands[i] || !targets[i]) continue;
            hands[i]->transform()->SetParent(targets[i], true);
            // The position is local, so it is zeroed after the new parent is set; this puts the
            // hand exactly on its point.
            hands[i]->transform()->SetLocalPosition(glm::vec3(0.0f));
        }
    }
    // Collected after body and hands are in place, so both are covered. Colliders disabled at this
    // moment are left out, and SetPhysics will not switch them on.
    modelColliders.clear();
    for (engine::Collider* collider : gameObject()->GetComponentsInChildren<engine::Collider>())
        if (collider->enabled()) modelColliders.emplace_back(collider);
    tails.clear();
    for (model::TailMotion* tail : gameObject()->GetComponentsInChildren<model::TailMotion>()) tails.emplace_back(tail);
}

void MergeCharacter::SetAnimations(const std::string& key) {
    if (animationController) animationController->SetAnimations(key);
}

void MergeCharacter::SetAnimations(const std::string& key, float time) {
    if (animationController) animationController->SetAnimations(key, time);
}

void MergeCharacter::SetModelScale(float scale) {
    if (modelParrent) modelParrent->SetLocalScale(glm::vec3(scale));
}

void MergeCharacter::SetPhysics(bool isActive) {
    // Animators and physics take opposite states, so they do not both drive the model.
    if (animationController) animationController->SetAnimatorsActive(!isActive);
    if (rigidbody) rigidbody->SetKinematic(!isActive);
    for (const auto& collider : modelColliders)
        if (collider) collider->SetEnabled(isActive);
}

void MergeCharacter::EnableTail() {
    for (const auto& tail : tails) {
        if (!tail) continue;
        // The two flags change together and in opposite directions; DisableTail sets the reverse
        // pair.
        tail->motionEnabled = true;
        tail->rootToParent = false;
    }
}

void MergeCharacter::DisableTail() {
    for (const auto& tail : tails) {
        if (!tail) continue;
        tail->motionEnabled = false;
        tail->rootToParent = true;
    }
}

engine::ParticleSystem* MergeCharacter::GetFireParticle(std::size_t spawnPointIndex) const {
    if (spawnPointIndex >= onFireParticles.size()) return nullptr;
    return onFireParticles[spawnPointIndex].Get();
}
