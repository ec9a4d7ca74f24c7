#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "arena/ArenaRewardUI.h"
#include "arena/ArenaSelectCharacterPart.h"

namespace {

// The panel's photographs stand apart from each other and from the diagonal where the choice
// screens' cameras (2997, 4995) and the reward stage (999) stand: a camera sees 30 units far.
TEST(ArenaPortraits, EveryPhotographHasAPlaceNoOtherCameraSees) {
    constexpr float kSight = 30.0f;
    for (int n = 0; n < 64; ++n) {
        const glm::vec3 place = Raids::ArenaSelectCharacterPart::CameraPlace(n);
        for (int k = 1; k <= 10; ++k) EXPECT_GT(glm::distance(place, glm::vec3(999.0f * k)), kSight) << n << " near " << k;
        for (int m = 0; m < n; ++m) EXPECT_GT(glm::distance(place, Raids::ArenaSelectCharacterPart::CameraPlace(m)), kSight) << n << m;
    }
}

// Draws grouped by identity in the order they first came, repeats counted.
TEST(ArenaRewardItems, GroupedInOrderOfFirstDrawWithTheirCounts) {
    InventoryItemData a, b;
    a.uniqueItemIdentificator = 7;
    b.uniqueItemIdentificator = 3;
    const auto groups = ArenaRewardUI::Group({&a, &b, &a, nullptr});
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].item, &a);
    EXPECT_EQ(groups[0].count, 2);
    EXPECT_EQ(groups[1].item, &b);
    EXPECT_EQ(groups[1].count, 1);
    const auto same = ArenaRewardUI::Group({&b, &b, &b});
    ASSERT_EQ(same.size(), 1u);
    EXPECT_EQ(same[0].count, 3) << "three equal items are one group of three";
}

}  // namespace
