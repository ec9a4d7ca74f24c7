#pragma once
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// Tweens of a transform. Each one has the transform as its target, so DOKill(transform) finds
// it and it stops, untouched, once the transform's object is destroyed.

// position (world, local, one axis)
Tween DOMove(Transform* transform, const glm::vec3& endValue, float duration);
Tween DOMoveX(Transform* transform, float endValue, float duration);
Tween DOMoveY(Transform* transform, float endValue, float duration);
Tween DOMoveZ(Transform* transform, float endValue, float duration);
Tween DOLocalMove(Transform* transform, const glm::vec3& endValue, float duration);
Tween DOLocalMoveX(Transform* transform, float endValue, float duration);
Tween DOLocalMoveY(Transform* transform, float endValue, float duration);
Tween DOLocalMoveZ(Transform* transform, float endValue, float duration);

// rotation: to Euler angles in degrees the short way; with SetRelative, by those angles
// (so a relative (0, 360, 0) spins once round)
Tween DORotate(Transform* transform, const glm::vec3& endEulerDegrees, float duration);
Tween DOLocalRotate(Transform* transform, const glm::vec3& endEulerDegrees, float duration);
Tween DORotateQuaternion(Transform* transform, const glm::quat& endValue, float duration);
Tween DOLocalRotateQuaternion(Transform* transform, const glm::quat& endValue, float duration);
// turns forward towards a world point (the point is read when the tween starts)
Tween DOLookAt(Transform* transform, const glm::vec3& worldPoint, float duration,
               const glm::vec3& up = glm::vec3(0, 1, 0));

// local scale
Tween DOScale(Transform* transform, const glm::vec3& endValue, float duration);
Tween DOScale(Transform* transform, float endValue, float duration);
Tween DOScaleX(Transform* transform, float endValue, float duration);
Tween DOScaleY(Transform* transform, float endValue, float duration);
Tween DOScaleZ(Transform* transform, float endValue, float duration);

// world position along a Catmull-Rom curve from the current position through the points
Tween DOPath(Transform* transform, std::vector<glm::vec3> points, float duration);
// world position to endValue in `numJumps` hops of height `jumpPower`
Tween DOJump(Transform* transform, const glm::vec3& endValue, float jumpPower, int numJumps, float duration);

// Punch: swings out by `punch` and back, `vibrato` times, shrinking to the start value;
// `elasticity` (0..1) is how far it swings past the start on the way back.
Tween DOPunchPosition(Transform* transform, const glm::vec3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween DOPunchScale(Transform* transform, const glm::vec3& punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween DOPunchRotation(Transform* transform, const glm::vec3& punchDegrees, float duration, int vibrato = 10,
                      float elasticity = 1.0f);

// Shake: random jolts within `strength` (per axis), `vibrato` per second, each turned from the
// last by up to `randomness` degrees, fading to nothing with fadeOut, and back at the start at the end.
Tween DOShakePosition(Transform* transform, float duration, const glm::vec3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform* transform, float duration, const glm::vec3& strengthDegrees, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Transform* transform, float duration, const glm::vec3& strength, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);

}  // namespace engine
