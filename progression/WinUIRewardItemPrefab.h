#pragma once
#include <functional>
#include <memory>

#include "characters/InventoryItemData.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"

// The 3D stage of the rewards, far from every scene: the item turns and bobs before its own camera.
// One picture serves every item shown, so nothing piles up battle after battle.
class WinUIRewardItemPrefab : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Transform> modelParrent;
    float modelScaleTime = 0.6f;
    float modelRotateSpeed = 60.0f;  // degrees a second
    float modelMoveOffset = 0.12f;
    float modelMoveTime = 2.0f;
    std::vector<engine::Ref<engine::ParticleSystem>> OnDestroyVFX;
    engine::Ref<engine::ParticleSystem> backVFX;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    engine::Ref<engine::GameObject> curItem;

    static constexpr int kPictureSize = 512;

    // Shows the item; the callback runs when it has grown. Returns the stage's picture.
    std::shared_ptr<engine::RenderTexture> Setup(const InventoryItemData& item, std::function<void()> onAnimationEndCallback);
    // Takes the item away; the callback runs once it is gone (at once when nothing is shown).
    void Clear(std::function<void()> callback);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Bob();
    engine::Routine AfterFrame(std::function<void()> callback);
};
