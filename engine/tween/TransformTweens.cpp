/*
 * Builds the ready-made tweens of a Transform: moves, turns, scales, paths, jumps, punches and
 * shakes. The public functions choose a property and pass it to a few builders: VectorTween and
 * AxisTween blend towards an end value, RotateTween and QuaternionTween turn, and ShapeTween
 * follows a function of progress and start value. The start value is read when the tween starts,
 * not when the function is called, so a tween queued behind another carries on from where that one
 * left the transform. The builders set the transform as the tween's target, since the accessors
 * hold only a bare pointer to it.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>

#include <glm/gtc/constants.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/DOTo.h"

namespace engine {

namespace {

using Vec3Getter = std::function<glm::vec3()>;
using Vec3Setter = std::function<void(const glm::vec3&)>;

// which of the transform's vector properties a tween drives
enum class Property { Position, LocalPosition, LocalScale, LocalEuler };

Vec3Getter GetterOf(Transform* t, Property property) {
    switch (property) {
        case Property::Position: return [t] { return t->position(); };
        case Property::LocalPosition: return [t] { return t->localPosition(); };
        case Property::LocalScale: return [t] { return t->localScale(); };
        case Property::LocalEuler: return [t] { return t->localEulerAngles(); };
    }
    // Only for a value outside the enum; it keeps the returned function callable.
    return [] { return glm::vec3(0.0f); };
}

Vec3Setter SetterOf(Transform* t, Property property) {
    switch (property) {
        case Property::Position: return [t](const glm::vec3& v) { t->SetPosition(v); };
        case Property::LocalPosition: return [t](const glm::vec3& v) { t->SetLocalPosition(v); };
        case Property::LocalScale: return [t](const glm::vec3& v) { t->SetLocalScale(v); };
        case Property::LocalEuler: return [t](const glm::vec3& v) { t->SetLocalEulerAngles(v); };
    }
    return [](const glm::vec3&) {};
}

// Ties the tween to the transform, so DOKill finds it and it stops once the transform is
// destroyed. Without this the captured pointer would go on being used.
Tween Targeted(Tween tween, Transform* transform) {
    tween.SetTarget(static_cast<const Object*>(transform));
    return tween;
}

// Writes all three axes on each step, so two of these on one property overwrite each other;
// AxisTween is the one to combine.
Tween VectorTween(Transform* t, Property property, const glm::vec3& endValue, float duration) {
    return Targeted(DOTo(GetterOf(t, property), SetterOf(t, property), endValue, duration), t);
}

// One axis of a vector property; the other axes are read live, so tweens of two axes combine.
Tween AxisTween(Transform* t, Property property, int axis, float endValue, float duration) {
    Vec3Getter get = GetterOf(t, property);
    Vec3Setter set = SetterOf(t, property);
    // The end value is a float, so DOTo blends that one component and the other two never enter
    // the blend.
    return Targeted(DOTo([get, axis] { return get()[axis]; },
                         [get, set, axis](float v) {
                             glm::vec3 value = get();
                             value[axis] = v;
                             set(value);
                         },
                         endValue, duration),
                    t);
}

// Turns to Euler angles the short way, or by them (in Euler space, so beyond a half turn) when relative.
class EulerRotationTweener : public TweenCore {
public:
    EulerRotationTweener(Transform* t, bool local, const glm::vec3& endEuler) : t_(t), local_(local), end_(endEuler) {}

protected:
    void Startup() override {
        fromQuat_ = local_ ? t_->localRotation() : t_->rotation();
        // Only the relative turn starts from these angles; the other blends the quaternions.
        fromEuler_ = Transform::ToEuler(fromQuat_);
        toQuat_ = Transform::Euler(end_);
    }
    void Apply(float e, int round) override {
        const int rounds = IncrementalRounds(round);
        glm::quat q;
        // Angles are added before the quaternion is made, so a turn by 360 passes 180 halfway,
        // where a slerp would see no turn at all. In incremental loops, a turn by 90 is at 225
        // halfway through the third round: 90 * (0.5 + 2).
        if (relative)
            q = Transform::Euler(fromEuler_ + end_ * (e + static_cast<float>(rounds)));
        else
            q = TweenValue<glm::quat>::Lerp(fromQuat_, toQuat_, e);
        if (local_)
            t_->SetLocalRotation(q);
        else
            t_->SetRotation(q);
    }
    // In degrees either way: a relative turn by 360 counts 360, while the short way between two
    // rotations is never more than 180.
    double Distance() const override {
        return relative ? glm::length(end_) : TweenValue<glm::quat>::Distance(fromQuat_, toQuat_);
    }

private:
    Transform* t_;
    bool local_;
    glm::vec3 end_;
    // The w part comes first, so both begin as no rotation.
    glm::quat fromQuat_{1, 0, 0, 0}, toQuat_{1, 0, 0, 0};
    glm::vec3 fromEuler_{0.0f};
};

Tween RotateTween(Transform* t, bool local, const glm::vec3& endEuler, float duration) {
    return Targeted(StartTween(std::make_shared<EulerRotationTweener>(t, local, endEuler), duration), t);
}

Tween QuaternionTween(Transform* t, bool local, const glm::quat& endValue, float duration) {
    std::function<glm::quat()> get = [t, local] { return local ? t->localRotation() : t->rotation(); };
    std::function<void(const glm::quat&)> set = [t, local](const glm::quat& q) {
        if (local)
            t->SetLocalRotation(q);
        else
            t->SetRotation(q);
    };
    // The value type is glm::quat, so the blend is a slerp and a relative end value turns on about
    // the transform's own turned axes. DOLookAt relies on this going through DOTo.
    return Targeted(DOTo(get, set, endValue, duration), t);
}

// A vector property that follows a shape from its start value: value = shape(e, start).
class ShapeTweener : public TweenCore {
public:
    using Shape = std::function<glm::vec3(float e, const glm::vec3& start)>;
    ShapeTweener(Vec3Getter get, Vec3Setter set, Shape shape, std::function<double(const glm::vec3&)> distance)
        : get_(std::move(get)), set_(std::move(set)), shape_(std::move(shape)), distance_(std::move(distance)) {}

protected:
    // Read once per start, so shapes add their offset to a fixed value and offsets do not pile up
    // from step to step.
    void Startup() override { start_ = get_(); }
    // The round is not used: each round follows the same shape from the same start.
    void Apply(float e, int) override { set_(shape_(e, start_)); }
    // Without a distance function the whole tween counts as one unit.
    double Distance() const override { return distance_ ? distance_(start_) : 1.0; }

private:
    Vec3Getter get_;
    Vec3Setter set_;
    Shape shape_;
    std::function<double(const glm::vec3&)> distance_;
    glm::vec3 start_{0.0f};
};

Tween ShapeTween(Transform* t, Property property, ShapeTweener::Shape shape, float duration,
                 std::function<double(const glm::vec3&)> distance = nullptr) {
    auto core = std::make_shared<ShapeTweener>(GetterOf(t, property), SetterOf(t, property), std::move(shape),
                                               std::move(distance));
    return Targeted(StartTween(core, duration), t);
}

// Gives p1 at u = 0 and p2 at u = 1. The slope at p1 is half of p2 - p0, which the piece before it
// shares at its end, so pieces join without a corner.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

// A point on the curve through the waypoints, at a share of the way measured along the chords.
glm::vec3 PointOnPath(const std::vector<glm::vec3>& p, float e) {
    // The list must hold at least one point, or the size minus one below would wrap round; DOPath
    // puts the start value in front.
    if (p.size() == 1) return p[0];
    std::vector<float> lengths(p.size() - 1);
    float total = 0.0f;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) total += lengths[i] = glm::distance(p[i], p[i + 1]);
    // All points lie in one place, so there is no way to share out.
    if (total <= 0.0f) return p.back();
    // With chords of 2 and 6, e = 0.5 gives 4 along; the first chord takes 2 and the other 2 leave
    // u at one third of the second. Chords stand in for the curve's length, so the speed is only
    // roughly even. Eases that overshoot stop at the ends.
    float along = std::clamp(e, 0.0f, 1.0f) * total;
    std::size_t i = 0;
    while (i + 1 < lengths.size() && along > lengths[i]) along -= lengths[i++];
    // A repeated waypoint makes a chord of no length, which must not be divided by.
    const float u = lengths[i] > 0.0f ? std::clamp(along / lengths[i], 0.0f, 1.0f) : 1.0f;
    // The first and last pieces lack a neighbour on one side, so the end point is used twice.
    const glm::vec3& before = i == 0 ? p[0] : p[i - 1];
    const glm::vec3& after = i + 2 < p.size() ? p[i + 2] : p[i + 1];
    return CatmullRom(before, p[i], p[i + 1], after, u);
}

// The swing of a punch at eased progress e: out and back `vibrato` times, dying away to nothing.
glm::vec3 PunchOffset(const glm::vec3& punch, int vibrato, float elasticity, float e) {
    // Each unit of vibrato is half a wave, and the halves alternate in side. With vibrato 4, e =
    // 0.125 is the first peak and gives 0.875 of the punch after fading.
    const float wave = std::sin(glm::pi<float>() * static_cast<float>(std::max(1, vibrato)) * e);
    // Elasticity scales only the swing to the far side: 0 removes it and 1 leaves it full. With
    // 0.5 and vibrato 4, e = 0.375 gives -0.5 * 0.625, about -0.31 of the punch.
    const float swing = wave < 0.0f ? wave * std::clamp(elasticity, 0.0f, 1.0f) : wave;
    // The fade is 0 at e = 1, so the property ends on its start value even if the sine is not
    // quite 0 there.
    return punch * swing * (1.0f - std::clamp(e, 0.0f, 1.0f));
}

Tween PunchTween(Transform* t, Property property, const glm::vec3& punch, float duration, int vibrato,
                 float elasticity) {
    return ShapeTween(
        t, property,
        [punch, vibrato, elasticity](float e, const glm::vec3& start) {
            return start + PunchOffset(punch, vibrato, elasticity, e);
        },
        duration);
}

// Turns a direction by `degrees` round a random axis across it.
glm::vec3 TurnRandomly(const glm::vec3& direction, float degrees, std::mt19937& random) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    // The cross product is at a right angle to the direction, so the turn changes it by the full
    // angle and keeps its length.
    glm::vec3 axis = glm::cross(direction, glm::vec3(unit(random), unit(random), unit(random)));
    // A random vector almost in line with the direction gives nearly no axis, and normalizing that
    // would divide by about 0.
    if (glm::length(axis) < 1e-4f) axis = glm::cross(direction, glm::vec3(0, 1, 0.5f));
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)) * direction;
}

// The jolts of a shake: from the start, through random points within the strength, back to the start.
std::vector<glm::vec3> ShakePoints(float duration, const glm::vec3& strength, int vibrato, float randomness,
                                   bool fadeOut) {
    std::mt19937& random = Tweens().random();
    // The number of legs between points. Vibrato 10 over 0.5 seconds gives 5 legs: the start, 4
    // jolts and the end. At least 2 legs means there is always a jolt.
    const int count = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    // Clamped on both sides so that the lower bound cannot exceed the upper one.
    std::uniform_real_distribution<float> turn(-std::clamp(randomness, 0.0f, 180.0f), std::clamp(randomness, 0.0f, 180.0f));
    glm::vec3 direction(unit(random), unit(random), unit(random));
    // A vector too short to normalize is replaced by the x axis.
    direction = glm::length(direction) < 1e-4f ? glm::vec3(1, 0, 0) : glm::normalize(direction);
    std::vector<glm::vec3> points{glm::vec3(0.0f)};
    for (int i = 1; i < count; ++i) {
        // With 5 legs the four jolts have 0.8, 0.6, 0.4 and 0.2 of the strength.
        const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        // Multiplied axis by axis, so a strength of 0 keeps that axis still.
        points.push_back(direction * strength * fade);
        // The next jolt goes to the opposite side, give or take the random turn; with randomness 0
        // the shake stays on one line.
        direction = TurnRandomly(-direction, turn(random), random);
    }
    points.push_back(glm::vec3(0.0f));
    return points;
}

glm::vec3 AlongPoints(const std::vector<glm::vec3>& points, float e) {
    // With 6 points, e = 0.5 gives 2.5, halfway between points 2 and 3.
    const float scaled = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    // At e = 1 the index would be the last point, with none after it; the limit keeps the last leg
    // and a mix of 1. This needs two points or more, which ShakePoints supplies.
    const std::size_t i = std::min(points.size() - 2, static_cast<std::size_t>(scaled));
    return glm::mix(points[i], points[i + 1], scaled - static_cast<float>(i));
}

Tween ShakeTween(Transform* t, Property property, float duration, const glm::vec3& strength, int vibrato,
                 float randomness, bool fadeOut) {
    // The jolts are drawn when the tween is made, so loops repeat the same shake. Copies of the
    // function share one list.
    auto points = std::make_shared<std::vector<glm::vec3>>(ShakePoints(duration, strength, vibrato, randomness, fadeOut));
    return ShapeTween(
        t, property, [points](float e, const glm::vec3& start) { return start + AlongPoints(*points, e); }, duration);
}

}  // namespace

Tween DOMove(Transform* t, const glm::vec3& v, float d) { return VectorTween(t, Property::Position, v, d); }
Tween DOMoveX(Transform* t, float v, float d) { return AxisTween(t, Property::Position, 0, v, d); }
Tween DOMoveY(Transform* t, float v, float d) { return AxisTween(t, Property::Position, 1, v, d); }
Tween DOMoveZ(Transform* t, float v, float d) { return AxisTween(t, Property::Position, 2, v, d); }
Tween DOLocalMove(Transform* t, const glm::vec3& v, float d) { return VectorTween(t, Property::LocalPosition, v, d); }
Tween DOLocalMoveX(Transform* t, float v, float d) { return AxisTween(t, Property::LocalPosition, 0, v, d); }
Tween DOLocalMoveY(Transform* t, float v, float d) { return AxisTween(t, Property::LocalPosition, 1, v, d); }
Tween DOLocalMoveZ(Transform* t, float v, float d) { return AxisTween(t, Property::LocalPosition, 2, v, d); }

// When relative, these two add Euler angles and can go beyond a half turn; the quaternion pair
// below turns by a single rotation, the short way.
Tween DORotate(Transform* t, const glm::vec3& e, float d) { return RotateTween(t, false, e, d); }
Tween DOLocalRotate(Transform* t, const glm::vec3& e, float d) { return RotateTween(t, true, e, d); }
Tween DORotateQuaternion(Transform* t, const glm::quat& q, float d) { return QuaternionTween(t, false, q, d); }
Tween DOLocalRotateQuaternion(Transform* t, const glm::quat& q, float d) { return QuaternionTween(t, true, q, d); }

Tween DOLookAt(Transform* t, const glm::vec3& worldPoint, float duration, const glm::vec3& up) {
    // The identity is a stand-by end value, not used once endFromStart is set.
    Tween tween = QuaternionTween(t, false, glm::quat(1, 0, 0, 0), duration);
    // The cast holds only while QuaternionTween builds its core through DOTo with glm::quat. The
    // function must be set before the tween starts, because Startup calls it. The point is copied,
    // so a target that moves later is not followed.
    static_cast<ValueTweener<glm::quat>&>(*tween.core()).endFromStart = [t, worldPoint, up](const glm::quat& start) {
        // the rotation LookAt would set, found without leaving the transform turned
        t->LookAt(worldPoint, up);
        const glm::quat end = t->rotation();
        t->SetRotation(start);
        return end;
    };
    return tween;
}

Tween DOScale(Transform* t, const glm::vec3& v, float d) { return VectorTween(t, Property::LocalScale, v, d); }
Tween DOScale(Transform* t, float v, float d) { return VectorTween(t, Property::LocalScale, glm::vec3(v), d); }
Tween DOScaleX(Transform* t, float v, float d) { return AxisTween(t, Property::LocalScale, 0, v, d); }
Tween DOScaleY(Transform* t, float v, float d) { return AxisTween(t, Property::LocalScale, 1, v, d); }
Tween DOScaleZ(Transform* t, float v, float d) { return AxisTween(t, Property::LocalScale, 2, v, d); }

Tween DOPath(Transform* t, std::vector<glm::vec3> points, float duration) {
    // Shared, because both functions below keep a copy of throughStart.
    auto waypoints = std::make_shared<std::vector<glm::vec3>>(std::move(points));
    // The start value is known only once the tween runs, so it is put in front here. An empty list
    // leaves the start alone, and the transform stays where it is.
    const auto throughStart = [waypoints](const glm::vec3& start) {
        std::vector<glm::vec3> all{start};
        all.insert(all.end(), waypoints->begin(), waypoints->end());
        return all;
    };
    return ShapeTween(
        t, Property::Position, [throughStart](float e, const glm::vec3& start) { return PointOnPath(throughStart(start), e); },
        duration,
        [throughStart](const glm::vec3& start) {
            const std::vector<glm::vec3> all = throughStart(start);
            double length = 0.0;
            // The same chords PointOnPath measures, so distance and progress agree.
            for (std::size_t i = 0; i + 1 < all.size(); ++i) length += glm::distance(all[i], all[i + 1]);
            return length;
        });
}

Tween DOJump(Transform* t, const glm::vec3& endValue, float jumpPower, int numJumps, float duration) {
    const int jumps = std::max(1, numJumps);
    return ShapeTween(
        t, Property::Position,
        [endValue, jumpPower, jumps](float e, const glm::vec3& start) {
            // With 2 jumps, e = 0.25 gives hop 0.5: the top of the first jump, where 4 * f * (1 -
            // f) is 1 and the height is jumpPower.
            const float hop = e * static_cast<float>(jumps);
            const float f = hop - std::floor(hop);
            // An ease that overshoots past 1 would otherwise begin another hop.
            const float height = e >= 1.0f ? 0.0f : jumpPower * 4.0f * f * (1.0f - f);
            // The height comes on top of the straight line from start to end, so a slope is kept.
            // It is not part of the distance below.
            return glm::mix(start, endValue, e) + glm::vec3(0.0f, height, 0.0f);
        },
        duration, [endValue](const glm::vec3& start) { return static_cast<double>(glm::distance(start, endValue)); });
}

Tween DOPunchPosition(Transform* t, const glm::vec3& p, float d, int vibrato, float elasticity) {
    return PunchTween(t, Property::LocalPosition, p, d, vibrato, elasticity);
}
Tween DOPunchScale(Transform* t, const glm::vec3& p, float d, int vibrato, float elasticity) {
    return PunchTween(t, Property::LocalScale, p, d, vibrato, elasticity);
}
// The punch is added to the local Euler angles, axis by axis, and not blended as a rotation.
Tween DOPunchRotation(Transform* t, const glm::vec3& p, float d, int vibrato, float elasticity) {
    return PunchTween(t, Property::LocalEuler, p, d, vibrato, elasticity);
}

Tween DOShakePosition(Transform* t, float d, const glm::vec3& s, int vibrato, float randomness, bool fadeOut) {
    return ShakeTween(t, Property::LocalPosition, d, s, vibrato, randomness, fadeOut);
}
Tween DOShakePosition(Transform* t, float d, float s, int vibrato, float randomness, bool fadeOut) {
    // Directions have length 1, so with one strength for all axes a jolt is s long before fading.
    return ShakeTween(t, Property::LocalPosition, d, glm::vec3(s), vibrato, randomness, fadeOut);
}
Tween DOShakeRotation(Transform* t, float d, const glm::vec3& s, int vibrato, float randomness, bool fadeOut) {
    return ShakeTween(t, Property::LocalEuler, d, s, vibrato, randomness, fadeOut);
}
Tween DOShakeScale(Transform* t, float d, const glm::vec3& s, int vibrato, float randomness, bool fadeOut) {
    return ShakeTween(t, Property::LocalScale, d, s, vibrato, randomness, fadeOut);
}

}  // namespace engine
