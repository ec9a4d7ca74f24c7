#pragma once
#include <memory>
#include <string>
#include <vector>

#include "characters/AnimationController.h"
#include "characters/MergeCharacterData.h"
#include "characters/model/ModelKit.h"
#include "characters/model/TailMotion.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/VisibleCatcher.h"

// A character on screen, put together from its three items: the body item's body model, the
// weapon item's two hand models, both in the variant the texture item's kind picks.
class MergeCharacter : public engine::Component {
public:
    // the record shown
    const std::shared_ptr<MergeCharacterData>& Data() const { return data; }

    virtual void DebugSetup(const InventoryItemData* body, const InventoryItemData* weapon, const InventoryItemData* texture);
    // Builds the model of the record and readies its animation; once per object.
    virtual void Setup(std::shared_ptr<MergeCharacterData> data);
    virtual void SetAnimations(const std::string& key);
    virtual void SetAnimations(const std::string& key, float time);
    // for animation events
    void SetANIM(const std::string& key) { SetAnimations(key); }

    void SetModelScale(float scale);
    // true: the model stops animating and falls and collides as one body; false: it animates,
    // kinematic, and its colliders are off
    void SetPhysics(bool isActive);
    void EnableTail();
    void DisableTail();

    // The firing effect shown at spawn point i, or nullptr when the weapon has fewer effects
    // than muzzles (the two lists come from different hand models and may differ in length).
    engine::ParticleSystem* GetFireParticle(std::size_t spawnPointIndex) const;

    // the models come from here; the game's kit when not set
    const model::ModelKit* modelKit = nullptr;

    std::shared_ptr<MergeCharacterData> data;
    engine::Ref<engine::Transform> modelParrent;
    engine::Ref<AnimationController> animationController;
    engine::Ref<engine::Rigidbody> rigidbody;
    std::vector<engine::Ref<engine::Collider>> modelColliders;
    std::vector<engine::Ref<engine::Transform>> bulletSpawnPoints;  // left hand's first
    std::vector<engine::Ref<engine::ParticleSystem>> onFireParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> fullFireParticles;
    std::vector<engine::Ref<model::TailMotion>> tails;
    // tails swing only while it reports the model in view
    engine::Ref<VisibleCatcher> visibleCatcher;

protected:
    void Awake() override;
    void OnDestroy() override;
    void SetupLinks();
    void SetupModel();

private:
    void SubscribeToVisibility();
    void UnsubscribeFromVisibility();
    engine::Ref<VisibleCatcher> subscribedCatcher_;
    engine::Event<>::Token onVisibleToken_ = 0;
    engine::Event<>::Token onInvisibleToken_ = 0;
};
