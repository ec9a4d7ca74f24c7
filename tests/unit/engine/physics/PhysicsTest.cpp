/*
 * Builds small scenes of colliders, bodies and joints, then either steps the engine and checks the
 * poses or sends rays into the scene at once. The fixture's helpers make the common boxes, and the
 * tests adjust the returned component before stepping. Expected numbers follow from box sizes: a
 * unit box rests with its centre at 0.5, and a ray meets a face half a size before the centre.
 * Layer names and ignored layer pairs are set through static calls, so the tests that change them
 * set them back at their end. The last test steps its own engines to compare two whole runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshShapes.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

class PhysicsTest : public testsupport::EngineTest {
protected:
    // a static box whose top is at y = 0
    engine::BoxCollider* Floor(const std::string& name = "Floor") {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        auto* box = go->AddComponent<engine::BoxCollider>();
        // The size is set once the collider already exists, so it counts only because the physics
        // world reads the shape again later.
        box->size = {20.0f, 1.0f, 20.0f};
        return box;
    }
    engine::BoxCollider* Box(const std::string& name, const glm::vec3& at, float size = 1.0f) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->size = glm::vec3(size);
        return box;
    }
    // The box keeps the default edge of 1, so at rest on the floor its centre is at y = 0.5.
    engine::Rigidbody* DynamicBox(const std::string& name, const glm::vec3& at) {
        engine::BoxCollider* box = Box(name, at);
        return box->gameObject()->AddComponent<engine::Rigidbody>();
    }
    static engine::Ray Down(const glm::vec3& from) { return {from, {0.0f, -1.0f, 0.0f}}; }
};

TEST_F(PhysicsTest, ADynamicBoxFallsAndRestsOnTheFloor) {
    Floor();
    engine::Rigidbody* body = DynamicBox("Crate", {0.0f, 3.0f, 0.0f});
    // At earth gravity 0.3 seconds of fall cover about 0.44 of the 2.5 units down to the floor, so
    // the next two checks see the box still in the air.
    Seconds(0.3);
    EXPECT_LT(body->transform()->position().y, 3.0f) << "gravity pulls it down";
    EXPECT_LT(body->velocity().y, -1.0f);
    Seconds(3.0);
    EXPECT_NEAR(body->transform()->position().y, 0.5f, 0.03f) << "it stands on the floor's top";
    EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 0.05f);
}

TEST_F(PhysicsTest, KinematicAndGravitySwitches) {
    engine::Rigidbody* held = DynamicBox("Held", {0.0f, 5.0f, 0.0f});
    held->SetKinematic(true);
    engine::Rigidbody* floating = DynamicBox("Floating", {3.0f, 5.0f, 0.0f});
    floating->SetUseGravity(false);
    // One unit per second for the second that follows takes x from 3 to 4.
    floating->SetVelocity({1.0f, 0.0f, 0.0f});
    Seconds(1.0);
    EXPECT_FLOAT_EQ(held->transform()->position().y, 5.0f) << "a kinematic body stays where its transform is";
    EXPECT_NEAR(floating->transform()->position().x, 4.0f, 0.05f) << "without gravity it keeps its velocity";
    EXPECT_NEAR(floating->transform()->position().y, 5.0f, 1e-4f);

    held->SetKinematic(false);
    Seconds(0.5);
    EXPECT_LT(held->transform()->position().y, 4.5f) << "released, it falls";
    held->SetKinematic(true);
    // Read straight after the switch back to kinematic. The body was falling at that moment, so
    // the check below shows that its speed no longer moves it.
    const float stopped = held->transform()->position().y;
    Seconds(0.5);
    EXPECT_FLOAT_EQ(held->transform()->position().y, stopped);
}

TEST_F(PhysicsTest, ForcesByMode) {
    struct Case {
        engine::ForceMode mode;
        glm::vec3 push;
        float expectedVelocityX;  // after the push, mass 2
    };
    // An impulse is divided by the mass, 4 / 2 = 2, while a velocity change ignores it and gives
    // the full 4.
    const std::vector<Case> cases = {
        {engine::ForceMode::Impulse, {4.0f, 0.0f, 0.0f}, 2.0f},
        {engine::ForceMode::VelocityChange, {4.0f, 0.0f, 0.0f}, 4.0f},
    };
    for (const Case& c : cases) {
        engine::Rigidbody* body = DynamicBox("Pushed", {0.0f, 10.0f, 0.0f});
        body->mass = 2.0f;
        body->SetUseGravity(false);  // re-adds the body with the new mass
        body->AddForce(c.push, c.mode);
        // No step has run since the push, so the new velocity must be readable at once.
        EXPECT_NEAR(body->velocity().x, c.expectedVelocityX, 1e-4f);
        engine::Destroy(body->gameObject());
        // The frame lets the destroyed body leave the world before the next case builds one at the
        // same point.
        Frames(1);
    }
    engine::Rigidbody* spun = DynamicBox("Spun", {0.0f, 10.0f, 0.0f});
    spun->SetUseGravity(false);
    // Five radians a second for 0.2 seconds is one radian, about 57 degrees. The limit of 20
    // leaves room for damping.
    spun->AddTorque({0.0f, 5.0f, 0.0f}, engine::ForceMode::VelocityChange);
    Seconds(0.2);
    EXPECT_GT(std::abs(spun->transform()->eulerAngles().y), 20.0f) << "the torque turns it about y";
}

TEST_F(PhysicsTest, RaysFindTheNearestColliderOnTheMaskedLayers) {
    // The name must be set before GetMask can turn it into layer 8's bit.
    engine::LayerMask::SetLayerName(8, "Cells");
    engine::BoxCollider* nearBox = Box("Near", {0.0f, 0.0f, 5.0f});
    engine::BoxCollider* farBox = Box("Far", {0.0f, 0.0f, 10.0f});
    farBox->gameObject()->SetLayer(8);
    engine::BoxCollider* trigger = Box("Trigger", {0.0f, 0.0f, 2.0f});
    trigger->isTrigger = true;
    trigger->SetEnabled(false);
    trigger->SetEnabled(true);  // a changed trigger flag is read when the collider is enabled or synced

    const engine::Ray forward{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
    struct Case {
        const char* what;
        float maxDistance;
        int mask;
        engine::QueryTriggers triggers;
        // Null stands for an expected miss, and the distance is then not looked at.
        engine::Collider* expected;
        float distance;
    };
    const int cells = engine::LayerMask::GetMask({"Cells"});
    // Each box is one unit deep, so its face lies half a unit before its centre: 2 gives 1.5, 5
    // gives 4.5 and 10 gives 9.5. A reach of 1 ends before the nearest of them.
    const std::vector<Case> cases = {
        {"triggers count by default", engine::Physics::Infinity, engine::LayerMask::Everything, engine::QueryTriggers::Collide, trigger, 1.5f},
        {"triggers left out", engine::Physics::Infinity, engine::LayerMask::Everything, engine::QueryTriggers::Ignore, nearBox, 4.5f},
        {"only the cells' layer", engine::Physics::Infinity, cells, engine::QueryTriggers::Collide, farBox, 9.5f},
        {"too short", 1.0f, engine::LayerMask::Everything, engine::QueryTriggers::Collide, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        const auto hit = engine::Physics::Raycast(forward, c.maxDistance, c.mask, c.triggers);
        if (!c.expected) {
            EXPECT_FALSE(hit) << c.what;
            // A miss holds no hit, so the checks below, which read through it, must be skipped.
            continue;
        }
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit->collider.Get(), c.expected) << c.what;
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.what;
        EXPECT_EQ(hit->transform.Get(), c.expected->transform()) << c.what;
    }
    // Hits come back nearest first, and without further arguments triggers and every layer used
    // here are included.
    const auto all = engine::Physics::RaycastAll(forward);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider.Get(), trigger);
    EXPECT_EQ(all[1].collider.Get(), nearBox);
    EXPECT_EQ(all[2].collider.Get(), farBox);
    EXPECT_NEAR(all[1].normal.z, -1.0f, 1e-4f) << "the normal faces the ray";
    engine::LayerMask::SetLayerName(8, "");
}

TEST_F(PhysicsTest, CollidersFollowTheirTransformsBetweenSteps) {
    engine::BoxCollider* box = Box("Moved", {0.0f, 0.0f, 0.0f});
    // The frame brings the box into the world at the origin, so the queries below have to deal
    // with a collider that has since moved.
    Frames(1);
    box->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    box->transform()->SetLocalScale(glm::vec3(4.0f));
    // no fixed step has run since: the query brings the collider along
    EXPECT_FALSE(engine::Physics::Raycast(Down({0.0f, 10.0f, 0.0f})));
    // The box now spans x from 8 to 12 with its top at y = 2. At 11.5 the ray hits only if the
    // scale was taken over as well as the position; unscaled, the box would end at 10.5.
    const auto hit = engine::Physics::Raycast(Down({11.5f, 10.0f, 0.0f}));
    ASSERT_TRUE(hit) << "scaled four times, the box reaches x = 12";
    EXPECT_NEAR(hit->point.y, 2.0f, 1e-3f);

    box->SetEnabled(false);
    EXPECT_FALSE(engine::Physics::Raycast(Down({10.0f, 10.0f, 0.0f}))) << "a disabled collider is out of the world";
    // Enabled again first, so the next miss can only come from the inactive object.
    box->SetEnabled(true);
    box->gameObject()->SetActive(false);
    EXPECT_FALSE(engine::Physics::Raycast(Down({10.0f, 10.0f, 0.0f}))) << "so is one on an inactive object";
}

TEST_F(PhysicsTest, ARayAgainstOneColliderIgnoresTheOthers) {
    engine::BoxCollider* inFront = Box("InFront", {0.0f, 0.0f, 3.0f});
    engine::BoxCollider* behind = Box("Behind", {0.0f, 0.0f, 6.0f});
    behind->gameObject()->SetLayer(9);
    const engine::Ray forward{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
    // The front box's face at 2.5 is nearer, but a collider's own Raycast tests only that
    // collider. The hit is therefore at 6 - 0.5 = 5.5, and the reach of 5 further down falls short
    // of it.
    const auto hit = behind->Raycast(forward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), behind);
    EXPECT_NEAR(hit->distance, 5.5f, 1e-3f);
    EXPECT_FALSE(behind->Raycast(forward, 5.0f));
    EXPECT_FALSE(inFront->Raycast({{5.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}})) << "a ray beside it misses";
}

TEST_F(PhysicsTest, AScreenPointRayHitsWhatTheCameraShowsThere) {
    GameObject* eye = GameObject::Create("Camera");
    auto* camera = eye->AddComponent<engine::Camera>();
    eye->transform()->SetPosition({0.0f, 5.0f, -10.0f});
    eye->transform()->LookAt({0.0f, 0.0f, 0.0f});
    engine::BoxCollider* target = Box("Target", {2.0f, 0.0f, 0.0f});
    // The target's position goes to the screen and back out as a ray, so the test needs no fixed
    // pixel position or window size. The depth in the third component is dropped when the ray is
    // made.
    const glm::vec3 screen = camera->WorldToScreenPoint(target->transform()->position());
    const auto hit = engine::Physics::Raycast(engine::Physics::ScreenRay(*camera, glm::vec2(screen)));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), target);
    // This pixel is close to a corner of the view, where the scene has nothing to hit.
    EXPECT_FALSE(engine::Physics::Raycast(engine::Physics::ScreenRay(*camera, {5.0f, 5.0f})));
}

TEST_F(PhysicsTest, ABodyCarriesTheCollidersOfItsChildren) {
    GameObject* root = GameObject::Create("Character");
    root->transform()->SetPosition({0.0f, 4.0f, 0.0f});
    auto* body = root->AddComponent<engine::Rigidbody>();
    // Kinematic for now, so the body stays at y = 4 while the ray is checked; it is released once
    // there is a floor.
    body->SetKinematic(true);
    GameObject* part = GameObject::Create("Body", root->transform());
    part->transform()->SetLocalPosition({0.0f, 0.65f, 0.0f});
    auto* capsule = part->AddComponent<engine::CapsuleCollider>();
    capsule->radius = 0.45f;
    // The height includes both round ends, so the capsule reaches 0.65 above and below its centre.
    // With the part raised by 0.65, its foot is at the root's origin and its top at 1.3, or 5.3 in
    // the world while the root is at 4.
    capsule->height = 1.3f;
    // The capsule's own object has no body, so the one on its parent is found.
    EXPECT_EQ(capsule->attachedRigidbody(), body);

    const auto hit = engine::Physics::Raycast(Down({0.0f, 10.0f, 0.0f}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), capsule);
    EXPECT_EQ(hit->rigidbody.Get(), body);
    EXPECT_NEAR(hit->point.y, 4.0f + 0.65f + 0.65f, 1e-3f);

    Floor();
    body->SetKinematic(false);
    Seconds(3.0);
    EXPECT_NEAR(root->transform()->position().y, 0.0f, 0.05f) << "the capsule's foot rests on the floor";
    const engine::Bounds bounds = capsule->bounds();
    EXPECT_NEAR(bounds.min.y, 0.0f, 0.05f);
    EXPECT_NEAR(bounds.max.y, 1.3f, 0.05f);
}

TEST_F(PhysicsTest, ContactsBeginAndEndWithTheOtherObjectsTag) {
    engine::BoxCollider* floor = Floor();
    floor->gameObject()->SetTag("Ground");
    // Two units high and centred at 2, the trigger spans y from 1 to 3. The ball starting at 6 has
    // to enter and leave it before it reaches the floor.
    engine::BoxCollider* water = Box("Water", {0.0f, 2.0f, 0.0f}, 2.0f);
    water->isTrigger = true;
    water->gameObject()->SetTag("Water");
    auto* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0.0f, 6.0f, 0.0f});
    ball->SetTag("Ball");
    auto* sphere = ball->AddComponent<engine::SphereCollider>();
    sphere->radius = 0.25f;
    ball->AddComponent<engine::Rigidbody>();

    std::vector<std::string> waterLog, ballLog;
    // Both sides of a contact are told, and each receives the other's tag: the water records
    // "Ball" while the ball records "Water".
    water->OnContactEnter.Add([&](const engine::Contact& c) { waterLog.push_back("enter " + c.otherTag + (c.isTrigger ? " trigger" : "")); });
    water->OnContactExit.Add([&](const engine::Contact& c) { waterLog.push_back("exit " + c.otherTag); });
    sphere->OnContactEnter.Add([&](const engine::Contact& c) { ballLog.push_back("enter " + c.otherTag); });
    sphere->OnContactExit.Add([&](const engine::Contact& c) { ballLog.push_back("exit " + c.otherTag); });
    Seconds(3.0);
    EXPECT_EQ(waterLog, (std::vector<std::string>{"enter Ball trigger", "exit Ball"})) << "it falls through the water";
    // There is no "exit Ground", because the ball is still lying on the floor when the logs are
    // compared.
    EXPECT_EQ(ballLog, (std::vector<std::string>{"enter Water", "exit Water", "enter Ground"}));
    EXPECT_NEAR(ball->transform()->position().y, 0.25f, 0.03f);

    // a collider gone mid-contact tells the live side, and nothing reaches the dead one
    std::vector<std::string> floorLog;
    // Added while the ball already rests on the floor, so only the end of that contact can be
    // recorded.
    floor->OnContactExit.Add([&](const engine::Contact& c) { floorLog.push_back("exit " + c.otherTag); });
    engine::Destroy(sphere->gameObject());
    // The end of the contact is reported while stepping. It still names the tag "Ball", although
    // the ball's object has been destroyed by then.
    Seconds(0.1);
    EXPECT_EQ(floorLog, (std::vector<std::string>{"exit Ball"}));
}

TEST_F(PhysicsTest, IgnoredLayersPassThroughEachOther) {
    engine::BoxCollider* floor = Floor();
    floor->gameObject()->SetLayer(10);
    engine::Rigidbody* ghost = DynamicBox("Ghost", {0.0f, 2.0f, 0.0f});
    ghost->gameObject()->SetLayer(11);
    engine::Physics::IgnoreLayerCollision(10, 11);
    // Asked with the layers swapped: the setting belongs to the pair, whichever comes first.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(11, 10));
    Seconds(2.0);
    // A floor that still collided would hold the centre at 0.5. Below -2 the box has passed
    // through the whole slab, which ends at -1.
    EXPECT_LT(ghost->transform()->position().y, -2.0f);
    EXPECT_TRUE(engine::Physics::Raycast(Down({5.0f, 5.0f, 5.0f}))) << "rays still meet an ignored layer";
    // The pair is switched back on, as the setting isn't tied to these two objects.
    engine::Physics::IgnoreLayerCollision(10, 11, false);
}

TEST_F(PhysicsTest, MovingADynamicBodysTransformTeleportsIt) {
    Floor();
    engine::Rigidbody* body = DynamicBox("Crate", {0.0f, 0.5f, 0.0f});
    Seconds(1.0);
    // The simulation owns a dynamic body's pose while stepping, so it must take over this change
    // and not write its old pose back. At x = 5 the floor, which reaches to 10, still carries the
    // box.
    body->transform()->SetPosition({5.0f, 0.5f, 0.0f});
    Seconds(0.5);
    EXPECT_NEAR(body->transform()->position().x, 5.0f, 0.01f);
    EXPECT_NEAR(body->transform()->position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, StaticMeshesAreSolidAndHitFromTheFront) {
    GameObject* ground = GameObject::Create("Hill");
    ground->transform()->SetPosition({0.0f, -1.0f, 0.0f});
    auto* mesh = ground->AddComponent<engine::MeshCollider>();
    // Two units high and centred at -1, the mesh has its top at y = 0. The ray from above meets
    // that face from outside, so the normal points up.
    mesh->sharedMesh = engine::MeshShapes::Box({10.0f, 2.0f, 10.0f});
    const auto hit = engine::Physics::Raycast(Down({1.0f, 5.0f, 1.0f}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), mesh);
    EXPECT_NEAR(hit->point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);
    engine::Rigidbody* body = DynamicBox("Crate", {0.0f, 2.0f, 0.0f});
    Seconds(2.0);
    EXPECT_NEAR(body->transform()->position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, JointsHoldALimbToItsParentAndToTheWorld) {
    // an arm of two links hung from a world point; a fixed pair falling as one. Joints read their
    // fields when enabled, so they are built the way a scene builder makes them.
    engine::Rigidbody *upper, *lower, *a, *b;
    engine::Joint *shoulder, *elbow;
    {
        // Enabling waits until this block ends, so the kind, anchor and connected body set after
        // each AddComponent are in place when the joints read them. That is also why IsActive() is
        // checked only after the block.
        engine::BuildScope build;
        upper = DynamicBox("Upper", {1.0f, 10.0f, 0.0f});
        shoulder = upper->gameObject()->AddComponent<engine::Joint>();
        // No connected body is set for this joint, so it ties the arm to the world.
        shoulder->kind = engine::Joint::Kind::Cone;
        shoulder->anchor = {-1.0f, 0.0f, 0.0f};  // the world point (0, 10, 0)
        lower = DynamicBox("Lower", {3.0f, 10.0f, 0.0f});
        elbow = lower->gameObject()->AddComponent<engine::Joint>();
        elbow->kind = engine::Joint::Kind::Hinge;
        elbow->axis = {0.0f, 0.0f, 1.0f};
        // One unit to the left of the lower link's centre at x = 3 is x = 2, which is also the
        // right end point of the upper link, 1 + 1.
        elbow->anchor = {-1.0f, 0.0f, 0.0f};
        elbow->connectedBody = upper;

        a = DynamicBox("A", {10.0f, 10.0f, 0.0f});
        b = DynamicBox("B", {11.0f, 10.0f, 0.0f});
        auto* weld = b->gameObject()->AddComponent<engine::Joint>();
        weld->kind = engine::Joint::Kind::Fixed;
        // The two boxes start with their centres one unit apart, and that distance must still hold
        // after the fall.
        weld->connectedBody = a;
    }
    EXPECT_TRUE(shoulder->IsActive());
    EXPECT_TRUE(elbow->IsActive());

    Seconds(2.0);
    const glm::vec3 u = upper->transform()->position();
    // The anchor is one unit from the link's centre, so however the arm swings, the centre stays
    // on a sphere of radius 1 around the world point.
    EXPECT_NEAR(glm::length(u - glm::vec3(0.0f, 10.0f, 0.0f)), 1.0f, 0.1f) << "the upper link hangs from the shoulder";
    EXPECT_LT(u.y, 10.0f);
    // The shared elbow point is worked out from each link's own pose; if the hinge holds, the two
    // results coincide.
    const glm::vec3 elbowOnUpper = upper->transform()->TransformPoint({1.0f, 0.0f, 0.0f});
    const glm::vec3 elbowOnLower = lower->transform()->TransformPoint({-1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(glm::length(elbowOnUpper - elbowOnLower), 0.0f, 0.1f);
    // Nothing ties the welded pair to the world. Two seconds of free fall at earth gravity are
    // almost 20 units, which takes it from 10 to well below -5.
    EXPECT_LT(a->transform()->position().y, -5.0f);
    EXPECT_NEAR(glm::length(b->transform()->position() - a->transform()->position()), 1.0f, 0.05f);

    engine::Destroy(upper->gameObject());
    // The joint sits on the lower link and outlives its connected body. The frames let the
    // destruction go through before the joint is asked.
    Frames(2);
    EXPECT_FALSE(elbow->IsActive()) << "a joint whose body is gone holds nothing";
}

// The same scene stepped twice gives the same poses, bit for bit.
TEST(PhysicsDeterminism, TheSameScenePlaysTheSame) {
    // Each call creates an engine and drops it on return, so the second run can't inherit anything
    // from the first.
    const auto run = [] {
        engine::Engine engine{engine::EngineConfig{true}};
        auto* floor = GameObject::Create("Floor");
        floor->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<engine::BoxCollider>()->size = {20.0f, 1.0f, 20.0f};
        std::vector<engine::Rigidbody*> bodies;
        for (int i = 0; i < 6; ++i) {
            auto* go = GameObject::Create("Box");
            // Sideways steps of 0.3 and growing tilts make an uneven stack: box 3 starts at (0.3,
            // 4.3, 0.3), turned by 30 and 15 degrees. Its boxes knock against each other, so a
            // change in the order of solving contacts would show in where they end up.
            go->transform()->SetPosition({0.3f * static_cast<float>(i % 2), 1.0f + 1.1f * static_cast<float>(i), 0.1f * i});
            go->transform()->SetEulerAngles({10.0f * i, 5.0f * i, 0.0f});
            go->AddComponent<engine::BoxCollider>();
            bodies.push_back(go->AddComponent<engine::Rigidbody>());
        }
        // 240 steps of 1/60 make four seconds of play.
        for (int f = 0; f < 240; ++f) engine.Step(1.0 / 60.0);
        std::vector<float> poses;
        for (engine::Rigidbody* b : bodies) {
            const glm::vec3 p = b->transform()->position();
            poses.insert(poses.end(), {p.x, p.y, p.z});
        }
        return poses;
    };
    // Vectors of floats compare element by element without tolerance, so the smallest drift in one
    // coordinate fails the test.
    EXPECT_EQ(run(), run());
}

}  // namespace
