/*
 * Builds small scenes of canvases and images, runs the overlay painters once per check and reads
 * back the resulting quads: their order, colour, screen corners and clip rectangle. The scenes
 * hang from the root the base fixture supplies, or from canvases a test creates itself. Two tests
 * also send raycasts at the same scene, so that what is drawn on top and what takes the pointer
 * are checked together. Changes to a scene are read through a fresh paint, because quads describe
 * only the paint that made them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/OverlayPainters.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "unit/engine/ui/UiTestSupport.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Image;
using engine::ui::RectTransform;

namespace {

class PaintTest : public uitest::UiTest {
protected:
    // Anchors and pivot at one half with no offset centre the image in its parent, so images made
    // under the root overlap in the middle of the screen. The size is in canvas units.
    Image* MakeImage(const std::string& name, engine::Transform* parent, Color color, glm::vec2 size = {200, 200}) {
        auto* image = MakeRect(name, parent, glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, size)->gameObject()->AddComponent<Image>();
        image->color = color;
        return image;
    }
    // The result refers to the painters' own overlay and is not a snapshot. A test that needs
    // quads after a later paint has to copy them, as those using plain auto do.
    const engine::Overlay2D& Paint() {
        engine::OverlayPainters::Get().Paint();
        return engine::OverlayPainters::Get().overlay();
    }
};

// Top is created before the root's images, yet its order of 10 puts it last, so creation order
// cannot explain the result. At -1 the same canvas moves to the front of the list, under the
// root's images.
TEST_F(PaintTest, CanvasesPaintBySortingOrderAndObjectsInHierarchyOrder) {
    GameObject* topObject = GameObject::CreateWith<RectTransform>("Top");
    auto* top = topObject->AddComponent<engine::ui::Canvas>();
    topObject->AddComponent<engine::ui::CanvasScaler>();
    top->sortingOrder = 10;
    MakeImage("Popup", topObject->transform(), Color::red);
    Image* back = MakeImage("Back", root(), Color::green);
    MakeImage("Child", back->transform(), Color::blue);
    MakeImage("Front", root(), Color::white);

    const auto& quads = Paint().quads();
    ASSERT_EQ(4u, quads.size());
    EXPECT_EQ(Color::green, quads[0].color);
    EXPECT_EQ(Color::blue, quads[1].color);  // children over their parent
    EXPECT_EQ(Color::white, quads[2].color);
    EXPECT_EQ(Color::red, quads[3].color);  // the higher canvas last
    // screen pixels: 200 canvas units are 100 pixels, centred on the 540 x 960 screen
    EXPECT_EQ(glm::vec2(220, 430), quads[0].corners[0]);
    EXPECT_EQ(glm::vec2(320, 530), quads[0].corners[2]);

    top->sortingOrder = -1;
    EXPECT_EQ(Color::red, Paint().quads()[0].color);
}

// Front is a later sibling of Back and would normally cover everything beneath Back. With the
// override on, Badge leaves that sequence and paints after Front; with it off, it falls between
// Back and Front again.
TEST_F(PaintTest, NestedCanvasWithOverrideSortingPaintsAndTakesThePointerAtItsOwnOrder) {
    Image* back = MakeImage("Back", root(), Color::green);
    GameObject* nestedObject = MakeRect("Nested", back->transform())->gameObject();
    auto* nested = nestedObject->AddComponent<engine::ui::Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 1;
    MakeImage("Badge", nestedObject->transform(), Color::blue);
    MakeImage("Front", root(), Color::white);
    auto colours = [&] {
        std::vector<Color> out;
        for (const auto& q : Paint().quads()) out.push_back(q.color);
        return out;
    };
    // The probe is the screen centre, where Back, Badge and Front overlap, so the first hit names
    // the topmost one.
    auto top = [] {
        const auto hits = engine::ui::EventSystem::RaycastAll({270, 480});
        return hits.empty() ? std::string("nothing") : hits.front().gameObject->name();
    };
    EXPECT_EQ((std::vector<Color>{Color::green, Color::white, Color::blue}), colours());
    EXPECT_EQ("Badge", top());
    nested->overrideSorting = false;  // back in its place in the hierarchy
    EXPECT_EQ((std::vector<Color>{Color::green, Color::blue, Color::white}), colours());
    EXPECT_EQ("Front", top());
    // Badge itself stays enabled; it must vanish with its canvas and not fall back to being
    // painted by the root canvas.
    nested->SetEnabled(false);  // a disabled canvas shows nothing
    EXPECT_EQ((std::vector<Color>{Color::green, Color::white}), colours());
}

TEST_F(PaintTest, GroupsFadeMasksClipAndInactiveObjectsVanish) {
    GameObject* panel = MakeRect("Panel", root(), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {400, 400})->gameObject();
    auto* group = panel->AddComponent<engine::ui::CanvasGroup>();
    group->alpha = 0.5f;
    // At 1000 units wide the image sticks out of the 400-unit panel on both sides, which gives the
    // mask added later something to cut.
    Image* image = MakeImage("Image", panel->transform(), Color(1, 1, 1, 0.8f), {1000, 100});
    image->tint = Color(0.5f, 0.5f, 0.5f, 1.0f);
    auto* inner = image->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    inner->alpha = 0.5f;

    auto quads = Paint().quads();
    ASSERT_EQ(1u, quads.size());
    // The image's alpha is multiplied by both groups: 0.8 * 0.5 * 0.5 = 0.2. The red value of 0.5
    // comes from the tint alone, as groups change only alpha.
    EXPECT_NEAR(0.8f * 0.5f * 0.5f, quads[0].color.a, 1e-6f);
    EXPECT_NEAR(0.5f, quads[0].color.r, 1e-6f);
    // The inner group now drops the panel's factor but keeps its own, giving 0.8 * 0.5 = 0.4.
    inner->ignoreParentGroups = true;
    EXPECT_NEAR(0.8f * 0.5f, Paint().quads()[0].color.a, 1e-6f);

    panel->AddComponent<engine::ui::RectMask2D>();
    const auto& masked = Paint();
    ASSERT_EQ(1u, masked.quads().size());
    ASSERT_TRUE(masked.ClipRectOf(0).has_value());
    // The clip is x, y, width, height in screen pixels. The 400-unit panel is 200 pixels across,
    // so around the centre (270, 480) it starts at (170, 380).
    EXPECT_EQ(glm::vec4(170, 380, 200, 200), *masked.ClipRectOf(0));

    // The inner group still ignores its parents here, so a zero alpha on the panel is expected to
    // hide the whole subtree, unlike the 0.5 that was skipped above.
    group->alpha = 0.0f;
    EXPECT_TRUE(Paint().quads().empty());
    // Restoring the alpha first leaves the inactive object as the only reason for the empty paint.
    group->alpha = 1.0f;
    image->gameObject()->SetActive(false);
    EXPECT_TRUE(Paint().quads().empty());
}

// A long list in a scroll view: rows out of its mask are not painted, those partly in it are.
TEST_F(PaintTest, RowsWhollyOutsideTheirMaskAreLeftOut) {
    // The mask spans -200 to 200 vertically and a row reaches 100 either side of its y. The row at
    // 250 covers 150 to 350 and still shows 50 units; the one at 400 starts at 300 and is wholly
    // outside.
    GameObject* view = MakeRect("View", root(), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {0, 0}, {400, 400})->gameObject();
    view->AddComponent<engine::ui::RectMask2D>();
    const struct {
        float y;
        bool painted;
    } rows[] = {{0.0f, true}, {250.0f, true}, {-250.0f, true}, {400.0f, false}, {-1000.0f, false}};
    std::vector<Image*> images;
    for (const auto& row : rows) {
        Image* image = MakeImage("Row", view->transform(), Color::red, {400, 200});
        image->rectTransform()->SetAnchoredPosition({0.0f, row.y});
        images.push_back(image);
    }
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Marking one row blue per paint identifies it by colour, since quad indices shift when
        // rows are left out.
        for (std::size_t j = 0; j < images.size(); ++j) images[j]->color = j == i ? Color::blue : Color::red;
        const auto quads = Paint().quads();
        const bool painted = std::any_of(quads.begin(), quads.end(), [](const auto& q) { return q.color == Color::blue; });
        EXPECT_EQ(painted, rows[i].painted) << "the row at " << rows[i].y;
    }
}

// The painter keeps each object's graphics between frames: what is added, switched off or
// destroyed shows at the next paint all the same.
TEST_F(PaintTest, GraphicsAddedSwitchedOffOrDestroyedShowAtTheNextPaint) {
    Image* first = MakeImage("Badge", root(), Color::red);
    GameObject* badge = first->gameObject();
    ASSERT_EQ(1u, Paint().quads().size());
    auto* second = badge->AddComponent<Image>();
    second->color = Color::blue;
    // Copied, because the paints that follow refill the overlay.
    const auto added = Paint().quads();
    ASSERT_EQ(2u, added.size());
    EXPECT_EQ(Color::blue, added[1].color);
    engine::Destroy(first);
    ASSERT_EQ(1u, Paint().quads().size()) << "gone from the paint as soon as it is asked to go";
    // Lets the frame end so the destroyed component is really removed; the count must still be one
    // afterwards.
    Frames(1);
    const auto left = Paint().quads();
    ASSERT_EQ(1u, left.size());
    EXPECT_EQ(Color::blue, left[0].color);
    second->SetEnabled(false);
    EXPECT_TRUE(Paint().quads().empty());
    // one graphic swapped for another in the same frame: as many components as before, new parts
    engine::Destroy(second);
    badge->AddComponent<Image>()->color = Color::green;
    Frames(1);
    const auto swapped = Paint().quads();
    ASSERT_EQ(1u, swapped.size());
    EXPECT_EQ(Color::green, swapped[0].color);
}

TEST_F(PaintTest, WorldCanvasIsSeenAndHitThroughItsCamera) {
    GameObject* cameraObject = GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // a 2 x 2 unit bar 10 units in front of the camera
    GameObject* barObject = GameObject::CreateWith<RectTransform>("HealthBar");
    auto* bar = barObject->AddComponent<engine::ui::Canvas>();
    bar->renderMode = engine::ui::Canvas::RenderMode::WorldSpace;
    bar->worldCamera = camera;
    auto* barRect = static_cast<RectTransform*>(barObject->transform());
    barRect->SetSizeDelta({200, 200});
    // Scaling 200 units by 0.01 gives the 2 world units.
    barRect->SetLocalScale(glm::vec3(0.01f));
    barRect->SetPosition({0, 0, 10});
    Image* fill = MakeImage("Fill", barRect, Color::red);

    const auto& quads = Paint().quads();
    ASSERT_EQ(1u, quads.size());
    const glm::vec2 centre = (quads[0].corners[0] + quads[0].corners[2]) * 0.5f;
    EXPECT_NEAR(270, centre.x, 0.5f);
    EXPECT_NEAR(480, centre.y, 0.5f);
    EXPECT_GT(quads[0].corners[2].x - quads[0].corners[0].x, 10.0f);

    const auto hits = engine::ui::EventSystem::RaycastAll({270, 480});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(fill->gameObject(), hits.front().gameObject.Get());
    // A point near the screen corner lies outside the projected bar, so the hit above came from
    // its position and not from the canvas accepting any point.
    EXPECT_TRUE(engine::ui::EventSystem::RaycastAll({5, 5}).empty());

    // behind the camera nothing is drawn
    barRect->SetPosition({0, 0, -10});
    EXPECT_TRUE(Paint().quads().empty());
}

// A unit's bar: a world canvas carried by a plain 3D object, whose canvas group fades it.
TEST_F(PaintTest, AWorldCanvasOnAModelFollowsTheModelAndItsGroup) {
    // The bar is never given a worldCamera in this test, so its quads must land where this camera
    // projects them without that link.
    const auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    GameObject* unit = GameObject::Create("Unit");
    unit->AddComponent<engine::ui::CanvasGroup>()->alpha = 0.5f;
    GameObject* barObject = GameObject::CreateWith<RectTransform>("HealthBar", unit->transform());
    auto* bar = barObject->AddComponent<engine::ui::Canvas>();
    bar->renderMode = engine::ui::Canvas::RenderMode::WorldSpace;
    auto* barRect = static_cast<RectTransform*>(barObject->transform());
    barRect->SetSizeDelta({200, 200});
    barRect->SetLocalScale(glm::vec3(0.01f));
    // With no local offset the bar's centre sits on the unit's origin, which lets the unit's
    // position be projected as the expected centre.
    barRect->SetLocalPosition(glm::vec3(0.0f));
    Image* fill = MakeImage("Fill", barRect, Color::red);
    EXPECT_EQ(bar, engine::ui::Canvas::Of(*fill->gameObject()));

    // The positions vary sideways, upwards and in depth. Neither bar nor camera is turned, so the
    // corners share one depth and the midpoint of opposite corners is the projected centre.
    for (const glm::vec3 at : {glm::vec3(0, 0, 10), glm::vec3(2, 1, 10), glm::vec3(-2, 0, 20)}) {
        unit->transform()->SetPosition(at);
        const auto& quads = Paint().quads();
        ASSERT_EQ(1u, quads.size());
        // The 0.5 comes from a group on the unit, which is above the canvas and has no
        // RectTransform of its own.
        EXPECT_FLOAT_EQ(0.5f, quads[0].color.a);
        const glm::vec2 centre = (quads[0].corners[0] + quads[0].corners[2]) * 0.5f;
        const glm::vec3 seen = camera->WorldToScreenPoint(at);
        EXPECT_NEAR(seen.x, centre.x, 0.5f);
        EXPECT_NEAR(seen.y, centre.y, 0.5f);
    }
}

}  // namespace
