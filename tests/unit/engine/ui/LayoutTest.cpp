/*
 * Checks how rectangles get their size and place: canvas scaling, anchors and pivots, the layout
 * groups, the size fitter and the rebuild of what has changed. Tests build small hierarchies, then
 * either force a rebuild or let a frame run, and compare boxes with numbers worked out by hand.
 * The first ones do so in screen pixels or the parent's space, the group tests in the group's own
 * local space. The last part changes one list step by step and holds each partial layout against a
 * full rebuild.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "unit/engine/ui/UiTestSupport.h"

using engine::GameObject;
using engine::ui::RectTransform;

namespace {

// Boxes are given as left, bottom, right, top. The text names the case, as a failure inside this
// helper would not show which one called it.
void ExpectBox(glm::vec4 expected, glm::vec4 actual, const std::string& what) {
    EXPECT_NEAR(expected.x, actual.x, 0.01f) << what;
    EXPECT_NEAR(expected.y, actual.y, 0.01f) << what;
    EXPECT_NEAR(expected.z, actual.z, 0.01f) << what;
    EXPECT_NEAR(expected.w, actual.w, 0.01f) << what;
}

// Adds nothing to the base; it gives these tests their suite name and serves as the base for the
// fixture further down.
class LayoutTest : public uitest::UiTest {};

TEST_F(LayoutTest, CanvasScalesFromTheReferenceResolution) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    // The width ratio of a square 1080 screen is 1 and its height ratio 1080 / 1920 = 0.5625; the
    // match value moves between the two.
    const Case cases[] = {
        {540, 960, 0.0f, 0.5f},     // the reference at half size
        {1080, 1920, 1.0f, 1.0f},   // the reference itself
        {1080, 1080, 0.0f, 1.0f},   // square screen matched on width
        {1080, 1080, 1.0f, 0.5625f}, // ... and on height
        {1080, 1080, 0.5f, 0.75f},  // halfway in log space: sqrt(1 * 0.5625)
    };
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        canvasObject->GetComponent<engine::ui::CanvasScaler>()->matchWidthOrHeight = c.match;
        // Applies the new screen size and match at once. Without it the scale read below would be
        // that of the case before.
        canvas->UpdateLayout();
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match);
        EXPECT_NEAR(c.scale, canvas->scaleFactor(), 1e-4f) << what;
        // the canvas covers the screen whatever the scale
        ExpectBox({0, 0, static_cast<float>(c.width), static_cast<float>(c.height)}, ScreenBox(*root()), what);
        // The root's size is the screen divided by the scale: matched on height, the square screen
        // is 1080 / 0.5625 = 1920 units wide.
        EXPECT_NEAR(c.width / c.scale, root()->rect().width, 0.01f) << what;
    }
}

TEST_F(LayoutTest, AnchorsPivotsAndStretchPlaceRectanglesInTheParent) {
    // a 400 x 200 panel in the middle of the 1080 x 1920 canvas (screen pixels are half of canvas units)
    RectTransform* panel = MakeRect("Panel", root(), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.0f), {400, 200});
    // Size is added to the span between the anchors. With both anchors at one point it is the
    // plain size; when stretched, -20 on a 400 unit parent leaves 380.
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        glm::vec4 box;  // in the panel's local space: xMin, yMin, xMax, yMax
    };
    // The top-left case traced: the panel's corner is at (-200, 100), the position moves the pivot
    // to (-190, 95), and with the pivot at its own top-left the rectangle reaches 50 right and 20
    // down, to (-140, 75).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, {-25, -10, 25, 10}},
        {"top-left corner, pivot at its own top-left", {0, 1}, {0, 1}, {0, 1}, {10, -5}, {50, 20}, {-190, 75, -140, 95}},
        {"bottom-right, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {50, 20}, {150, -100, 200, -80}},
        {"stretched with a 10 unit inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -90, 190, 90}},
        {"stretched across, fixed height at the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {-200, 70, 200, 100}},
    };
    for (const Case& c : cases) {
        RectTransform* r = MakeRect(c.name, panel, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        const engine::ui::Rect local = r->rect();
        // The local position is where the pivot lies in the panel, and rect() is relative to the
        // pivot, so their sum is the box in the panel's space.
        const glm::vec2 at(r->localPosition());
        ExpectBox(c.box, {at.x + local.xMin(), at.y + local.yMin(), at.x + local.xMax(), at.y + local.yMax()}, c.name);
    }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentsSizeAndReparenting) {
    RectTransform* panel = MakeRect("Panel", root(), glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f), {400, 200});
    RectTransform* fill = MakeRect("Fill", panel, glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(0.0f));
    // Fill has no inset, so it takes the new size without being touched: 600 x 100 units are 300 x
    // 50 pixels.
    panel->SetSizeDelta({600, 100});
    ExpectBox({0, 0, 300, 50}, ScreenBox(*fill), "stretched child after the parent grew");

    // moving through the plain transform moves the anchored position too
    panel->SetLocalPosition({-540 + 100, -960 + 40, 0});  // the canvas origin is its centre
    // The panel is anchored to the canvas's bottom-left corner at (-540, -960), so what was added
    // to that corner is what remains.
    EXPECT_EQ(glm::vec2(100, 40), panel->anchoredPosition());

    // keeping the local pose keeps the anchored position under the new parent
    RectTransform* other = MakeRect("Other", root(), glm::vec2(1.0f), glm::vec2(1.0f), glm::vec2(1.0f), glm::vec2(0.0f), {200, 200});
    RectTransform* badge = MakeRect("Badge", panel, glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), {5, 5}, {10, 10});
    // With false the local values are kept and the badge moves on screen; keeping the world pose
    // would have to change its anchored position instead.
    badge->SetParent(other, false);
    EXPECT_EQ(glm::vec2(5, 5), badge->anchoredPosition());
    // Other reaches from (880, 1720) to the top-right corner, so its centre is (980, 1820). The
    // badge lies 5 units off that centre and is 10 wide. The factor 2 turns pixels into canvas
    // units.
    ExpectBox({980, 1820, 990, 1830}, ScreenBox(*badge) * 2.0f, "badge in canvas units");
}

TEST_F(LayoutTest, VerticalGroupStacksAndExpandsChildren) {
    // With the pivot at the top-left, local x starts at 0 and y runs down from 0, which keeps the
    // expected numbers simple.
    RectTransform* list = MakeRect("List", root(), glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f, 1.0f), {0, 1000}, {300, 500});
    auto* group = list->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    // Left, right, top, bottom: rows run from 10 to 300 - 20 = 280, and the first starts at -5.
    group->padding = {10, 20, 5, 0};
    group->spacing = 4;
    // The rows need 173 of the 500 units; with expansion off the rest stays empty below them
    // instead of stretching the rows.
    group->childForceExpandHeight = false;
    const float heights[] = {50, 80, 30};
    std::vector<RectTransform*> rows;
    for (float h : heights) {
        RectTransform* row = MakeRect("Row", list);
        row->gameObject()->AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(h);
        rows.push_back(row);
    }
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
    // in the list's local space: top edge at y = 0, rows going down
    float top = -5;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const engine::ui::Rect r = rows[i]->rect();
        const glm::vec2 at(rows[i]->localPosition());
        EXPECT_NEAR(10, at.x + r.xMin(), 0.01f) << i;
        EXPECT_NEAR(280, at.x + r.xMax(), 0.01f) << i;  // expanded across, less padding
        EXPECT_NEAR(top, at.y + r.yMax(), 0.01f) << i;
        EXPECT_NEAR(heights[i], r.height, 0.01f) << i;
        // The tops come out as -5, -59 and -143.
        top -= heights[i] + 4;
    }
    EXPECT_NEAR(5 + 50 + 4 + 80 + 4 + 30, group->preferredHeight(), 0.01f);

    // an inactive child leaves no gap
    rows[1]->gameObject()->SetActive(false);
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
    // The third row moves up to -59, where the hidden one was: both its height and one spacing are
    // gone.
    EXPECT_NEAR(-5 - 50 - 4, rows[2]->localPosition().y + rows[2]->rect().yMax(), 0.01f);
}

TEST_F(LayoutTest, HorizontalGroupSharesSpareWidthByFlexibility) {
    RectTransform* bar = MakeRect("Bar", root(), glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f), {0, 0}, {400, 100});
    auto* group = bar->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    // Leaves the sharing to the flexible widths alone.
    group->childForceExpandWidth = false;
    group->spacing = 10;
    struct Child {
        float preferred, flexible, width;
    };
    // 390 units to share: 100 + 50 preferred leaves 240 spare, split 1 : 3
    const Child children[] = {{100, 1, 160}, {50, 3, 230}};
    std::vector<RectTransform*> rects;
    for (const Child& c : children) {
        RectTransform* r = MakeRect("Cell", bar);
        auto* e = r->gameObject()->AddComponent<engine::ui::LayoutElement>();
        e->SetPreferredWidth(c.preferred);
        e->SetFlexibleWidth(c.flexible);
        rects.push_back(r);
    }
    // The spare 240 units split into 60 and 180, on top of the preferred 100 and 50.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*bar);
    EXPECT_NEAR(160, rects[0]->rect().width, 0.01f);
    EXPECT_NEAR(230, rects[1]->rect().width, 0.01f);
    // The second cell starts after the first one and the spacing: 160 + 10.
    EXPECT_NEAR(170, rects[1]->localPosition().x + rects[1]->rect().xMin(), 0.01f);

    // too narrow: children shrink towards their minimum alike
    bar->SetSizeDelta({85, 100});  // 10 spacing + half of the 150 preferred
    // 75 units are left for 150 preferred. With no width to spare the flexible shares play no
    // part, and both cells get half of what they prefer.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*bar);
    EXPECT_NEAR(0.5f * 100, rects[0]->rect().width, 0.01f);
    EXPECT_NEAR(0.5f * 50, rects[1]->rect().width, 0.01f);
}

TEST_F(LayoutTest, GridFillsRowsFromTheTopLeftAndCentresByAlignment) {
    RectTransform* grid = MakeRect("Grid", root(), glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f), {0, 0}, {330, 400});
    auto* group = grid->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
    group->cellSize = {100, 50};
    group->spacing = {10, 10};
    // Centres the block of columns, not each row: the second row has two cells and still starts at
    // 5, under the first.
    group->childAlignment = engine::ui::TextAnchor::UpperCenter;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("Cell", grid));
    // A fourth column would need 430 units, so five cells make two rows.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*grid);
    // three columns fit in 330 (3 x 100 + 2 x 10 = 320): 5 units of margin each side
    struct Expect {
        int index;
        float left, top;
    };
    // Columns start at 5, 115 and 225. The second row's top is the grid's 400 less a cell and a
    // gap: 400 - 50 - 10 = 340.
    const Expect expected[] = {{0, 5, 400}, {2, 225, 400}, {3, 5, 340}, {4, 115, 340}};
    for (const Expect& e : expected) {
        const RectTransform* c = cells[e.index];
        EXPECT_NEAR(e.left, c->localPosition().x + c->rect().xMin(), 0.01f) << e.index;
        EXPECT_NEAR(e.top, c->localPosition().y + c->rect().yMax(), 0.01f) << e.index;
        EXPECT_NEAR(100, c->rect().width, 0.01f);
    }
    // Two rows and one gap: 2 x 50 + 10, whatever the height the grid really has.
    EXPECT_NEAR(110, group->preferredHeight(), 0.01f);
}

TEST_F(LayoutTest, ContentSizeFitterGrowsTheListAtTheForcedRebuild) {
    // Anchored across the top edge with its pivot there, so the list grows downwards and its width
    // comes from the parent.
    RectTransform* content = MakeRect("Content", root(), glm::vec2(0.0f, 1.0f), glm::vec2(1.0f, 1.0f), glm::vec2(0.5f, 1.0f), {0, 0}, {0, 0});
    auto* group = content->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    group->spacing = 10;
    group->padding.top = 20;
    group->childForceExpandHeight = false;
    auto* fitter = content->gameObject()->AddComponent<engine::ui::ContentSizeFitter>();
    // Just the vertical axis is fitted; the width stays with the anchors.
    fitter->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 6; ++i) MakeRect("Row", content)->gameObject()->AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(100);
    EXPECT_NEAR(0, content->rect().height, 0.01f);  // nothing until the rebuild
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    EXPECT_NEAR(20 + 6 * 100 + 5 * 10, content->rect().height, 0.01f);
    EXPECT_NEAR(1080, content->rect().width, 0.01f);  // still stretched across

    // the canvas rebuilds by itself at the end of the frame
    MakeRect("Row", content)->gameObject()->AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(100);
    // No rebuild is asked for by hand this time: adding the row has to mark the layout, and the
    // frame has to pick it up.
    Frames(1);
    EXPECT_NEAR(20 + 7 * 100 + 6 * 10, content->rect().height, 0.01f);
}

// A row that counts how often the layout asks for its sizes.
class CountedRow : public engine::Component, public engine::ui::ILayoutElement {
public:
    // Works as a probe: the count rises when a layout pass reaches this row, so an unchanged count
    // shows the list was left alone.
    void CalculateLayoutInputHorizontal() override { ++asked; }
    float preferredHeight() const override { return 40.0f; }
    int asked = 0;
};

// A list sized by its rows (a wrapping label, two rows of set heights, a counted one and a row with
// a group of its own round a label) beside an unrelated label. Each frame lays out again only what changed, and gets what a full rebuild gets.
class LayoutWhenDirtyTest : public LayoutTest {
public:
    LayoutWhenDirtyTest() {
        list = MakeRect("List", root(), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 0});
        group = list->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
        group->childForceExpandHeight = false;
        // The list starts with a height of 0 and takes it from its rows, so a change in one row
        // shows in the list's own size too.
        list->gameObject()->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
            engine::ui::ContentSizeFitter::FitMode::PreferredSize;
        label = MakeRect("Label", list)->gameObject()->AddComponent<engine::ui::Text>();
        label->text = "one line";
        for (const float height : {50.0f, 70.0f}) {
            rows.push_back(MakeRect("Row", list)->gameObject()->AddComponent<engine::ui::LayoutElement>());
            rows.back()->SetPreferredHeight(height);
        }
        counted = MakeRect("Counted", list)->gameObject()->AddComponent<CountedRow>();
        RectTransform* nested = MakeRect("Nested", list);
        // A group inside a group: the row's size depends on the label below it, so a change there
        // has to travel up two levels.
        nested->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
        nestedLabel = MakeRect("NestedLabel", nested)->gameObject()->AddComponent<engine::ui::Text>();
        nestedLabel->text = "short";
        elsewhere = MakeRect("Elsewhere", root())->gameObject()->AddComponent<engine::ui::Text>();
        // Gets the first layout done, so that a test starts from a settled list and sees just the
        // effect of its own changes.
        Frames(1);
    }

    // the list's height and each child's top, as laid out now
    std::vector<float> Placement() const {
        // With a float in the braces this is one element holding the height, not a vector of that
        // many elements.
        std::vector<float> out{list->rect().height};
        for (engine::Transform* child : list->children()) {
            // Holds because the children here are made with MakeRect, which gives them a
            // RectTransform.
            const auto* rect = static_cast<RectTransform*>(child);
            out.push_back(rect->localPosition().y + rect->rect().yMax());
        }
        return out;
    }

    RectTransform* list = nullptr;
    engine::ui::VerticalLayoutGroup* group = nullptr;
    engine::ui::Text* label = nullptr;
    std::vector<engine::ui::LayoutElement*> rows;
    CountedRow* counted = nullptr;
    engine::ui::Text* nestedLabel = nullptr;
    engine::ui::Text* elsewhere = nullptr;
};

TEST_F(LayoutWhenDirtyTest, EachChangeLaysOutAgainAndNothingElseDoes) {
    struct Case {
        const char* name;
        std::function<void(LayoutWhenDirtyTest&)> change;
        bool laidOut;  // the list is laid out again
        bool moves;    // ... and comes out otherwise
    };
    // The cases share one list and build on each other, so their order matters: a row is shown
    // again after being hidden, and the element switched off last belongs to the row that ignores
    // the layout by then. The row moved by hand is laid out again but ends where it was, as the
    // group puts it back.
    const Case cases[] = {
        {"nothing", [](LayoutWhenDirtyTest&) {}, false, false},
        {"a label outside the list", [](LayoutWhenDirtyTest& t) { t.elsewhere->text = "another text"; }, false, false},
        {"a label's text", [](LayoutWhenDirtyTest& t) { t.label->text = "a text long enough to wrap onto a second line and a third"; }, true, true},
        // the change reaches the list through the row's own group
        {"a label in a row's own group", [](LayoutWhenDirtyTest& t) { t.nestedLabel->text = "a text long enough to wrap onto a second line and a third"; }, true, true},
        {"a row's height", [](LayoutWhenDirtyTest& t) { t.rows[0]->SetPreferredHeight(90); }, true, true},
        {"a row hidden", [](LayoutWhenDirtyTest& t) { t.rows[1]->gameObject()->SetActive(false); }, true, true},
        {"a row shown again", [](LayoutWhenDirtyTest& t) { t.rows[1]->gameObject()->SetActive(true); }, true, true},
        {"a row added", [](LayoutWhenDirtyTest& t) { MakeRect("New", t.list)->gameObject()->AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(30); }, true, true},
        {"rows reordered", [](LayoutWhenDirtyTest& t) { t.rows[1]->transform()->SetAsFirstSibling(); }, true, true},
        {"a row ignoring the layout", [](LayoutWhenDirtyTest& t) { t.rows[0]->ignoreLayout = true; }, true, true},
        {"the group's spacing", [](LayoutWhenDirtyTest& t) { t.group->spacing = 12; }, true, true},
        {"the list's width", [](LayoutWhenDirtyTest& t) { t.list->SetSizeDelta({200, t.list->sizeDelta().y}); }, true, true},
        {"a row moved by hand", [](LayoutWhenDirtyTest& t) { static_cast<RectTransform*>(t.rows[1]->transform())->SetAnchoredPosition({30, -999}); }, true, false},
        {"a row's layout switched off", [](LayoutWhenDirtyTest& t) { t.rows[0]->SetEnabled(false); }, true, true},
    };
    for (const Case& c : cases) {
        const std::vector<float> before = Placement();
        // Read anew for each case, because the full rebuild at the end of the one before also
        // raises the count.
        const int asked = counted->asked;
        c.change(*this);
        Frames(1);
        // Compared with greater than, as one layout may ask a row more than once.
        EXPECT_EQ(c.laidOut, counted->asked > asked) << c.name;
        // Where no move is expected, the comparison with the full rebuild below is what checks the
        // placement.
        if (c.moves) {
            EXPECT_NE(before, Placement()) << c.name;
        }
        // Has to be taken before the forced rebuild, which would cover up anything the frame had
        // missed.
        const std::vector<float> incremental = Placement();
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*root());
        // Compared exactly: the same sums over the same inputs should give the same floats,
        // however little was laid out again.
        EXPECT_EQ(Placement(), incremental) << c.name << ": a full rebuild places the list otherwise";
    }
}

}  // namespace
