/*
 * Runs the transform tweens on a child object whose parent stands away from the origin, so world
 * and local space give different numbers. The tests start a tween, step time, and compare
 * position, direction or scale with values worked out by hand. Where the path matters as well as
 * the end, an update callback gathers distances, angles or heights on the way. The last test
 * covers killing by transform and the destruction of the animated object.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::Transform;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTweensTest : public testsupport::EngineTest {
protected:
    // The engine fixture is the base class and is built before these members, so objects can be
    // created right here. The order matters too, since the child needs its parent's transform.
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject* go = engine::GameObject::Create("Box", parent->transform());
    Transform* t = go->transform();
    // Moves the parent after the child is attached, so the child keeps local zero and stands at x
    // = 10 in the world.
    void SetUp() override { parent->transform()->SetPosition({10.0f, 0.0f, 0.0f}); }
};

TEST_F(TransformTweensTest, MovesInWorldOrLocalSpaceAndAxesCombine) {
    // World x = 12 less the parent's 10 leaves local x = 2.
    engine::DOMove(t, {12.0f, 2.0f, 0.0f}, 1.0f);
    Seconds(1.0);
    ExpectNear(t->localPosition(), {2.0f, 2.0f, 0.0f});

    engine::DOLocalMoveX(t, 5.0f, 1.0f).SetEase(Ease::Linear);
    engine::DOLocalMoveY(t, -2.0f, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5);
    // From local (2, 2), x is halfway to 5 and y halfway to -2. Two tweens share one position, so
    // neither may write back the other's axis.
    ExpectNear(t->localPosition(), {3.5f, 0.0f, 0.0f});
    Seconds(0.5);
    ExpectNear(t->position(), {15.0f, -2.0f, 0.0f});
}

TEST_F(TransformTweensTest, RotatesTheShortWayOrByAnAngleWhenRelative) {
    engine::DORotate(t, {0.0f, 270.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5);
    // 270 degrees the short way is -90: halfway is -45
    ExpectNear(t->forward(), glm::normalize(glm::vec3(-1.0f, 0.0f, 1.0f)));
    Seconds(0.5);
    ExpectNear(t->forward(), {-1.0f, 0.0f, 0.0f});

    float turned = 0.0f;
    // A full turn ends where it began, so the end direction alone can't tell it from no turn at
    // all. The angles between successive frames are added up instead.
    glm::vec3 lastForward = t->forward();
    engine::DOLocalRotate(t, {0.0f, 360.0f, 0.0f}, 1.0f).SetRelative().SetEase(Ease::Linear).OnUpdate([&] {
        // Rounding can push the dot product of two unit vectors slightly past 1, where acos would
        // give NaN.
        turned += glm::degrees(std::acos(std::clamp(glm::dot(lastForward, t->forward()), -1.0f, 1.0f)));
        lastForward = t->forward();
    });
    Seconds(1.0);
    EXPECT_NEAR(turned, 360.0f, 0.5f);
    ExpectNear(t->forward(), {-1.0f, 0.0f, 0.0f});
}

TEST_F(TransformTweensTest, LooksAtAPointAndTurnsToAQuaternion) {
    // The object stands at world x = 10, so the target lies straight behind it on the z axis.
    engine::DOLookAt(t, {10.0f, 0.0f, -5.0f}, 0.5f);
    Seconds(0.5);
    ExpectNear(t->forward(), {0.0f, 0.0f, -1.0f});
    engine::DORotateQuaternion(t, Transform::Euler({0.0f, 90.0f, 0.0f}), 0.5f);
    Seconds(0.5);
    ExpectNear(t->forward(), {1.0f, 0.0f, 0.0f});
}

TEST_F(TransformTweensTest, ScalesUniformlyOrOneAxis) {
    engine::DOScale(t, 3.0f, 0.5f);
    Seconds(0.5);
    ExpectNear(t->localScale(), glm::vec3(3.0f));
    engine::DOScaleY(t, 0.0f, 0.5f);
    Seconds(0.5);
    // The single-axis tween leaves x and z at the 3 reached before.
    ExpectNear(t->localScale(), {3.0f, 0.0f, 3.0f});
}

TEST_F(TransformTweensTest, PathPassesThroughEveryPoint) {
    const std::vector<glm::vec3> points{{12.0f, 0.0f, 0.0f}, {12.0f, 0.0f, 2.0f}, {10.0f, 0.0f, 2.0f}};
    // Starts far above the distances that occur here, so the first update replaces it.
    float nearest[3] = {1e9f, 1e9f, 1e9f};
    engine::DOPath(t, points, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        for (int i = 0; i < 3; ++i) nearest[i] = std::min(nearest[i], glm::distance(t->position(), points[i]));
    });
    Seconds(1.0);
    // The straight legs add up to 6 units, about 0.1 per frame at 60 frames, so a frame may land
    // beside a point and the check needs some slack. The last point is where the tween ends and
    // gets the tight tolerance.
    EXPECT_LT(nearest[0], 0.15f);
    EXPECT_LT(nearest[1], 0.15f);
    ExpectNear(t->position(), points[2]);
}

TEST_F(TransformTweensTest, PunchAndShakeStayWithinStrengthAndComeBack) {
    // The start is a function so that a tween begins when its own case runs, not while the table
    // is built. The read function gives the offset from rest, which makes one set of checks fit
    // position, scale and rotation.
    struct Case {
        const char* name;
        std::function<engine::Tween()> start;
        std::function<glm::vec3()> read;
        float limit;
    };
    // Where three axes can swing at once, the limit is the length of the full vector: 0.5 on three
    // axes gives 0.866, and a strength of 2 gives 3.464, both rounded up.
    const Case cases[] = {
        {"punch position", [&] { return engine::DOPunchPosition(t, {0.0f, 1.0f, 0.0f}, 0.5f); },
         [&] { return t->localPosition(); }, 1.0f},
        {"punch scale", [&] { return engine::DOPunchScale(t, glm::vec3(0.5f), 0.5f, 4, 0.5f); },
         [&] { return t->localScale() - glm::vec3(1.0f); }, 0.87f},
        {"shake position", [&] { return engine::DOShakePosition(t, 0.5f, 2.0f, 20); },
         [&] { return t->localPosition(); }, 3.47f},
        {"shake rotation", [&] { return engine::DOShakeRotation(t, 0.5f, {0.0f, 0.0f, 30.0f}); },
         // the turn as a small rotation vector in degrees (exactly zero unturned)
         [&] {
             // The vector part of a unit quaternion is the axis times the sine of half the angle,
             // so doubling it approximates the turn in radians. A turn of 30 degrees reads as
             // about 29.7.
             const glm::quat q = t->localRotation();
             return glm::degrees(2.0f * glm::vec3(q.x, q.y, q.z));
         },
         30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float largest = 0.0f;
        engine::Tween tween = c.start().OnUpdate([&] { largest = std::max(largest, glm::length(c.read())); });
        Seconds(0.5);
        EXPECT_FALSE(tween.IsActive());
        // Guards against a tween that passes the other checks by not moving at all.
        EXPECT_GT(largest, 0.2f);
        EXPECT_LE(largest, c.limit);
        // Coming back to rest also gives the next case its clean start, as all cases share one
        // transform.
        ExpectNear(c.read(), glm::vec3(0.0f));
    }
}

TEST_F(TransformTweensTest, JumpHopsAndLands) {
    t->SetPosition({10.0f, 0.0f, 0.0f});
    float highest = 0.0f;
    int landings = 0;
    bool airborne = false;
    engine::DOJump(t, {14.0f, 0.0f, 0.0f}, 1.5f, 2, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        highest = std::max(highest, t->position().y);
        // The flag makes a landing count once per hop: it is set above 0.1 and cleared by the
        // first frame below. The start on the ground is not counted, because the object has not
        // been in the air yet.
        if (t->position().y > 0.1f) airborne = true;
        if (airborne && t->position().y < 0.1f) {
            ++landings;
            airborne = false;
        }
    });
    Seconds(1.0);
    EXPECT_NEAR(highest, 1.5f, 0.02f);
    EXPECT_EQ(landings, 2);
    ExpectNear(t->position(), {14.0f, 0.0f, 0.0f});
}

TEST_F(TransformTweensTest, DestroyedTransformsAreLeftAloneAndKillByTransformWorks) {
    engine::DOMove(t, {0.0f, 5.0f, 0.0f}, 1.0f);
    engine::DOScale(t, 2.0f, 1.0f);
    Frames(5);
    // Both tweens are found by the transform although no target was set by hand.
    EXPECT_EQ(engine::DOKill(t), 2);

    engine::DOMove(t, {0.0f, 5.0f, 0.0f}, 1.0f);
    // Destroying the parent takes the child and its transform along while the move is still
    // running.
    engine::Destroy(parent);
    Frames(60);  // under the address sanitizer a write to the freed transform would fail here
    EXPECT_EQ(engine::Tweens().activeCount(), 0);
}

}  // namespace
