/*
 * Checks the random, list, remapping and transform helpers. The random tests seed the generator
 * and compare its next value, which shows whether a helper drew from it. The remapping test is a
 * table of clamped and reversed ranges, and the scene test needs the engine fixture because it
 * moves and destroys real objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "foundation/Extensions.h"
#include "foundation/SimpleTypeExtentions.h"
#include "support/EngineFixture.h"

namespace {

TEST(ExtensionsTest, RandomPickFromAnEmptyListGivesTheDefaultAndDrawsNothing) {
    engine::Random::InitState(7);
    const float first = engine::Random::value();
    engine::Random::InitState(7);
    EXPECT_EQ(Extensions::GetRandom(std::vector<int>{}), 0);
    EXPECT_EQ(Extensions::GetRandom(std::vector<std::string>{}), "");
    // The same seed gives the same first value, so a match proves that neither pick advanced the
    // generator.
    EXPECT_EQ(engine::Random::value(), first);
}

TEST(ExtensionsTest, RandomRangesIncludeTheFloatTopButNotTheIntTop) {
    engine::Random::InitState(11);
    bool sawTwo = false;
    for (int i = 0; i < 2000; ++i) {
        const int n = Extensions::GetRandom(glm::ivec2(0, 3));
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3);
        // Seeing a 2 shows that the largest allowed integer does come up, not just that 3 never
        // does.
        sawTwo = sawTwo || n == 2;
        const float f = Extensions::GetRandom(glm::vec2(0.5f, 2.0f));
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawTwo);
}

TEST(ExtensionsTest, ShuffleKeepsEveryElementAndLeavesTheGameRandomAlone) {
    engine::Random::InitState(3);
    const float first = engine::Random::value();
    engine::Random::InitState(3);
    // The shuffle has its own generator. Its fixed seed makes the order repeatable, so the check
    // that the order changed cannot fail by chance.
    engine::ShuffleRandom::Seed(5);
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    Extensions::Shuffle(list);
    EXPECT_NE(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(engine::Random::value(), first);
}

TEST(SimpleTypeExtentionsTest, RemapClampsAndTheIntFormCutsTowardZero) {
    struct Case {
        float value, oldMin, oldMax, newMin, newMax, expected;
    };
    // Midway through 0 to 10 is 1.5 in 0 to 3, and also in the reversed range 3 to 0. Values
    // outside are held at the ends, and an old range of zero width gives the new minimum.
    const Case floats[] = {
        {5, 0, 10, 0, 3, 1.5f}, {20, 0, 10, 0, 3, 3}, {-4, 0, 10, 0, 3, 0}, {7, 7, 7, 1, 9, 1}, {5, 0, 10, 3, 0, 1.5f},
    };
    for (const Case& c : floats)
        EXPECT_FLOAT_EQ(SimpleTypeExtentions::Remap(c.value, c.oldMin, c.oldMax, c.newMin, c.newMax), c.expected);
    EXPECT_EQ(SimpleTypeExtentions::Remap(5, 0, 10, 0, 3), 1);
    EXPECT_EQ(SimpleTypeExtentions::Remap(20, 0, 10, 0, 3), 3);
    // The exact result is -1.5. Cutting toward zero gives -1, where rounding down would give -2.
    EXPECT_EQ(SimpleTypeExtentions::Remap(5, 0, 10, 0, -3), -1);
}

class ExtensionsSceneTest : public testsupport::EngineTest {};

TEST_F(ExtensionsSceneTest, SetToParentZeroesTheLocalPoseAndDestroyAllChildTakesOnlyChildren) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    engine::GameObject* child = engine::GameObject::Create("Child");
    child->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    child->transform()->SetEulerAngles({0.0f, 45.0f, 0.0f});
    engine::GameObject::Create("Grandchild", child->transform());
    Extensions::SetToParent(child->transform(), parent->transform());
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    // The child had a position of its own, so landing exactly on the parent shows that its local
    // offset was cleared.
    EXPECT_EQ(child->transform()->position(), glm::vec3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(child->transform()->localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    engine::GameObject::Create("Second", parent->transform());
    engine::Ref<engine::GameObject> childRef(child);
    Extensions::DestroyAllChild(parent->transform());
    // The checks wait one frame for the destruction to take effect.
    Frames(1);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(parent->IsAlive());
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

}  // namespace
