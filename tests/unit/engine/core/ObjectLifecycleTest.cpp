#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

using testsupport::EngineTest;

std::vector<std::string> g_calls;

struct Recorder : engine::Component {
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
};

TEST_F(ObjectLifecycle, HooksRunInOrderAndStartPrecedesFirstUpdate) {
    auto* go = engine::GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Frames(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));
}

TEST_F(ObjectLifecycle, BuildBracketDefersAwakeUntilFieldsAreSet) {
    {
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
    go->AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable"}));
}

TEST_F(ObjectLifecycle, DestroyIsDeferredToEndOfFrameAndRefsEmptyAfter) {
    auto* parent = engine::GameObject::Create("parent");
    auto* child = engine::GameObject::Create("child", parent->transform());
    engine::Ref<Recorder> ref = child->AddComponent<Recorder>();
    engine::Ref<engine::GameObject> parentRef = parent;
    engine::Destroy(parent);
    EXPECT_TRUE(ref);  // still there until the frame ends
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(g_calls.back(), "r.OnDestroy");
}

TEST_F(ObjectLifecycle, FindByTypeReturnsActiveObjectsInCreationOrder) {
    auto* a = engine::GameObject::Create("a")->AddComponent<Recorder>();
    auto* b = engine::GameObject::Create("b")->AddComponent<Recorder>();
    auto* c = engine::GameObject::Create("c")->AddComponent<Recorder>();
    b->gameObject()->SetActive(false);
    EXPECT_EQ(engine::FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{a, c}));
    EXPECT_EQ(engine::FindObjectOfType<Recorder>(), a);
    EXPECT_EQ(engine::FindObjectsOfType<Recorder>(true).size(), 3u);
}

TEST_F(ObjectLifecycle, GetInChildrenIsDepthFirstPreOrder) {
    auto* root = engine::GameObject::Create("root");
    auto* a = engine::GameObject::Create("a", root->transform());
    auto* a1 = engine::GameObject::Create("a1", a->transform());
    auto* b = engine::GameObject::Create("b", root->transform());
    std::vector<std::string> order;
    for (auto* go : {root, a, a1, b}) go->AddComponent<Recorder>()->label = go->name();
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
    kept->transform()->SetParent(parent->transform(), true);
    EXPECT_NEAR(kept->transform()->position().x, 12.0f, 1e-5f);
    EXPECT_NEAR(kept->transform()->localPosition().x, 1.0f, 1e-5f);
    auto* local = engine::GameObject::Create("local");
    local->transform()->SetLocalPosition({1, 0, 0});
    local->transform()->SetParent(parent->transform(), false);
    EXPECT_NEAR(local->transform()->position().x, 12.0f, 1e-5f);
}

TEST_F(ObjectLifecycle, EulerAnglesRoundTrip) {
    auto* go = engine::GameObject::Create("a");
    go->transform()->SetEulerAngles({30, 45, 10});
    const glm::vec3 e = go->transform()->eulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 45, 1e-3);
    EXPECT_NEAR(e.z, 10, 1e-3);
    go->transform()->SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(go->transform()->forward().x, 1.0f, 1e-5f);
}

}  // namespace
