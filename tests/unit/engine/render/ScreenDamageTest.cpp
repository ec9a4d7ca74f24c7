/*
 * Reports lists of elements frame by frame and checks the rectangle that End returns. Elements are
 * matched with the frame before by owner and id, then compared by inputs and rectangle, so each
 * expected result depends on a pair of frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ScreenDamage.h"

namespace {

using engine::PixelRect;
using engine::ScreenDamage;
using engine::ViewInputs;

struct Element {
    int id;
    float look;
    PixelRect rect;
};

PixelRect Frame(ScreenDamage& damage, const std::vector<Element>& elements) {
    // Static, so its address is the same in every call; with a changing owner the elements would
    // look new each frame.
    static const char kOwner = 0;
    damage.Begin();
    for (const Element& e : elements) {
        ViewInputs inputs;
        inputs.Add(e.look);
        damage.Report({&kOwner, e.id}, inputs, e.rect);
    }
    return damage.End();
}

TEST(ScreenDamageTest, AChangedNewOrGoneElementDamagesWhereItWasAndWhereItIs) {
    const PixelRect a{0, 0, 10, 10}, b{50, 50, 60, 60}, c{100, 0, 110, 5};
    const std::vector<Element> before{{1, 0.0f, a}, {2, 0.0f, b}};
    struct Case {
        const char* change;
        std::vector<Element> after;
        PixelRect damaged;
    };
    // A move damages the box around both places: a (0, 0, 10, 10) and c (100, 0, 110, 5) give (0,
    // 0, 110, 10).
    const Case cases[] = {
        {"nothing", before, {}},
        {"one moves", {{1, 0.0f, c}, {2, 0.0f, b}}, {0, 0, 110, 10}},
        {"one changes in place", {{1, 1.0f, a}, {2, 0.0f, b}}, a},
        {"one is gone", {{1, 0.0f, a}}, b},
        {"one appears", {{1, 0.0f, a}, {2, 0.0f, b}, {3, 0.0f, c}}, c},
    };
    for (const Case& k : cases) {
        ScreenDamage damage;
        // The first frame only gives the tracker something to compare with, so its damage is
        // ignored.
        Frame(damage, before);
        const PixelRect got = Frame(damage, k.after);
        EXPECT_EQ(std::vector<float>({got.x0, got.y0, got.x1, got.y1}), std::vector<float>({k.damaged.x0, k.damaged.y0, k.damaged.x1, k.damaged.y1}))
            << k.change;
        EXPECT_TRUE(Frame(damage, k.after).empty()) << k.change << ": the next frame alike damages nothing";
    }
}

TEST(ScreenDamageTest, AFrameNotReportedLeavesEverythingToBeDrawnAgain) {
    ScreenDamage damage;
    const std::vector<Element> scene{{1, 0.0f, {0, 0, 10, 10}}, {2, 0.0f, {20, 20, 30, 30}}};
    Frame(damage, scene);
    damage.Begin();  // a frame drawn otherwise: nothing reported
    damage.End();
    // The scene equals the first one, yet the comparison is with the empty frame between, so both
    // elements count as new.
    const PixelRect got = Frame(damage, scene);
    EXPECT_EQ(std::vector<float>({got.x0, got.y0, got.x1, got.y1}), std::vector<float>({0, 0, 30, 30}));
}

}  // namespace
