/*
 * Takes one reward item at a time through growing, bobbing and shrinking, drawn by its own camera
 * into a texture the caller displays. Setup starts the growth, whose completion starts Bob; Clear
 * stops the routines, shrinks the model and reports back a frame later. Setup replaces curItem
 * without destroying the old model, so Clear comes first and its callback has to be awaited: its
 * last step switches the camera off.
 */
#include "progression/WinUIRewardItemPrefab.h"

#include "characters/model/ModelKit.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

void WinUIRewardItemPrefab::Awake() {
    // off until it has a picture to draw into: a camera without one would paint over the screen
    if (camera) camera->SetEnabled(false);
}

void WinUIRewardItemPrefab::Start() {
    // Turns the stage and not the item, so the spin carries on from item to item. At the default
    // 60 degrees a second a full turn takes 6 seconds.
    if (modelParrent)
        engine::DORotate(modelParrent.Get(), {0.0f, 360.0f, 0.0f}, modelRotateSpeed)
            .SetRelative()
            .SetSpeedBased()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Incremental);
}

std::shared_ptr<engine::RenderTexture> WinUIRewardItemPrefab::Setup(const InventoryItemData& item, std::function<void()> onEnd) {
    engine::GameObject* model = engine::Instantiate(model::ModelKit::Default().Models(item).itemModel, modelParrent.Get());
    curItem = model;
    if (backVFX) backVFX->Play();
    // The tweens can finish after this component is gone, so their callbacks hold a Ref and test
    // it.
    engine::Ref<WinUIRewardItemPrefab> self(this);
    if (model) {
        model->transform()->SetLocalScale(glm::vec3(0.1f));
        engine::DOScale(model->transform(), 1.0f, modelScaleTime).SetEase(engine::Ease::OutElastic).OnComplete([self, onEnd] {
            if (onEnd) onEnd();
            if (self) self->StartRoutine(self->Bob());
        });
    } else if (onEnd) {
        // Without a model there is no growth to wait for, so the callback runs before the picture
        // is returned.
        onEnd();
    }
    if (!renderTexture) renderTexture = engine::RenderTexture::Create(kPictureSize, kPictureSize, 1);
    if (camera) {
        camera->targetTexture = renderTexture;
        camera->SetEnabled(true);
    }
    return renderTexture;
}

engine::Routine WinUIRewardItemPrefab::Bob() {
    engine::Ref<engine::GameObject> item = curItem;
    if (!item) co_return;
    const glm::vec3 at = item->transform()->position();
    const glm::vec3 up = at + glm::vec3(0.0f, modelMoveOffset, 0.0f), down = at - glm::vec3(0.0f, modelMoveOffset, 0.0f);
    const float half = modelMoveTime * 0.5f;
    while (item) {
        engine::Transform* t = item->transform();
        engine::DOMove(t, up, half).SetEase(engine::Ease::Linear).OnComplete([item, down, half] {
            if (item) engine::DOMove(item->transform(), down, half).SetEase(engine::Ease::Linear);
        });
        co_await engine::WaitForSeconds(modelMoveTime);
    }
}

void WinUIRewardItemPrefab::Clear(std::function<void()> callback) {
    // Must come before the shrink, or Bob would go on starting moves on an item that is leaving.
    StopAllRoutines();
    for (const auto& effect : OnDestroyVFX)
        if (effect) effect->Play();
    engine::Ref<engine::GameObject> item = curItem;
    // Emptied before the tween starts, so a second Clear during the shrink takes the short path
    // below and does not shrink the same item again.
    curItem.reset();
    if (!item) {
        if (camera) camera->SetEnabled(false);
        if (callback) callback();
        return;
    }
    engine::Ref<WinUIRewardItemPrefab> self(this);
    engine::DOScale(item->transform(), 0.0f, modelScaleTime / 3.0f).SetEase(engine::Ease::InBack).OnComplete([self, item, callback] {
        if (item) engine::Destroy(item.Get());
        if (!self) return;
        // the picture keeps the empty stage; nothing more to draw until the next item
        if (self->camera) self->camera->SetEnabled(false);
        self->StartRoutine(self->AfterFrame(callback));
    });
}

engine::Routine WinUIRewardItemPrefab::AfterFrame(std::function<void()> callback) {
    co_await engine::NextFrame();
    if (callback) callback();
}
