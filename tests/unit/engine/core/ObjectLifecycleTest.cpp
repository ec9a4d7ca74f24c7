/*
 * Pins down when the engine calls component hooks, when objects come to life and go, and how
 * lookups, waits and transforms behave. Recorder components write each hook call to one shared
 * list, and a test drives frames and compares that list, or the names CallsOf takes from it, with
 * the expected sequence. Creation order is the thread through most of these tests: updates,
 * searches and survivors of destruction follow it. Some tests build an engine of their own inside
 * a loop, so that no case sees objects of the one before.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

using testsupport::EngineTest;

// Shared by all recorders, so a sequence across several objects can be compared. It outlives a
// single test, which is why SetUp empties it.
std::vector<std::string> g_calls;

struct Recorder : engine::Component {
    // AddComponent runs Awake and OnEnable before it returns, so a label set on its result shows
    // only from Start on; the first two calls are logged under "r".
    std::string label = "r";
    void Awake() override { g_calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    void Update() override { g_calls.push_back(label + ".Update"); }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

class ObjectLifecycle : public EngineTest {
protected:
    void SetUp() override { g_calls.clear(); }
    // the calls of one hook, in the order made
    static std::vector<std::string> CallsOf(const std::string& hook) {
        std::vector<std::string> out;
        // Cuts the dot and the hook name off the end: "a2.Update" has 9 characters, less 6 for the
        // hook and 1 for the dot leaves "a2".
        for (const std::string& call : g_calls)
            if (call.ends_with("." + hook)) out.push_back(call.substr(0, call.size() - hook.size() - 1));
        return out;
    }
};

struct Spawner : engine::Component {
    // The label is set once AddComponent has returned, in time for the Start and Update that the
    // test looks for.
    void Start() override { engine::GameObject::Create("spawned")->AddComponent<Recorder>()->label = "spawned"; }
};

struct Stepper : engine::Component {
    int fixedSteps = 0;
    void FixedUpdate() override { ++fixedSteps; }
};

TEST_F(ObjectLifecycle, HooksRunInOrderAndStartPrecedesFirstUpdate) {
    auto* go = engine::GameObject::Create("a");
    go->AddComponent<Recorder>();
    // Both hooks have run before any frame; Start waits for the first frame and is not repeated in
    // the second.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Frames(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));
}

TEST_F(ObjectLifecycle, UpdateKeepsCreationOrderWhenComponentsAreEnabledAgain) {
    auto* a = engine::GameObject::Create("a")->AddComponent<Recorder>();
    auto* b = engine::GameObject::Create("b")->AddComponent<Recorder>();
    auto* c = engine::GameObject::Create("c")->AddComponent<Recorder>();
    a->label = "a";
    b->label = "b";
    c->label = "c";
    a->gameObject()->AddComponent<Recorder>()->label = "a2";  // on the first object: before b
    Frames(1);
    // Off and on again, once by component and once by whole object. Neither may send the component
    // to the back of the update order.
    a->SetEnabled(false);
    a->SetEnabled(true);
    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);
    // Drops the calls of the first frame and of the switching, so that only the next frame's
    // updates are compared.
    g_calls.clear();
    Frames(1);
    EXPECT_EQ(CallsOf("Update"), (std::vector<std::string>{"a", "a2", "b", "c"}));
    c->SetEnabled(false);
    g_calls.clear();
    Frames(1);
    EXPECT_EQ(CallsOf("Update"), (std::vector<std::string>{"a", "a2", "b"}));
}

TEST_F(ObjectLifecycle, AnObjectMadeInStartStartsAndUpdatesInTheSameFrame) {
    engine::GameObject::Create("spawner")->AddComponent<Spawner>();
    // One frame is enough: the spawner's Start makes the object, and the new recorder still gets
    // its own Start and Update before the frame ends.
    Frames(1);
    EXPECT_EQ(CallsOf("Start"), (std::vector<std::string>{"spawned"}));
    EXPECT_EQ(CallsOf("Update"), (std::vector<std::string>{"spawned"}));
}

// 50 steps of 0.02 s in a second of 1/60 s frames; a stall runs at most eight steps and the
// part of a step left over still counts in the next frame.
TEST_F(ObjectLifecycle, FixedStepCarriesTheRemainderAndCapsAStall) {
    auto* stepper = engine::GameObject::Create("s")->AddComponent<Stepper>();
    // 60 frames of 1/60 s make 1 s, and 1 / 0.02 gives 50 steps.
    Frames(60);
    EXPECT_EQ(stepper->fixedSteps, 50);
    stepper->fixedSteps = 0;
    engine.Step(0.505);  // 25 steps owed: eight run, 0.005 s is kept
    EXPECT_EQ(stepper->fixedSteps, 8);
    // The kept 0.005 s and a frame of about 0.0167 s make 0.0217 s, enough for one more step. The
    // 17 steps beyond the cap are dropped, or this frame would run eight again.
    engine.Step(kStep);
    EXPECT_EQ(stepper->fixedSteps, 9);
}

TEST_F(ObjectLifecycle, BuildBracketDefersAwakeUntilFieldsAreSet) {
    {
        // While this scope is open AddComponent leaves Awake uncalled. The closing brace ends the
        // scope and runs the held hooks, so Awake already sees the label.
        engine::BuildScope build;
        auto* r = engine::GameObject::Create("a")->AddComponent<Recorder>();
        r->label = "configured";
        EXPECT_TRUE(g_calls.empty());
    }
    EXPECT_EQ(g_calls, (std::vector<std::string>{"configured.Awake", "configured.OnEnable"}));
}

TEST_F(ObjectLifecycle, InactiveObjectAwakesWhenFirstActivated) {
    auto* go = engine::GameObject::Create("a");
    go->SetActive(false);
    // Joining an object that is off calls nothing; Awake is owed until the object is first
    // switched on.
    go->AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // A second round of off and on gives OnDisable and OnEnable but no second Awake, which runs
    // once in a component's life.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable"}));
}

TEST_F(ObjectLifecycle, DestroyIsDeferredToEndOfFrameAndRefsEmptyAfter) {
    auto* parent = engine::GameObject::Create("parent");
    auto* child = engine::GameObject::Create("child", parent->transform());
    // The recorder sits on the child while only the parent is destroyed, so an empty ref
    // afterwards shows that destruction reaches down the hierarchy.
    engine::Ref<Recorder> ref = child->AddComponent<Recorder>();
    engine::Ref<engine::GameObject> parentRef = parent;
    engine::Destroy(parent);
    EXPECT_TRUE(ref);  // still there until the frame ends
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(g_calls.back(), "r.OnDestroy");
}

// few and many destroyed in one frame: the survivors keep their order either way
TEST_F(ObjectLifecycle, DestroyedObjectsLeaveTheOthersInCreationOrder) {
    for (int pairs : {3, 40}) {
        SCOPED_TRACE(pairs);
        // The newest engine is the current one, so Create puts objects here and not in the
        // fixture's engine, and objects() holds only what this pass made.
        engine::Engine fresh;
        std::vector<engine::GameObject*> kept;
        std::vector<engine::Ref<engine::GameObject>> gone;
        for (int i = 0; i < pairs; ++i) {
            kept.push_back(engine::GameObject::Create("kept"));
            gone.emplace_back(engine::GameObject::Create("gone"));
            // Goes with its parent though nobody destroys it directly. If it stayed, it would turn
            // up among the survivors, which must equal kept exactly.
            engine::GameObject::Create("child", gone.back()->transform());
        }
        for (const auto& ref : gone) engine::Destroy(ref.Get());
        fresh.Step(kStep);
        const auto objects = fresh.objects();
        EXPECT_EQ(std::vector<engine::GameObject*>(objects.begin(), objects.end()), kept);
        EXPECT_TRUE(std::none_of(gone.begin(), gone.end(), [](const auto& ref) { return static_cast<bool>(ref); }));
    }
}

TEST_F(ObjectLifecycle, FindByTypeReturnsActiveObjectsInCreationOrder) {
    auto* a = engine::GameObject::Create("a")->AddComponent<Recorder>();
    auto* b = engine::GameObject::Create("b")->AddComponent<Recorder>();
    auto* c = engine::GameObject::Create("c")->AddComponent<Recorder>();
    b->gameObject()->SetActive(false);
    // By default the search leaves out objects that are off, here b; passing true brings them in
    // and gives all three.
    EXPECT_EQ(engine::FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{a, c}));
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), a);
    EXPECT_EQ(engine::FindObjectsOfType<Recorder>(true).size(), 3u);
}

// A wait for an object finds it whichever way it comes to be: made, switched on, or moved out from
// under a parent that is off.
TEST_F(ObjectLifecycle, AWaitForAnObjectOfATypeSeesItArriveEveryWay) {
    // A type local to this test, so that no component made elsewhere can satisfy the wait.
    struct Target : engine::Component {};
    engine::Ref<Target> slot;
    // The wait is a callable that is asked again and again; when it answers true, the slot holds
    // the object found.
    auto appeared = engine::ObjectOfTypeAppears<Target>(slot);
    EXPECT_FALSE(appeared());
    engine::GameObject::Create("unrelated")->AddComponent<Recorder>();
    EXPECT_FALSE(appeared());

    auto* off = engine::GameObject::Create("off");
    off->SetActive(false);
    auto* target = off->AddComponent<Target>();
    EXPECT_FALSE(appeared()) << "an object that is off is not there yet";
    off->SetActive(true);
    EXPECT_TRUE(appeared());
    EXPECT_EQ(slot.Get(), target);

    engine::Destroy(off);
    // Carries out the pending destruction at once, without stepping a frame.
    engine::Engine::Current().FlushDestroys();
    EXPECT_FALSE(appeared()) << "the slot lets a destroyed object go";
    auto* folder = engine::GameObject::Create("folder");
    folder->SetActive(false);
    auto* inside = engine::GameObject::Create("inside", folder->transform());
    auto* second = inside->AddComponent<Target>();
    EXPECT_FALSE(appeared());
    // The object itself was never switched off, only its folder was. Leaving the folder makes it
    // active, and the wait must notice that too.
    inside->transform()->SetParent(nullptr);
    EXPECT_TRUE(appeared());
    EXPECT_EQ(slot.Get(), second);
}

// The wait looks only at what came to life since it last looked: one that did not look for a
// frame or for many, and finds two at once, gives the object a search would, the first made.
TEST_F(ObjectLifecycle, AWaitThatLooksSeldomFindsTheObjectASearchWould) {
    struct Target : engine::Component {};
    // Zero looks again within the same frame, one after a single step, four after several in which
    // new arrivals piled up unseen.
    for (int framesUnlooked : {0, 1, 4}) {
        SCOPED_TRACE(framesUnlooked);
        engine::Engine fresh;
        engine::Ref<Target> slot;
        auto appeared = engine::ObjectOfTypeAppears<Target>(slot);
        EXPECT_FALSE(appeared());
        auto* first = engine::GameObject::Create("first");
        // Made first but switched on last, so order of creation and order of coming to life
        // differ, and the wait must go by creation.
        first->SetActive(false);
        first->AddComponent<Target>();
        engine::GameObject::Create("second")->AddComponent<Target>();  // comes to life before the first
        first->SetActive(true);
        for (int i = 0; i < framesUnlooked; ++i) fresh.Step(kStep);
        EXPECT_TRUE(appeared());
        EXPECT_EQ(slot->gameObject(), first);
    }
}

TEST_F(ObjectLifecycle, GetInChildrenIsDepthFirstPreOrder) {
    auto* root = engine::GameObject::Create("root");
    auto* a = engine::GameObject::Create("a", root->transform());
    auto* a1 = engine::GameObject::Create("a1", a->transform());
    auto* b = engine::GameObject::Create("b", root->transform());
    std::vector<std::string> order;
    for (auto* go : {root, a, a1, b}) go->AddComponent<Recorder>()->label = go->name();
    // b is left out of the plain search and returns in its place, after the whole branch of a,
    // when inactive objects are asked for.
    b->SetActive(false);
    for (auto* r : root->GetComponentsInChildren<Recorder>()) order.push_back(r->label);
    EXPECT_EQ(order, (std::vector<std::string>{"root", "a", "a1"}));
    order.clear();
    for (auto* r : root->GetComponentsInChildren<Recorder>(true)) order.push_back(r->label);
    EXPECT_EQ(order, (std::vector<std::string>{"root", "a", "a1", "b"}));
}

TEST_F(ObjectLifecycle, SetParentKeepsWorldPoseOrLocalPose) {
    auto* parent = engine::GameObject::Create("p");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    auto* kept = engine::GameObject::Create("kept");
    kept->transform()->SetPosition({12, 0, 0});
    // With true the world position stays at 12, so the local one becomes (12 - 10) / 2 = 1.
    kept->transform()->SetParent(parent->transform(), true);
    EXPECT_NEAR(kept->transform()->position().x, 12.0f, 1e-5f);
    EXPECT_NEAR(kept->transform()->localPosition().x, 1.0f, 1e-5f);
    auto* local = engine::GameObject::Create("local");
    local->transform()->SetLocalPosition({1, 0, 0});
    // With false the local position stays at 1, so the world one becomes 10 + 2 * 1 = 12.
    local->transform()->SetParent(parent->transform(), false);
    EXPECT_NEAR(local->transform()->position().x, 12.0f, 1e-5f);
}

TEST_F(ObjectLifecycle, EulerAnglesRoundTrip) {
    auto* go = engine::GameObject::Create("a");
    // Angles are in degrees. All three are set at once, since a wrong order of rotation would not
    // show with a single axis.
    go->transform()->SetEulerAngles({30, 45, 10});
    const glm::vec3 e = go->transform()->eulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 45, 1e-3);
    EXPECT_NEAR(e.z, 10, 1e-3);
    // A quarter turn about y must point forward along +x, which fixes the sense of the turn as
    // well as its size.
    go->transform()->SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(go->transform()->forward().x, 1.0f, 1e-5f);
}

}  // namespace
