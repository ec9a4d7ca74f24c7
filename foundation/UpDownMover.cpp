/*
 * Start records the rest position and starts an endless routine that moves the object up for half
 * of moveTime and back for the other half.
 */
#include "foundation/UpDownMover.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/Extensions.h"

void UpDownMover::Start() {
    startPosition_ = transform()->localPosition();
    StartRoutine(Moving());
}

engine::Routine UpDownMover::Moving() {
    co_await engine::WaitForSeconds(Extensions::GetRandom(randomStartTime));
    const float half = moveTime / 2.0f;
    for (;;) {
        co_await engine::WaitWhile([this] { return !gameObject()->activeInHierarchy(); });
        engine::DOLocalMoveY(transform(), startPosition_.y + moveAmplitude, half).SetEase(engine::Ease::Linear);
        co_await engine::WaitForSeconds(half);
        // Returns to the recorded position instead of moving down by the amplitude, so small
        // errors do not add up over the rounds.
        engine::DOLocalMove(transform(), startPosition_, half).SetEase(engine::Ease::Linear);
        co_await engine::WaitForSeconds(half);
    }
}
