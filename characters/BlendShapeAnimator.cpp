/*
 * Runs an endless routine that alternates between the two limits, starting a tween towards one and
 * waiting out its duration before turning back. With the default half cycle of 0.5 seconds a full
 * cycle takes one second.
 */
#include "characters/BlendShapeAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTo.h"

void BlendShapeAnimator::Start() {
    if (!target) target = gameObject()->GetComponent<model::BlendShape>();
    StartRoutine(Loop());
}

engine::Routine BlendShapeAnimator::Loop() {
    while (true) {
        MoveTo(shapeMinMaxValue.y);
        co_await engine::WaitForSeconds(moveTime);
        MoveTo(shapeMinMaxValue.x);
        co_await engine::WaitForSeconds(moveTime);
    }
}

void BlendShapeAnimator::MoveTo(float weight) {
    model::BlendShape* shape = target.Get();
    if (!shape) return;
    // The tween outlives this call, so its callbacks hold a checked handle: once the shape is
    // gone, reads give 0 and writes are dropped.
    engine::Ref<model::BlendShape> handle(shape);
    engine::DOTo<float>([handle] { return handle ? handle->GetBlendShapeWeight(0) : 0.0f; },
                        [handle](float w) {
                            if (handle) handle->SetBlendShapeWeight(0, w);
                        },
                        weight, moveTime)
        .SetEase(moveCurva)
        .SetTarget(static_cast<const engine::Object*>(shape));
}
