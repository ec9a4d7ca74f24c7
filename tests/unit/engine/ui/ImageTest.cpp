/*
 * Checks the geometry an image produces and the sprites it can show, without rendering a frame.
 * For images, a test sets the fill or slicing fields, asks Populate for the quads and measures
 * their corners, areas and texture coordinates. For sprites, it reads the pixels of the texture
 * and counts drawn and clear ones, then compares sprite handles to see that pictures are shared or
 * distinct as they should be.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "unit/engine/ui/UiTestSupport.h"

using engine::ui::Image;
using engine::ui::UIQuad;

namespace {

// area of a quad, as two triangles (0 1 2) and (0 2 3), positive when counter-clockwise
float SignedArea(const UIQuad& q) {
    // Half the cross product of two edges, so the sign gives the winding. For the unit square
    // starting at its bottom-left corner, each triangle gives 0.5 and the quad 1; a quad folded to
    // a line gives 0.
    auto tri = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) { return 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)); };
    return tri(q.position[0], q.position[1], q.position[2]) + tri(q.position[0], q.position[2], q.position[3]);
}

class ImageTest : public uitest::UiTest {
protected:
    // The pivot is in the middle, so the quads come out around 0: a 200 x 100 image runs from -100
    // to 100 and from -50 to 50.
    Image* MakeImage(glm::vec2 size) {
        auto* rect = MakeRect("Image", root(), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.0f), size);
        return rect->gameObject()->AddComponent<Image>();
    }
    static std::vector<UIQuad> Quads(Image& image) {
        std::vector<UIQuad> out;
        // A fresh vector for each call, so a test can change the image, ask again and see nothing
        // of the earlier quads.
        image.Populate(out);
        return out;
    }
};

TEST_F(ImageTest, FillCoversTheAskedShareOfTheRectangle) {
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        glm::vec4 box;  // bounding box of what is drawn (200 x 100 image centred on 0)
    };
    using M = Image::FillMethod;
    // Radial amounts are measured so that an eighth of a turn ends at a corner, whatever the shape
    // of the rectangle. Right, clockwise, 0.125 is the triangle from the centre to the right
    // edge's middle and the bottom-right corner: 100 x 50 / 2 = 2500, which is 0.125 of 20000.
    const Case cases[] = {
        {M::Horizontal, Image::Left, true, 0.25f, {-100, -50, -50, 50}},
        {M::Horizontal, Image::Right, true, 0.25f, {50, -50, 100, 50}},
        {M::Vertical, Image::Bottom, true, 0.5f, {-100, -50, 100, 0}},
        {M::Vertical, Image::Top, true, 0.1f, {-100, 40, 100, 50}},
        // radial: a quarter from the top, clockwise, is the top-right quarter
        {M::Radial360, Image::Origin360Top, true, 0.25f, {0, 0, 100, 50}},
        {M::Radial360, Image::Origin360Top, false, 0.25f, {-100, 0, 0, 50}},
        {M::Radial360, Image::Origin360Bottom, true, 0.5f, {-100, -50, 0, 50}},
        {M::Radial360, Image::Origin360Right, true, 0.125f, {0, -50, 100, 0}},
        {M::Radial360, Image::Origin360Left, true, 0.625f, {-100, -50, 100, 50}},  // on to the bottom-right corner
        {M::Radial360, Image::Origin360Bottom, true, 1.0f, {-100, -50, 100, 50}},
    };
    for (const Case& c : cases) {
        Image* image = MakeImage({200, 100});
        image->type = Image::Type::Filled;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.amount;
        const auto quads = Quads(*image);
        float area = 0.0f;
        // Starts inside out so that the first corner sets both ends. If nothing were drawn, the
        // huge values would stay and fail the box checks.
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const UIQuad& q : quads) {
            // The small allowance lets quads through that collapse to a line or a triangle, as
            // wedges of a radial fill may.
            EXPECT_GE(SignedArea(q), -1e-3f) << "counter-clockwise";
            area += SignedArea(q);
            for (const glm::vec2& p : q.position) {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
        }
        const std::string what = "method " + std::to_string(static_cast<int>(c.method)) + " origin " + std::to_string(c.origin) +
                                 " amount " + std::to_string(c.amount);
        // The area catches what the box cannot: at 0.625 from the left the box is the whole image,
        // but only 12500 of its 20000 square units are covered.
        EXPECT_NEAR(c.amount * 200 * 100, area, 1.0f) << what;
        EXPECT_NEAR(c.box.x, lo.x, 0.01f) << what;
        EXPECT_NEAR(c.box.y, lo.y, 0.01f) << what;
        EXPECT_NEAR(c.box.z, hi.x, 0.01f) << what;
        EXPECT_NEAR(c.box.w, hi.y, 0.01f) << what;
    }
}

TEST_F(ImageTest, EmptyFillDrawsNothingAndTextureCoordinatesFollowTheFill) {
    Image* image = MakeImage({200, 100});
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Horizontal;
    image->fillAmount = 0.0f;
    // An amount of 0 gives no quads at all, not a quad without width.
    EXPECT_TRUE(Quads(*image).empty());
    image->fillAmount = 0.5f;
    const auto quads = Quads(*image);
    ASSERT_EQ(1u, quads.size());
    // Corner 1 is the bottom-right one, so this is where the picture is cut off across.
    EXPECT_FLOAT_EQ(0.5f, quads[0].uv[1].x);  // half the picture, not the whole one squeezed
}

TEST_F(ImageTest, SlicedImageKeepsItsBorderAtAnySize) {
    Image* image = MakeImage({300, 100});
    image->sprite = engine::ui::Sprites::RoundedPanel();  // 64 x 64 with a 24 pixel border
    image->type = Image::Type::Sliced;
    const auto quads = Quads(*image);
    // Three columns by three rows. The count is asserted because the checks below index into the
    // list.
    ASSERT_EQ(9u, quads.size());
    // the bottom-left patch stays 24 x 24 and shows the picture's corner
    EXPECT_EQ(glm::vec2(-150, -50), quads[0].position[0]);
    // Corner 2 is the opposite, top-right corner of the patch: -150 + 24 and -50 + 24.
    EXPECT_EQ(glm::vec2(-126, -26), quads[0].position[2]);
    EXPECT_NEAR(24.0f / 64.0f, quads[0].uv[2].x, 1e-6f);
    // smaller than its borders: they shrink alike and nothing turns inside out
    image->rectTransform()->SetSizeDelta({24, 24});
    // Left and right borders together want 48 units but have 24, so each gets 12, and likewise for
    // top and bottom; the patches then add up to 576.
    float area = 0.0f;
    for (const UIQuad& q : Quads(*image)) area += SignedArea(q);
    EXPECT_NEAR(24 * 24, area, 0.01f);
}

TEST(SpritesTest, EverySpriteIsDrawnAndKeepsItsBorderInside) {
    using engine::ui::Sprites;
    for (const auto& sprite : {Sprites::RoundedPanel(), Sprites::RoundedButton(), Sprites::DropShadow(), Sprites::Ring(),
                               Sprites::Circle(), Sprites::Coin(), Sprites::Lock(), Sprites::Star(), Sprites::AdMarker(),
                               Sprites::ElementRock(), Sprites::ElementShears(), Sprites::ElementPaper(), Sprites::Medal()}) {
        // Has to stop the test here, as the next line reads through the texture pointer.
        ASSERT_TRUE(sprite->texture) << sprite->name;
        const auto& px = sprite->texture->pixels();
        int drawn = 0, clear = 0;
        // Four bytes a pixel with alpha last, so starting at 3 visits just the alpha values.
        for (std::size_t i = 3; i < px.size(); i += 4) (px[i] > 0 ? drawn : clear)++;
        EXPECT_GT(drawn, 500) << sprite->name;
        EXPECT_GT(clear, 0) << sprite->name;  // a shape, not a filled square
        // Strictly less, so that a strip is left between the left and right borders for slicing to
        // stretch.
        EXPECT_LT(sprite->border.x + sprite->border.z, sprite->rect.width) << sprite->name;
    }
    EXPECT_EQ(Sprites::Coin(), Sprites::Coin());  // drawn once, shared
}

TEST(SpritesTest, EveryIconNameGivesItsOwnDrawnIconAndAnUnknownNameNone) {
    using engine::ui::Sprites;
    const std::vector<std::string> names = Sprites::IconNames();
    // A lower bound, so adding an icon does not break the test, while an empty list cannot pass it
    // by skipping the loop.
    ASSERT_GE(names.size(), 17u);
    // Holds bare addresses after the local handle is gone. They tell icons apart as long as the
    // sprites stay alive elsewhere; a freed sprite's address could be reused and look like a
    // duplicate.
    std::set<const engine::ui::Sprite*> seen;
    for (const std::string& name : names) {
        EXPECT_TRUE(Sprites::HasIcon(name)) << name;
        const auto sprite = Sprites::Named(name);
        ASSERT_TRUE(sprite) << name;
        EXPECT_EQ(sprite->name, name);
        EXPECT_TRUE(seen.insert(sprite.get()).second) << name << " draws another icon's picture";
        const auto& px = sprite->texture->pixels();
        int drawn = 0, clear = 0;
        for (std::size_t i = 3; i < px.size(); i += 4) (px[i] > 0 ? drawn : clear)++;
        EXPECT_GT(drawn, 500) << name;
        EXPECT_GT(clear, 0) << name;
    }
    // Lookup by name and the direct call hand out the same sprite, and the name is matched by
    // case.
    EXPECT_EQ(Sprites::Named("coin"), Sprites::Coin());
    EXPECT_EQ(Sprites::Named("Coin"), nullptr);
    EXPECT_EQ(Sprites::Named(""), nullptr);
    EXPECT_FALSE(Sprites::HasIcon("Coin"));
    EXPECT_FALSE(Sprites::HasIcon(""));
}

}  // namespace
