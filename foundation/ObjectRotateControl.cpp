/*
 * Builds a single rotation tween in Awake and leaves it to run.
 */
#include "foundation/ObjectRotateControl.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

void ObjectRotateControl::Awake() {
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(engine::DORotate(transform(), _rotateValue, _rotateSpeed).SetRelative().SetEase(_rotateEaseType));
    sequence.SetTarget(static_cast<const engine::Object*>(this));
    // A loop count of -1 repeats without end.
    if (_isLoop) sequence.SetLoops(-1);
}
