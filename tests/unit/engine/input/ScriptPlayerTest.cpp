/*
 * Plays scripts that name their targets against a small scene of canvas rectangles and world
 * boxes, and records what the pointer does on each frame. The fixture builds the camera, `Button`
 * and `WorldBox` place targets at known spots, `Script` loads the text, and `Run` fills `seen`.
 * Other tests skip the script and ask `FindScreenTarget` directly where a name is and whether it
 * can be touched. The last suite checks the frame on which a script gives up and the message it
 * leaves in `scriptFailure()`.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScreenTarget.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/ui/Image.h"
#include "unit/engine/ui/UiTestSupport.h"

namespace {

using engine::ScreenTarget;

// A 540 x 960 screen with a canvas scaled by 0.5 and a camera at the origin looking along +Z.
// Each frame records the pointer as the frame's components see it.
class ScriptPlayerTest : public uitest::UiTest {
protected:
    // The pointer on one frame. Only frames with a press, a hold or a release are stored, so an
    // index into `seen` is not a frame number.
    struct Seen {
        int frame;
        bool down, held, up;
        glm::vec2 position;
    };
    engine::Input& input = engine.AddSystem<engine::Input>();
    std::vector<Seen> seen;

    // The world object tests need a camera that draws their boxes, and they get it back through
    // `Camera::main()`.
    ScriptPlayerTest() {
        engine::GameObject* camera = engine::GameObject::Create("Camera");
        camera->AddComponent<engine::Camera>();
        camera->SetTag("MainCamera");
    }
    void Script(const std::string& text) {
        auto parsed = engine::ParseInputScript(text);
        // A failed ASSERT returns from this helper only; the test then runs on without a script.
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        input.SetScript(std::move(parsed.script));
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Frames must be run one at a time: a press or a release lasts a single frame and
            // would be missed if several ran between two looks.
            Frames(1);
            if (input.GetPointerDown() || input.GetPointer() || input.GetPointerUp())
                seen.push_back({engine.time().frameCount, input.GetPointerDown(), input.GetPointer(), input.GetPointerUp(),
                                glm::vec2(input.pointerPosition())});
        }
    }
    // A rectangle centred at this screen pixel (canvas units are two pixels).
    engine::GameObject* Button(const std::string& name, glm::vec2 pixel, engine::Transform* parent = nullptr) {
        // The canvas scale of 0.5 makes a pixel two canvas units. Pixel (100, 200) is (-170, -280)
        // from the screen's centre, hence (-340, -560) on the canvas.
        const glm::vec2 fromCentre = (pixel - glm::vec2(270, 480)) * 2.0f;
        return MakeRect(name, parent ? parent : root(), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), fromCentre)->gameObject();
    }
    // A box with sides of one unit and no collider, so a touch on it can only aim at its mesh.
    engine::GameObject* WorldBox(const std::string& name, glm::vec3 position) {
        engine::GameObject* box = engine::GameObject::Create(name);
        box->AddComponent<engine::MeshFilter>()->mesh = engine::MeshShapes::Box({1.0f, 1.0f, 1.0f});
        box->AddComponent<engine::MeshRenderer>();
        box->transform()->SetPosition(position);
        return box;
    }
};

TEST_F(ScriptPlayerTest, AwaitHoldsTheScriptUntilTheTargetShowsAndRelativeFramesCountFromThere) {
    engine::GameObject* gear = Button("Gear", {100, 200});
    gear->SetActive(false);
    // The await may last until frame 102, well past the frame on which the gear is shown.
    Script("2 await Gear 100\n+3 tap Gear\n+2 down 5 5\n");
    Run(9);
    // Frame 5 would be the tap's turn if it counted from the await's start; nothing may have been
    // pressed by frame 9.
    EXPECT_TRUE(seen.empty());
    gear->SetActive(true);  // seen on frame 10
    Run(10);
    // Only a lower bound, because the last line presses and never releases, so the held pointer
    // goes on adding entries.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0].frame, 13);  // pressed three frames after the await was met
    EXPECT_TRUE(seen[0].down);
    EXPECT_EQ(seen[0].position, glm::vec2(100, 200));
    EXPECT_EQ(seen[1].frame, 14);  // released on the next frame, at the same place
    EXPECT_TRUE(seen[1].up);
    EXPECT_EQ(seen[1].position, glm::vec2(100, 200));
    EXPECT_EQ(seen[2].frame, 16);  // two frames after the release
    EXPECT_TRUE(seen[2].down);
    EXPECT_EQ(input.scriptFailure(), "");
}

TEST_F(ScriptPlayerTest, DragMovesInEqualStepsAndReleasesOnTheSecondTarget) {
    Button("From", {100, 100});
    Button("To", {100, 500});
    // The drag covers 400 pixels in 4 frames, 100 each. The swipe starts at the middle of To and
    // covers (40, -80) in 2 frames, (20, -40) each.
    Script("5 drag From To 4\n+1 swipe To 40 -80 2\n");
    Run(15);
    // Playing N steps takes N + 1 frames, as the press has a frame of its own: 5 for the drag and
    // 3 for the swipe.
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_EQ(seen[0].frame, 5);
    EXPECT_TRUE(seen[0].down);
    EXPECT_EQ(seen[0].position, glm::vec2(100, 100));
    EXPECT_EQ(seen[1].position, glm::vec2(100, 200));
    EXPECT_EQ(seen[2].position, glm::vec2(100, 300));
    EXPECT_TRUE(seen[3].held);
    EXPECT_EQ(seen[4].frame, 9);
    // The last step and the release share frame 9, so the pointer lets go exactly on the target.
    EXPECT_TRUE(seen[4].up);
    EXPECT_EQ(seen[4].position, glm::vec2(100, 500));
    // the swipe starts a frame after the release and goes by the offset
    EXPECT_EQ(seen[5].frame, 10);
    EXPECT_TRUE(seen[5].down);
    EXPECT_EQ(seen[6].position, glm::vec2(120, 460));
    EXPECT_TRUE(seen[7].up);
    EXPECT_EQ(seen[7].position, glm::vec2(140, 420));
}

TEST_F(ScriptPlayerTest, NamesArePathsWithAlternativesAndTheFirstActiveMatchWins) {
    // The dialog sits in the middle of the screen because `Button` measures from there. A child
    // placed under it then lands on the pixel it was given.
    engine::GameObject* dialog = Button("Dialog", {270, 480});
    engine::GameObject* hidden = Button("Close", {10, 10});
    hidden->SetActive(false);
    Button("Close", {50, 60});
    Button("Close", {70, 80}, dialog->transform());
    Button("Close", {90, 90});

    // Gives only the position and drops the outcome, so a name that isn't found shows up as a
    // wrong position.
    const auto at = [](std::string_view name) { return engine::FindScreenTarget(name).position; };
    EXPECT_EQ(at("Close"), glm::vec2(50, 60));  // the inactive one made first is passed over
    // A path may begin below the root; the next check shows that the full path from the canvas
    // finds the same object.
    EXPECT_EQ(at("Dialog/Close"), glm::vec2(70, 80));
    EXPECT_EQ(at("Canvas/Dialog/Close"), glm::vec2(70, 80));
    // Alternatives are tried from left to right. "Missing" finds nothing and "Dialog/Close" wins,
    // although the plain "Close" after it would match an object made earlier.
    EXPECT_EQ(at("Missing|Dialog/Close|Close"), glm::vec2(70, 80));
    EXPECT_EQ(engine::FindScreenTarget("Dialog/Missing").outcome, ScreenTarget::Outcome::NoMatch);
    // Each name in a path must lie under the one before it, so the reversed order finds nothing.
    EXPECT_EQ(engine::FindScreenTarget("Close/Dialog").outcome, ScreenTarget::Outcome::NoMatch);
}

// A backdrop over a button keeps an await waiting; the button's own picture does not.
TEST_F(ScriptPlayerTest, ARectangleUnderAnotherIsCoveredUntilItClears) {
    engine::GameObject* gear = Button("Gear", {100, 100});
    gear->AddComponent<engine::ui::Image>();
    // The icon lies on top of the gear but is its child, so it must not count as covering it.
    MakeRect("Icon", gear->transform())->gameObject()->AddComponent<engine::ui::Image>();
    EXPECT_EQ(engine::FindScreenTarget("Gear").outcome, ScreenTarget::Outcome::OnScreen);
    EXPECT_EQ(engine::FindScreenTarget("Icon").outcome, ScreenTarget::Outcome::OnScreen);

    // Anchors from 0 to 1 with no extra size stretch the backdrop over the whole canvas. It is
    // made after the gear, so it lies above it.
    auto* backdrop = MakeRect("Backdrop", root(), glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(0.0f));
    backdrop->gameObject()->AddComponent<engine::ui::Image>();
    EXPECT_EQ(engine::FindScreenTarget("Gear").outcome, ScreenTarget::Outcome::Covered);
    // A covered target still reports where it is; callers have to look at the outcome before they
    // touch.
    EXPECT_EQ(engine::FindScreenTarget("Gear").position, glm::vec2(100, 100));

    Script("1 await Gear 100\n+0 tap Gear\n");
    Run(20);
    EXPECT_TRUE(seen.empty());
    backdrop->gameObject()->SetActive(false);
    Run(2);
    ASSERT_EQ(seen.size(), 2u);
    // The await is met on frame 21, the first without the backdrop, and "+0" presses on that same
    // frame. The release on 22 is the second entry.
    EXPECT_EQ(seen[0].frame, 21);
    EXPECT_TRUE(seen[0].down);
}

// A world object is touched where the camera that draws it shows the middle of its meshes.
TEST_F(ScriptPlayerTest, AWorldObjectIsFoundWhereTheCameraShowsIt) {
    WorldBox("Barrel", {0, 0, 10});
    const ScreenTarget ahead = engine::FindScreenTarget("Barrel");
    ASSERT_EQ(ahead.outcome, ScreenTarget::Outcome::OnScreen);
    // The box lies on the camera's axis, so its middle falls on the centre of the 540 x 960
    // screen. The tolerance leaves room for rounding in the projection.
    EXPECT_NEAR(ahead.position.x, 270.0f, 0.01f);
    EXPECT_NEAR(ahead.position.y, 480.0f, 0.01f);

    WorldBox("Behind", {0, 0, -10});
    // An object behind the camera does exist, so the outcome is off screen and not a missing
    // match.
    EXPECT_EQ(engine::FindScreenTarget("Behind").outcome, ScreenTarget::Outcome::OffScreen);
    Button("Gone", {-50, 100});
    EXPECT_EQ(engine::FindScreenTarget("Gone").outcome, ScreenTarget::Outcome::OffScreen);
    // an object on a layer no camera sees is not on screen
    WorldBox("Hidden", {0, 0, 10})->SetLayer(5);
    // A mask of 1 keeps only layer 0; layer 5 would need the bit worth 32.
    engine::Camera::main()->cullingMask = 1;
    EXPECT_EQ(engine::FindScreenTarget("Hidden").outcome, ScreenTarget::Outcome::OffScreen);
}

// A touch aims at what it meets: the object's collider, not the middle of everything it draws.
TEST_F(ScriptPlayerTest, AWorldObjectWithAColliderIsTouchedAtTheCollidersMiddle) {
    engine::GameObject* cell = WorldBox("Cell", {0, 0, 10});
    cell->transform()->SetLocalScale({4.0f, 1.0f, 1.0f});  // a wide board drawn round a small cell
    engine::GameObject* catcher = engine::GameObject::Create("Catcher", cell->transform());
    // The parent's scale of 4 turns the local 0.25 into 1.0 in the world, the x used for
    // `expected` below. The middle of the mesh stays at x = 0, so the two aims can't be confused.
    catcher->transform()->SetLocalPosition({0.25f, 0.0f, 0.0f});
    catcher->AddComponent<engine::BoxCollider>()->size = {0.1f, 1.0f, 1.0f};
    const engine::Camera* camera = engine::Camera::main();
    const ScreenTarget target = engine::FindScreenTarget("Cell");
    ASSERT_EQ(target.outcome, ScreenTarget::Outcome::OnScreen);
    const glm::vec3 expected = camera->WorldToScreenPoint({1.0f, 0.0f, 10.0f});
    EXPECT_NEAR(target.position.x, expected.x, 0.5f);
    EXPECT_NEAR(target.position.y, expected.y, 0.5f);
}

struct FailureCase {
    const char* script;
    // The test also checks that no failure is set one frame earlier.
    int framesToFail;  // the failure is set on this frame
    const char* message;
};

// The fixture is already a gtest test class, so the parameter comes in through the bare interface;
// `TestWithParam` would add a second `Test` base.
class ScriptFailure : public ScriptPlayerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ScriptFailure, StopsTheScriptNamingTheLine) {
    Button("Gear", {100, 100});
    // At y = 2000 this lies outside the 960 pixel screen: its name matches, but it can't be
    // touched.
    Button("Offside", {100, 2000});
    Script(GetParam().script);
    Run(GetParam().framesToFail - 1);
    EXPECT_EQ(input.scriptFailure(), "");
    Run(1);
    EXPECT_EQ(input.scriptFailure(), GetParam().message);
    const std::size_t before = seen.size();
    Run(30);  // nothing more is played
    EXPECT_EQ(seen.size(), before);
}

// The frames follow from the scripts. In the first, the tap at 3 releases at 4, and "+2" makes 6.
// An await fails at its start plus its time-out: 3 + 10 = 13, 2 + 5 = 7, 2 + 3 = 5. The drag fails
// on its own first frame, as its destination is looked up before any move.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptFailure,
    ::testing::Values(FailureCase{"3 tap Gear\n# next\n+2 tap Nothing\n", 6, "script line 3 '+2 tap Nothing': no active object matches 'Nothing'"},
                      FailureCase{"3 await Nothing 10\n+0 tap Gear\n", 13, "script line 1 '3 await Nothing 10': 'Nothing' did not appear within 10 frames"},
                      FailureCase{"2 await Offside 5\n", 7, "script line 1 '2 await Offside 5': 'Offside' stayed off screen within 5 frames"},
                      FailureCase{"2 await Gear/Missing 3\n", 5, "script line 1 '2 await Gear/Missing 3': 'Gear/Missing' did not appear within 3 frames"},
                      FailureCase{"4 drag Gear Offside\n", 4, "script line 1 '4 drag Gear Offside': 'Offside' is not on screen"}));

}  // namespace
