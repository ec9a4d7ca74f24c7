/*
 * Exercises the 2D overlay, a list of quads drawn over the scene, and the painters that fill it
 * each frame. The overlay tests check that quads keep their order, that each remembers the clip
 * rectangle open when it was added, and that a full-screen curtain is recognised so what lies
 * beneath can be left out. The painter tests check that callbacks run by order number, once a
 * frame, and only when the painted overlay is asked for.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Overlay2D.h"
#include "engine/render/OverlayPainters.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::Overlay2D;
using engine::OverlayQuad;

// Makes a 10 x 10 square. The corners run round the edge, starting at the given point, and
// Spanning below uses the same order.
OverlayQuad QuadAt(float x, float y, engine::Color color = engine::Color::white) {
    OverlayQuad q;
    q.corners[0] = {x, y};
    q.corners[1] = {x + 10, y};
    q.corners[2] = {x + 10, y + 10};
    q.corners[3] = {x, y + 10};
    q.color = color;
    return q;
}

TEST(Overlay2DTest, QuadsKeepOrderAndTheClipOpenWhenAdded) {
    Overlay2D overlay;
    overlay.AddQuad(QuadAt(0, 0));
    overlay.PushClipRect({10, 10, 100, 50});
    overlay.AddQuad(QuadAt(20, 20));
    // a nested clip is cut to its parent
    overlay.PushClipRect({50, 0, 200, 40});
    overlay.AddQuad(QuadAt(60, 20));
    // and one outside its parent clips everything away
    overlay.PushClipRect({500, 500, 10, 10});
    overlay.AddQuad(QuadAt(500, 500));
    overlay.PopClipRect();
    overlay.PopClipRect();
    overlay.AddQuad(QuadAt(30, 30));
    overlay.PopClipRect();
    overlay.PopClipRect();  // one pop too many is harmless
    overlay.AddQuad(QuadAt(90, 90, engine::Color::red));

    ASSERT_EQ(overlay.quads().size(), 6u);
    EXPECT_EQ(overlay.quads()[1].corners[0], glm::vec2(20, 20));
    EXPECT_EQ(overlay.quads()[5].color, engine::Color::red);
    EXPECT_FALSE(overlay.ClipRectOf(0).has_value());
    // Clip rectangles are given as x, y, width and height, not as two corners.
    EXPECT_EQ(overlay.ClipRectOf(1), glm::vec4(10, 10, 100, 50));
    // The parent reaches from x 10 to 110 and y 10 to 60, the nested one from x 50 to 250 and y 0
    // to 40. They overlap from x 50 to 110 and y 10 to 40, which is (50, 10, 60, 30).
    EXPECT_EQ(overlay.ClipRectOf(2), glm::vec4(50, 10, 60, 30));
    // An empty overlap is still a rectangle, with area zero. Reporting no clip instead would let
    // the quad be drawn in full.
    EXPECT_EQ(overlay.ClipRectOf(3)->z * overlay.ClipRectOf(3)->w, 0.0f);
    EXPECT_EQ(overlay.ClipRectOf(4), glm::vec4(10, 10, 100, 50));
    EXPECT_FALSE(overlay.ClipRectOf(5).has_value());
    EXPECT_FALSE(overlay.ClipRectOf(99).has_value());

    overlay.Clear();
    EXPECT_TRUE(overlay.quads().empty());
    overlay.AddQuad(QuadAt(0, 0));
    EXPECT_FALSE(overlay.ClipRectOf(0).has_value());  // clear closes every clip
}

OverlayQuad Spanning(glm::vec2 lo, glm::vec2 hi, engine::Color color = engine::Color::white) {
    OverlayQuad q;
    q.corners[0] = lo;
    q.corners[1] = {hi.x, lo.y};
    q.corners[2] = hi;
    q.corners[3] = {lo.x, hi.y};
    q.color = color;
    return q;
}

// A curtain over a 100 x 200 screen hides what lies under it only when it is plain, opaque,
// unclipped and reaches every corner.
TEST(Overlay2DTest, OnlyAPlainOpaqueQuadOverTheWholeScreenCoversIt) {
    // The diamond is centred on (50, 100) and reaches 300 along each axis, so it holds points
    // where |x - 50| + |y - 100| is at most 300. A screen corner gives 50 + 100 = 150 and lies
    // well inside.
    const auto rotated = [] {
        OverlayQuad q;  // a diamond wide enough to hold the screen
        q.corners[0] = {50, -200};
        q.corners[1] = {350, 100};
        q.corners[2] = {50, 400};
        q.corners[3] = {-250, 100};
        return q;
    };
    const auto textured = [] {
        OverlayQuad q = Spanning({0, 0}, {100, 200});
        // The single pixel is fully opaque, yet the quad must not count as a cover: having a
        // texture is enough to rule it out, whatever its pixels hold.
        q.texture = engine::Texture::FromPixels(1, 1, {255, 255, 255, 255});
        return q;
    };
    const auto clockwise = [] {
        OverlayQuad q = Spanning({-10, -10}, {110, 210});
        // Swapping two opposite corners reverses the direction round the quad, so a corner test
        // that accepts only one turning direction would miss this case.
        std::swap(q.corners[1], q.corners[3]);
        return q;
    };
    const auto collapsed = [] {
        OverlayQuad q;
        // With all corners on one point every edge has zero length, and a test that looks only at
        // which side of each edge a point lies on could not rule anything out.
        for (glm::vec2& c : q.corners) c = {50, 100};
        return q;
    };
    const struct {
        const char* name;
        OverlayQuad quad;
        bool clipped;
        bool covers;
    } cases[] = {
        {"exactly the screen", Spanning({0, 0}, {100, 200}), false, true},
        {"grown far past it", Spanning({-900, -900}, {900, 900}), false, true},
        {"turned, still holding every corner", rotated(), false, true},
        {"wound the other way", clockwise(), false, true},
        {"a pixel short", Spanning({0, 0}, {100, 199}), false, false},
        {"see-through", Spanning({0, 0}, {100, 200}, engine::Color(1, 1, 1, 0.99f)), false, false},
        {"a picture, which may have holes", textured(), false, false},
        {"inside a mask", Spanning({0, 0}, {100, 200}), true, false},
        {"a point", collapsed(), false, false},
    };
    for (const auto& c : cases) {
        Overlay2D overlay;
        overlay.AddQuad(QuadAt(5, 5));
        // This clip is as large as the screen, so it hides nothing, but a clipped quad is still
        // not accepted as a cover.
        if (c.clipped) overlay.PushClipRect({0, 0, 100, 200});
        overlay.AddQuad(c.quad);
        if (c.clipped) overlay.PopClipRect();
        overlay.AddQuad(QuadAt(20, 20));  // over the curtain: still drawn
        // The curtain was added second, so the expected index is 1. The small quads before and
        // after it must not affect the answer.
        const std::optional<std::size_t> cover = overlay.LastScreenCover(100, 200);
        EXPECT_EQ(cover.has_value(), c.covers) << c.name;
        if (c.covers) {
            EXPECT_EQ(*cover, 1u) << c.name;
        }
    }

    Overlay2D twoCurtains;  // the later one counts
    twoCurtains.AddQuad(Spanning({0, 0}, {100, 200}));
    twoCurtains.AddQuad(Spanning({0, 0}, {100, 200}, engine::Color::red));
    EXPECT_EQ(twoCurtains.LastScreenCover(100, 200), std::optional<std::size_t>(1));
    EXPECT_FALSE(Overlay2D().LastScreenCover(100, 200).has_value());
}

class OverlayPaintersTest : public testsupport::EngineTest {};

TEST_F(OverlayPaintersTest, AFramePaintsInOrderOnceItsOverlayIsAskedFor) {
    ASSERT_EQ(engine.GetSystem<engine::Renderer>(), nullptr);
    std::vector<std::string> calls;
    auto& painters = engine::OverlayPainters::Get();
    EXPECT_EQ(&engine::OverlayPainters::Get(), &painters);
    painters.Add(10, [&](Overlay2D& o) {
        calls.push_back("hud");
        o.AddQuad(QuadAt(0, 0, engine::Color::blue));
    });
    const auto popup = painters.Add(20, [&](Overlay2D& o) {
        calls.push_back("popup");
        o.AddQuad(QuadAt(5, 5, engine::Color::red));
    });
    // Shares order 10 with the first painter and is added after the popup, yet it must run
    // straight after "hud": the number decides first, then the order of adding.
    painters.Add(10, [&](Overlay2D&) { calls.push_back("hud2"); });
    painters.Add(-5, [&](Overlay2D&) { calls.push_back("background"); });
    Frames(1);
    EXPECT_TRUE(calls.empty()) << "a headless frame nobody draws paints nothing";
    // The first call runs the painters and the second finds the frame already painted, so each
    // name appears once in the list.
    painters.Painted();
    painters.Painted();
    EXPECT_EQ(calls, (std::vector<std::string>{"background", "hud", "hud2", "popup"})) << "painted once a frame";
    ASSERT_EQ(painters.overlay().quads().size(), 2u);
    EXPECT_EQ(painters.overlay().quads()[1].color, engine::Color::red);

    calls.clear();
    painters.Remove(popup);
    // A new frame is needed before the painters run again. Without it Painted would count the
    // overlay as done and calls would stay empty.
    Frames(1);
    EXPECT_EQ(painters.Painted().quads().size(), 1u);  // last frame's quads are gone
    EXPECT_EQ(calls, (std::vector<std::string>{"background", "hud", "hud2"}));
}

}  // namespace
