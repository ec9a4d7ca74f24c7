/*
 * Runs small decorative and UI components one at a time against simulated time and compares the
 * transform, alpha, text or active state they leave behind. Make() is the usual way in: it builds
 * a component with its fields filled in and lets it wake, after which a test advances the clock
 * with Seconds() or Frames() and samples the result. Sample times sit a little before or after the
 * moment a change is due, so a check does not hang on one exact frame. Ranges that a component
 * draws a random value from get equal ends here, which makes the timing predictable.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "characters/ILocalizedTexts.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/AutoDestroy.h"
#include "foundation/LookToCamera.h"
#include "foundation/LookToCameraHorizontal.h"
#include "foundation/ObjectRotateControl.h"
#include "foundation/PlatformModelChange.h"
#include "foundation/Rotator.h"
#include "foundation/Scaler.h"
#include "foundation/ScanLaser.h"
#include "foundation/ShowOrHideUI.h"
#include "foundation/Spliter.h"
#include "foundation/TextLocalizationSetup.h"
#include "foundation/UIAlphaChanger.h"
#include "foundation/UpDownMover.h"
#include "foundation/VisibleCatcher.h"
#include "foundation/WorldCanvasCameraFinder.h"
#include "services/GlobalDate.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

class SmallBehaviourTest : public testsupport::EngineTest {
protected:
    // a component on a new object, its fields set by `setup` before it wakes (as an editor would)
    template <class C, class Setup>
    C* Make(Setup setup, engine::Transform* parent = nullptr) {
        // Closes when the function returns, after setup has run. The component has therefore woken
        // by the time the caller gets the pointer, and tests of what waking does need no frame in
        // between.
        engine::BuildScope scope;
        C* component = GameObject::Create("Decoration", parent)->template AddComponent<C>();
        setup(*component);
        return component;
    }
    // The camera is left unrotated and looks along +z: from the origin, an object at z = 5 is in
    // view and one at z = -5 is behind it.
    engine::Camera* MainCamera(glm::vec3 position) {
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(position);
        return go->AddComponent<engine::Camera>();
    }
};

TEST_F(SmallBehaviourTest, AutoDestroyGoesAfterItsTimeEvenWhenDisabledMeanwhile) {
    AutoDestroy* timer = Make<AutoDestroy>([](AutoDestroy& a) { a.sec = 1.0f; });
    engine::Ref<GameObject> object(timer->gameObject());
    Seconds(0.5);
    // Switching the object off must not stop the countdown. The checks fall at 0.5 + 0.4 = 0.9 s,
    // before the 1 s limit, and at 1.05 s, after it.
    object->SetActive(false);
    Seconds(0.4);
    EXPECT_TRUE(object);
    Seconds(0.15);
    EXPECT_FALSE(object);
}

TEST_F(SmallBehaviourTest, AutoDestroyIsNotPutOffByTurningTheComponentOffAndOnAgain) {
    AutoDestroy* timer = Make<AutoDestroy>([](AutoDestroy& a) { a.sec = 0.5f; });
    engine::Ref<GameObject> object(timer->gameObject());
    timer->SetEnabled(false);
    Seconds(0.25);
    timer->SetEnabled(true);  // asks for another destruction 0.5 s from now
    // 0.25 + 0.2 = 0.45 s, still short of the first request at 0.5 s. The second request would
    // fall due at 0.75 s, so the object's absence at 0.55 s shows that the first one was kept.
    Seconds(0.2);
    EXPECT_TRUE(object);
    Seconds(0.1);  // the first enabling's destruction comes all the same
    EXPECT_FALSE(object);
}

// The catcher's box starts out of view (behind the camera).
class VisibleCatcherTest : public SmallBehaviourTest {
protected:
    // Members are initialised in the order they are declared, so the camera already exists when
    // the catcher below wakes.
    engine::Camera* camera = MainCamera({0, 0, 0});
    VisibleCatcher* catcher = Make<VisibleCatcher>([](VisibleCatcher& c) {
        c.gameObject()->transform()->SetPosition({0, 0, -5});
        c.gameObject()->AddComponent<engine::MeshFilter>()->mesh = engine::MeshShapes::Box({1, 1, 1});
        c.gameObject()->AddComponent<engine::MeshRenderer>();
    });
    int visible = 0;
    int invisible = 0;

    // The counters are attached once the catcher is awake, and both start from zero for each test.
    void SetUp() override {
        catcher->OnVisible.Add([this] { ++visible; });
        catcher->OnInvisible.Add([this] { ++invisible; });
    }
    void MoveInView(bool inView) { catcher->transform()->SetPosition({0, 0, inView ? 5.0f : -5.0f}); }
};

TEST_F(VisibleCatcherTest, StaysQuietForItsFirstTwoSecondsThenReportsEachChange) {
    // The three moves happen at 0.5, 1.0 and 1.5 s, and the counters are read at 1.9 s, inside the
    // quiet time. The next wait leads to 2.1 s, past it.
    Seconds(0.5);
    MoveInView(true);
    Seconds(0.5);
    MoveInView(false);
    Seconds(0.5);
    MoveInView(true);
    Seconds(0.4);
    EXPECT_EQ(visible, 0);
    EXPECT_EQ(invisible, 0);

    Seconds(0.2);  // armed now, already in view: nothing new to tell
    EXPECT_EQ(visible, 0);
    MoveInView(false);
    Frames(1);
    EXPECT_EQ(invisible, 1);
    MoveInView(true);
    Frames(1);
    EXPECT_EQ(visible, 1);
    Seconds(1.0);
    EXPECT_EQ(visible, 1);
    EXPECT_EQ(invisible, 1);
}

// scaleTime holds the shrinking time first and the growing time second, so with no pauses one
// round lasts 0.3 + 0.5 = 0.8 s. The loop goes round twice to prove that the pulse repeats with
// the same timing.
TEST_F(SmallBehaviourTest, ScalerPulsesBetweenItsScalesAtItsTwoSpeeds) {
    Scaler* scaler = Make<Scaler>([](Scaler& s) {
        s.startPause = {0.0f, 0.0f};
        s.minMaxScale = {0.9f, 1.1f};
        s.scaleTime = {0.3f, 0.5f};
        s.pauseTime = {0.0f, 0.0f};
        s.axis = {1.0f, 1.0f, 1.0f};
    });
    const auto scale = [&] { return scaler->transform()->localScale(); };
    Frames(1);
    for (int round = 0; round < 2; ++round) {
        Seconds(0.15);
        EXPECT_LT(scale().x, 1.0f);
        EXPECT_GT(scale().x, 0.9f);
        Seconds(0.15);
        EXPECT_NEAR(scale().x, 0.9f, 0.002f);
        Seconds(0.3);  // growing, not yet there
        // Had growing used the shrinking time of 0.3 s, the scale would already be 1.1 here. An
        // even growth over 0.5 s gives 0.9 + 0.2 * 0.6 = 1.02, which lies between the two bounds.
        EXPECT_LT(scale().x, 1.09f);
        EXPECT_GT(scale().x, 1.0f);
        Seconds(0.2);
        EXPECT_NEAR(scale().x, 1.1f, 0.002f);
        // The axis is 1 in x and z, so both must carry the same value exactly.
        EXPECT_EQ(scale().x, scale().z);
    }
}

// One row of the table: what is set before waking, then what is expected after it. In debug mode
// the platform set beforehand is kept; otherwise waking replaces it with the running one.
struct PlatformCase {
    bool isDebug;
    engine::RuntimePlatform editorPlatform;
    engine::RuntimePlatform curPlatform;  // after waking
    bool androidActive, iosActive;
};

class PlatformModels : public SmallBehaviourTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(PlatformModels, ShowTheModelOfThePlatform) {
    const PlatformCase& c = GetParam();
    GameObject* android = GameObject::Create("Android");
    GameObject* ios = GameObject::Create("IOS");
    // The models are created first and handed over by the setup, so they are in place when the
    // component wakes and picks between them.
    auto* change = Make<PlatformModelChange>([&](PlatformModelChange& p) {
        p.isDebug = c.isDebug;
        p.curPlatform = c.editorPlatform;
        p.androidModel = android;
        p.IOSModel = ios;
    });
    EXPECT_EQ(change->curPlatform, c.curPlatform);
    EXPECT_EQ(android->activeSelf(), c.androidActive);
    EXPECT_EQ(ios->activeSelf(), c.iosActive);
}

using RP = engine::RuntimePlatform;
// A phone platform hides the other phone's model, while a platform that is neither leaves both
// showing. The last row sets IPhonePlayer with debug off and expects that choice to be
// overwritten.
INSTANTIATE_TEST_SUITE_P(Cases, PlatformModels,
                         ::testing::Values(PlatformCase{true, RP::Android, RP::Android, true, false},
                                           PlatformCase{true, RP::IPhonePlayer, RP::IPhonePlayer, false, true},
                                           PlatformCase{true, RP::WindowsPlayer, RP::WindowsPlayer, true, true},
                                           // this desktop build is neither phone: both models stay
                                           PlatformCase{false, RP::IPhonePlayer, engine::CurrentPlatform(), true, true}));

TEST_F(SmallBehaviourTest, ShowOrHideUIFollowsTheSwitchOnlyWhenNextEnabled) {
    // The switch is global and outlives this test, so it is set explicitly first and is back to
    // true at the end.
    GlobalDate::ShowUI = true;
    // The group is added in the setup because the component looks it up as it wakes and keeps it
    // in _canvasGroup.
    auto* show = Make<ShowOrHideUI>([](ShowOrHideUI& s) { s.gameObject()->AddComponent<engine::ui::CanvasGroup>(); });
    engine::ui::CanvasGroup* group = show->gameObject()->GetComponent<engine::ui::CanvasGroup>();
    EXPECT_EQ(show->_canvasGroup.Get(), group);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    GlobalDate::ShowUI = false;
    Frames(2);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    show->gameObject()->SetActive(false);
    show->gameObject()->SetActive(true);
    // Hidden means an alpha of 0.01, not 0. Here the object was switched off and on; further down
    // the component alone is, and both ways make it read the switch again.
    EXPECT_FLOAT_EQ(group->alpha, 0.01f);

    GlobalDate::ShowUI = true;
    show->SetEnabled(false);
    show->SetEnabled(true);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(SmallBehaviourTest, ObjectRotateControlTurnsByItsAngleAndLoops) {
    auto* spin = Make<ObjectRotateControl>([](ObjectRotateControl& o) {
        o._isLoop = true;
        o._rotateValue = {0.0f, 360.0f, 0.0f};
        o._rotateSpeed = 1.0f;
    });
    const auto forward = [&] { return spin->transform()->forward(); };
    // With these values a round takes one second. Turning about y carries forward from +z to +x at
    // 0.25 s, to -z at 0.5 s and to +x again at 1.25 s. The tolerance of 0.02 allows about 11
    // degrees of error, enough for a frame's lag.
    Seconds(0.25);
    EXPECT_NEAR(forward().x, 1.0f, 0.02f);  // a quarter turn, linear
    Seconds(0.25);
    EXPECT_NEAR(forward().z, -1.0f, 0.02f);
    Seconds(0.75);  // past the first round: turning again
    EXPECT_NEAR(forward().x, 1.0f, 0.02f);
}

TEST_F(SmallBehaviourTest, RotatorSpinsLocallyByWholeTurnsWithItsCurve) {
    auto* rotator = Make<Rotator>([](Rotator& r) {
        // The axis counts turns, not degrees: 0.5 about y is 0.5 * 360 = 180 degrees in one round
        // of 2 s.
        r.axis = {0.0f, 0.5f, 0.0f};
        r.time = {2.0f, 2.0f};
    });
    Frames(1);
    Seconds(1.0);
    EXPECT_NEAR(rotator->transform()->forward().x, 1.0f, 0.02f);  // 90 of the round's 180 degrees
    Seconds(1.0);
    EXPECT_NEAR(rotator->transform()->forward().z, -1.0f, 0.02f);
}

TEST_F(SmallBehaviourTest, UpDownMoverBobsFromWhereItStood) {
    auto* mover = Make<UpDownMover>([](UpDownMover& m) {
        m.transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
        // Equal ends fix the random start at 0.5 s. moveTime covers the way up and down again, so
        // the mover rises for 1 s and sinks for 1 s.
        m.randomStartTime = {0.5f, 0.5f};
        m.moveAmplitude = 1.0f;
        m.moveTime = 2.0f;
    });
    const auto y = [&] { return mover->transform()->localPosition().y; };
    Frames(1);
    Seconds(0.45);
    EXPECT_FLOAT_EQ(y(), 2.0f);
    // Now at 1.0 s, which is 0.5 s into the 1 s rise: 2 + 0.5 = 2.5. The top, 3, comes at 1.5 s
    // and the starting height again at 2.5 s.
    Seconds(0.55);  // half way up, linearly
    EXPECT_NEAR(y(), 2.5f, 0.03f);
    Seconds(0.5);
    EXPECT_NEAR(y(), 3.0f, 0.03f);
    Seconds(1.0);
    EXPECT_NEAR(y(), 2.0f, 0.03f);
    // Only the height moves; x keeps the value it was given.
    EXPECT_EQ(mover->transform()->localPosition().x, 1.0f);
}

TEST_F(SmallBehaviourTest, UIAlphaChangerFadesDownAndUpAgain) {
    auto* changer = Make<UIAlphaChanger>([](UIAlphaChanger& u) {
        u.gameObject()->AddComponent<engine::ui::CanvasGroup>();
        u.startPause = {0.2f, 0.2f};
        u.alphaChangeTime = {0.5f, 0.5f};
        u.pauseTime = {0.3f, 0.3f};
        u.minMaxAlphaChange = {0.2f, 0.8f};
    });
    const auto* group = changer->gameObject()->GetComponent<engine::ui::CanvasGroup>();
    // The alpha stays at its own 1.0 during the start pause and then fades to the lower bound, not
    // from the upper one. The fade ends at 0.2 + 0.5 = 0.7 s and is checked at 0.75 s.
    Seconds(0.2);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    Seconds(0.55);
    EXPECT_NEAR(group->alpha, 0.2f, 0.01f);
    Seconds(0.25);  // the pause holds it
    EXPECT_NEAR(group->alpha, 0.2f, 0.01f);
    // Now at 1.6 s. The hold lasts until 1.0 s and the rise until 1.5 s, so this falls in the next
    // pause, at the upper bound.
    Seconds(0.6);
    EXPECT_NEAR(group->alpha, 0.8f, 0.01f);
}

TEST_F(SmallBehaviourTest, ScanLaserGrowsLegThenBoxThenHead) {
    engine::Transform* parts[3];
    for (auto*& part : parts) part = GameObject::Create("Part")->transform();
    auto* laser = Make<ScanLaser>([&](ScanLaser& s) {
        s.leg = parts[0];
        s.box = parts[1];
        s.head = parts[2];
        s.legTargetScale = {1, 2, 1};
        s.boxTargetScale = {3, 3, 3};
        s.headTargetScale = {0.5f, 0.5f, 0.5f};
        s.legAnimTimeCoef = 1.0f;
        s.boxAnimTimeCoef = 0.5f;
        s.headAnimTimeCoef = 0.5f;
    });
    // Waking alone shrinks the parts to nothing; they stay that way until StartAnimation is
    // called.
    for (auto* part : parts) EXPECT_EQ(part->localScale(), glm::vec3(0.0f));

    // The coefficients multiply this time: the leg takes 1 s, the box the next 0.5 s and the head
    // the last 0.5 s, 2 s in all. The checks at 0.5, 1.25 and 2.05 s fall in the leg's stage, in
    // the box's stage and after the end.
    laser->StartAnimation(1.0f);
    Seconds(0.5);
    EXPECT_GT(parts[0]->localScale().y, 0.0f);
    EXPECT_EQ(parts[1]->localScale(), glm::vec3(0.0f));
    Seconds(0.75);
    EXPECT_NEAR(parts[0]->localScale().y, 2.0f, 1e-4f);
    EXPECT_GT(parts[1]->localScale().x, 0.0f);
    EXPECT_EQ(parts[2]->localScale(), glm::vec3(0.0f));
    Seconds(0.8);
    EXPECT_NEAR(parts[1]->localScale().x, 3.0f, 1e-4f);
    EXPECT_NEAR(parts[2]->localScale().x, 0.5f, 1e-4f);
}

TEST_F(SmallBehaviourTest, LookToCameraFacesTheCameraAndTheFlatOneTakesItsRotation) {
    engine::Camera* camera = MainCamera({0.0f, 5.0f, -10.0f});
    camera->transform()->LookAt({0, 0, 0});
    auto* look = Make<LookToCamera>([](LookToCamera& l) { l.transform()->SetPosition({3, 0, 0}); });
    auto* flat = Make<LookToCameraHorizontal>([](LookToCameraHorizontal&) {});
    Frames(2);
    // The two differ in what they follow. The first turns its forward towards the camera's
    // position, while the second copies the camera's rotation and so looks the same way as the
    // camera, wherever it stands itself.
    const glm::vec3 toCamera = glm::normalize(camera->transform()->position() - look->transform()->position());
    EXPECT_NEAR(glm::dot(look->transform()->forward(), toCamera), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(flat->transform()->forward(), camera->transform()->forward()), 1.0f, 1e-4f);

    // the camera moves: both follow at the next physics steps
    camera->transform()->SetPosition({-10.0f, 0.0f, 0.0f});
    camera->transform()->LookAt({0, 0, 0});
    Frames(2);
    // From (3, 0, 0) the camera at (-10, 0, 0) lies along -x, whereas the camera, looking at the
    // origin, faces +x. The two followers therefore end up opposed.
    EXPECT_NEAR(glm::dot(look->transform()->forward(), glm::vec3(-1, 0, 0)), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(flat->transform()->forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-4f);

    // the camera gone: they stay as they are
    engine::Destroy(camera->gameObject());
    Frames(2);
    EXPECT_NEAR(glm::dot(flat->transform()->forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-4f);
}

TEST_F(SmallBehaviourTest, SpliterLetsGoOfItsChildrenKeepingWhereTheyAre) {
    auto* spliter = Make<Spliter>([](Spliter& s) { s.transform()->SetPosition({5, 0, 0}); });
    // The setup leaves these two fields alone, so the checks read their defaults.
    EXPECT_EQ(spliter->textColor, engine::Color::white);
    EXPECT_EQ(spliter->textAlignment, engine::ui::TextAnchor::MiddleCenter);
    GameObject* child = GameObject::Create("Child", spliter->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    Frames(1);
    EXPECT_EQ(child->transform()->parent(), nullptr);
    // The world position is kept: the parent's 5 plus the local 1 gives 6. Keeping the local
    // position instead would have put the child at 1.
    EXPECT_EQ(child->transform()->position(), glm::vec3(6, 0, 0));
    // A child added after the first release is let go as well, so the detaching is not a one-time
    // step at the start.
    GameObject::Create("Later", spliter->transform());
    Frames(1);
    EXPECT_EQ(spliter->transform()->childCount(), 0);
}

class FakeTexts : public ILocalizedTexts {
public:
    // An unknown key comes back unchanged, and the component has to recognise that as having no
    // text.
    std::string GetText(const std::string& key) const override { return key == "shop_title" ? "商店" : key; }
    int CurrentLanguage() const override { return 40; }
};

TEST_F(SmallBehaviourTest, TextLocalizationSetupPutsTheLocalisedTextOnlyWhenThereIsOne) {
    FakeTexts texts;
    // The object registered here is a local, so the registration is cleared at the end, before it
    // goes out of scope. The checks in between are EXPECT, which let the test run on to that line
    // even when they fail.
    SetLocalizedTexts(&texts);
    const auto label = [&](const std::string& key) {
        auto* setup = Make<TextLocalizationSetup>([&](TextLocalizationSetup& t) {
            t.key = key;
            t.additionalSymbols = ":";
            t.gameObject()->AddComponent<engine::ui::Text>()->text = "editor text";
        });
        Frames(1);
        return setup->gameObject()->GetComponent<engine::ui::Text>()->text;
    };
    EXPECT_EQ(label("shop_title"), "商店:");
    // Without a translation the label is left wholly alone: the additional symbol is not appended
    // either.
    EXPECT_EQ(label("no_such_key"), "editor text");
    SetLocalizedTexts(nullptr);
}

TEST_F(SmallBehaviourTest, WorldCanvasCameraFinderGivesOnlyAWorldCanvasTheFirstCamera) {
    engine::Camera* camera = MainCamera({0, 0, 0});
    const auto canvasWith = [&](engine::ui::Canvas::RenderMode mode) {
        // The finder wakes when this scope closes on return, by which time the render mode is set.
        // The camera is assigned during waking, so the result can be read without running a frame.
        engine::BuildScope scope;
        GameObject* go = GameObject::CreateWith<engine::ui::RectTransform>("Canvas");
        auto* canvas = go->AddComponent<engine::ui::Canvas>();
        canvas->renderMode = mode;
        go->AddComponent<WorldCanvasCameraFinder>();
        return canvas;
    };
    EXPECT_EQ(canvasWith(engine::ui::Canvas::RenderMode::WorldSpace)->worldCamera.Get(), camera);
    EXPECT_FALSE(canvasWith(engine::ui::Canvas::RenderMode::ScreenSpaceOverlay)->worldCamera);
}

}  // namespace
