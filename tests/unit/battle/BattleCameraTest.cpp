/*
 * Drives the battle camera rig through simulated time and checks where it comes to rest, how it
 * behaves once its units are gone, and how the fog effect is put on and taken off. Each test
 * places units, hands them to the rig and lets seconds pass, because the rig moves and fades
 * through tweens. The rig keeps following the armies it was given, so destroying a unit changes
 * its goal without another call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleCameraController.h"
#include "battle/BattleCharacterController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshShapes.h"
#include "engine/tween/TweenManager.h"
#include "support/EngineFixture.h"

namespace {

class BattleCamera : public testsupport::EngineTest {
protected:
    BattleCameraController* rig = nullptr;
    engine::Camera* camera = nullptr;
    BattleCameraController::Army player, enemy;

    void SetUp() override {
        // The rig's moves and fades are tweens, and without this system they would not advance.
        engine.AddSystem<engine::TweenManager>();
        engine::BuildScope scope;
        auto* root = engine::GameObject::Create("Rig");
        auto* lens = engine::GameObject::Create("Camera", root->transform());
        lens->transform()->SetLocalPosition({0.0f, 10.0f, -12.0f});
        camera = lens->AddComponent<engine::Camera>();
        auto* fog = engine::GameObject::Create("Fog", lens->transform());
        fog->AddComponent<engine::MeshFilter>()->mesh = engine::MeshShapes::Box({1, 0.01f, 1});
        auto* fogRenderer = fog->AddComponent<engine::MeshRenderer>();
        // Starts fully transparent; EnableFog brings the alpha to 0.75 and DisableFog takes it
        // back to zero.
        fogRenderer->SetSharedMaterial(engine::Material::Create(engine::Color(0, 0, 0, 0)));
        rig = root->AddComponent<BattleCameraController>();
        rig->fogPlane = fogRenderer;
        rig->movingToTarget.ToBackDuration = {0.4f, 0.4f};
        // Added to the centre when a single army is followed, so the player's centre at the origin
        // puts the rig at z 2.
        rig->startRunOffset = {0.0f, 0.0f, 2.0f};
    }
    // Each unit gets a material of its own, so raising one unit's render queue leaves the others
    // alone. The renderer sits on a child object, where the fog test looks for it.
    BattleCharacterController* Unit(const glm::vec3& at) {
        engine::BuildScope scope;
        auto* go = engine::GameObject::Create("Unit");
        go->transform()->SetPosition(at);
        auto* unit = go->AddComponent<BattleCharacterController>();
        engine::GameObject::Create("Body", go->transform())
            ->AddComponent<engine::MeshRenderer>()
            ->SetSharedMaterial(engine::Material::Create());
        return unit;
    }
};

TEST_F(BattleCamera, FollowsTheLivingUnitsAndDropsTheDeadAtOnce) {
    player = {Unit({-2.0f, 0.0f, 0.0f}), Unit({2.0f, 0.0f, 0.0f})};
    rig->AutoCenterLook(player);
    // each half move starts the next one, so the rig closes in on the centre
    Seconds(3.0);
    EXPECT_LT(glm::distance(rig->transform()->position(), glm::vec3(0.0f, 0.0f, 2.0f)), 1e-2f);

    enemy = {Unit({2.0f, 0.0f, 8.0f})};
    rig->AutoCenterLook(player, enemy);  // both armies, no offset
    // Destroyed after the follow call. With only the units at (2, 0, 0) and (2, 0, 8) left the
    // centre is (2, 0, 4); counting the dead one would pull x below 2.
    engine::Destroy(player[0]->gameObject());
    Seconds(3.0);
    EXPECT_LT(glm::distance(rig->transform()->position(), glm::vec3(2.0f, 0.0f, 4.0f)), 1e-2f);
}

TEST_F(BattleCamera, KeepsItsLastPoseWhenNobodyIsLeft) {
    player = {Unit({4.0f, 0.0f, 0.0f})};
    rig->AutoCenterLook(player);
    Seconds(0.5);
    engine::Destroy(player[0]->gameObject());
    Seconds(0.25);  // the next follow step finds nobody
    const glm::vec3 last = rig->transform()->position();
    Seconds(1.0);
    const glm::vec3 now = rig->transform()->position();
    // An average over no units would divide zero by zero, and a NaN position would make the view
    // unusable.
    EXPECT_TRUE(std::isfinite(now.x) && std::isfinite(now.y) && std::isfinite(now.z));
    EXPECT_EQ(now, last);
    // The 7s are a marker: on failure ArmyCentre must leave the output as it was. The army list
    // still has one entry, the destroyed unit, and the second army is null.
    glm::vec3 centre(7.0f);
    EXPECT_FALSE(BattleCameraController::ArmyCentre(&player, nullptr, centre));
    EXPECT_EQ(centre, glm::vec3(7.0f));
}

TEST_F(BattleCamera, EachFogRaisesTheAttackerAboveItAndEachClearingLowersItAgain) {
    BattleCharacterController* attacker = Unit({0.0f, 0.0f, 5.0f});
    auto* renderer = attacker->gameObject()->GetComponentInChildren<engine::MeshRenderer>();
    const int queue = renderer->materials().front()->renderQueue;
    // The second round shows that the raise does not pile up: a queue not lowered properly would
    // read 2000 above the start instead of 1000.
    for (int round = 0; round < 2; ++round) {
        rig->EnableFog(attacker);
        Seconds(0.5);
        EXPECT_EQ(renderer->materials().front()->renderQueue, queue + 1000);
        EXPECT_NEAR(rig->fogMaterial->alpha(), 0.75f, 1e-3f);
        EXPECT_LT(camera->fieldOfView, rig->cameraStartFOV);
        rig->DisableFog(attacker);
        Seconds(0.8);
        EXPECT_EQ(renderer->materials().front()->renderQueue, queue);
        EXPECT_NEAR(rig->fogMaterial->alpha(), 0.0f, 1e-3f);
        EXPECT_NEAR(camera->fieldOfView, rig->cameraStartFOV, 1e-3f);
    }
}

}  // namespace
