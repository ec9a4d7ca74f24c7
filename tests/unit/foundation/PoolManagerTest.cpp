/*
 * Checks that pooled copies are built once, handed out in turn and returned to their holder. The
 * fixture's template counts the copies it builds, and DamageText counts its reuses, so the tests
 * can tell a new copy from a recycled one. A pool has to be created before ReuseObject can give
 * anything. The later tests cover timed returns, copies destroyed from outside, and a generator
 * that creates pools from a list.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/PoolGenerator.h"
#include "foundation/PoolManager.h"
#include "support/EngineFixture.h"

namespace {

// A pooled damage number that counts its reuses.
struct DamageText : PoolObject {
    int reuses = 0;
    void OnObjectReuse() override {
        // The base handling still runs, so the count adds to the normal reuse and does not replace
        // it.
        PoolObject::OnObjectReuse();
        ++reuses;
    }
};

class PoolManagerTest : public testsupport::EngineTest {
protected:
    PoolManager* manager = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
    int built = 0;
    PoolTemplate damageText{"DamageText", [this](engine::Transform* parent) {
                                ++built;
                                auto* go = engine::GameObject::Create("DamageText", parent);
                                go->AddComponent<DamageText>();
                                return go;
                            }};
    const glm::quat noTurn{1.0f, 0.0f, 0.0f, 0.0f};
};

TEST_F(PoolManagerTest, CopiesWaitInactiveUnderANamedHolderAndAreMadeOnce) {
    manager->CreatePool(damageText, 2);
    manager->CreatePool(damageText, 5);
    // The second call finds the pool already there and adds nothing, although it asks for five.
    EXPECT_EQ(built, 2);
    engine::Transform* holder = manager->transform()->Find("DamageText pool");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->childCount(), 2);
    EXPECT_FALSE(holder->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(PoolManagerTest, TheOldestCopyIsTakenEvenWhileItStillShows) {
    manager->CreatePool(damageText, 2);
    DamageText* first = manager->ReuseObject<DamageText>(damageText, {1, 0, 0}, noTurn);
    DamageText* second = manager->ReuseObject<DamageText>(damageText, {2, 0, 0}, noTurn);
    DamageText* third = manager->ReuseObject<DamageText>(damageText, {3, 0, 0}, noTurn);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    // With two copies the third request comes round to the first again. It is still showing, and
    // is moved to the new place and counted as a second reuse.
    EXPECT_EQ(third, first);
    EXPECT_EQ(first->reuses, 2);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->position(), glm::vec3(3, 0, 0));
}

TEST_F(PoolManagerTest, NothingWithoutAPoolOrOfTheWrongType) {
    EXPECT_EQ(manager->ReuseObject<DamageText>(damageText, {}, noTurn), nullptr);
    PoolTemplate plain{"Plain", [](engine::Transform* parent) { return engine::GameObject::Create("Plain", parent); }};
    manager->CreatePool(plain, 1);
    // The copy has no PoolObject, so the caller gets null. It has still been taken and switched
    // on, as the next check shows.
    EXPECT_EQ(manager->ReuseObject<PoolObject>(plain, {}, noTurn), nullptr);
    EXPECT_TRUE(manager->transform()->Find("Plain pool")->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(PoolManagerTest, ATimedReturnHappensOnceAfterTheFirstCall) {
    manager->CreatePool(damageText, 1);
    DamageText* text = manager->ReuseObject<DamageText>(damageText, {}, noTurn);
    engine::Transform* holder = manager->transform()->Find("DamageText pool");
    engine::GameObject* elsewhere = engine::GameObject::Create("Spawn");
    // Moved away from its holder, so that the return has to bring it back as well as hide it.
    text->transform()->SetParent(elsewhere->transform());
    text->Destroy(2.0f);
    Seconds(1.0);
    text->Destroy(2.0f);  // ignored: one is pending
    // This makes 1.95 seconds since the first call, and the next 0.1 passes its two-second limit.
    // Had the second call restarted the wait, the copy would show until 3 seconds.
    Seconds(0.95);
    EXPECT_TRUE(text->gameObject()->activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(text->gameObject()->activeSelf());
    EXPECT_EQ(text->transform()->parent(), holder);
    // back in use, it may be timed out again
    manager->ReuseObject<DamageText>(damageText, {}, noTurn);
    EXPECT_FALSE(text->destroyActivated);
}

TEST_F(PoolManagerTest, ACopyDestroyedWithItsSceneIsNotHandedOut) {
    manager->CreatePool(damageText, 2);
    engine::Transform* holder = manager->transform()->Find("DamageText pool");
    engine::Destroy(holder->GetChild(0)->gameObject());
    Frames(1);
    // The destroyed copy still has its turn, and that request gives null. The next one gets the
    // surviving copy, so callers must allow for null even when a pool exists.
    EXPECT_EQ(manager->ReuseObject<DamageText>(damageText, {}, noTurn), nullptr);
    EXPECT_NE(manager->ReuseObject<DamageText>(damageText, {}, noTurn), nullptr);
}

TEST_F(PoolManagerTest, TheGeneratorFillsItsPoolsOnItsFirstFrame) {
    auto* generator = engine::GameObject::Create("Pools")->AddComponent<PoolGenerator>();
    // The list is filled after the component is added but before its first frame, which is when it
    // is read.
    generator->pools = {{"DamageText", damageText, 3}};
    EXPECT_EQ(built, 0);
    Frames(1);
    EXPECT_EQ(built, 3);
}

}  // namespace
