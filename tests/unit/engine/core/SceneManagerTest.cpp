/*
 * Tests loading, activating and unloading scenes by name. The fixture registers three scenes, each
 * with a callback that creates one marked root object, so counting markers tells how many scenes'
 * contents are alive. Loaded lists the scene names in the manager's order. A plain load shows at
 * once, while asynchronous operations move on as frames are stepped.
 */
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace {

using testsupport::EngineTest;

struct Marker : engine::Component {
    std::string id;
};

class Scenes : public EngineTest {
protected:
    // Before the two colons the name means the namespace; before the dot it means the fixture's
    // engine object.
    engine::SceneManager& scenes = engine.scenes();

    void SetUp() override {
        // The callbacks run at load time, long after this loop. They keep a pointer to a string
        // literal, which lives as long as the program.
        for (const char* name : {"Main", "Level", "Env"})
            scenes.RegisterScene(name, static_cast<int>(scenes.sceneCount()), [name](engine::Scene&) {
                engine::GameObject::Create(std::string(name) + "Root")->AddComponent<Marker>()->id = name;
            });
    }
    std::vector<std::string> Loaded() const {
        std::vector<std::string> names;
        for (int i = 0; i < scenes.sceneCount(); ++i) names.push_back(scenes.GetSceneAt(i)->name());
        return names;
    }
};

TEST_F(Scenes, SingleReplacesAdditiveAddsAndKeptObjectsSurvive) {
    scenes.LoadScene("Main");
    auto* kept = engine::GameObject::Create("kept");
    engine::DontDestroyOnLoad(kept);
    scenes.LoadScene("Level", engine::LoadSceneMode::Additive);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Main", "Level"}));
    EXPECT_EQ(scenes.GetActiveScene()->name(), "Main");
    // The default mode replaces both loaded scenes. The one marker left is Env's, as the kept
    // object has none.
    scenes.LoadScene("Env");
    Frames(1);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Env"}));
    EXPECT_TRUE(engine::Ref<engine::GameObject>(kept));
    EXPECT_EQ(engine::FindObjectsOfType<Marker>().size(), 1u);
}

TEST_F(Scenes, AsyncLoadHoldsAtNinetyPercentUntilActivationAllowed) {
    auto op = scenes.LoadSceneAsync("Main");
    op->allowSceneActivation = false;
    Frames(5);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    // While activation is held back the scene does not count as loaded, however many frames pass.
    EXPECT_EQ(scenes.sceneCount(), 0);
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Main"}));
}

TEST_F(Scenes, UnloadOneAtATimeAndNewObjectsGoToActiveScene) {
    scenes.LoadScene("Main");
    scenes.LoadScene("Level", engine::LoadSceneMode::Additive);
    scenes.LoadScene("Env", engine::LoadSceneMode::Additive);
    scenes.SetActiveScene(scenes.GetSceneByName("Env"));
    auto* extra = engine::GameObject::Create("extra");
    EXPECT_EQ(extra->scene()->name(), "Env");
    // Both unloads are asked for together, yet each takes a frame of its own. Env is the active
    // scene, so once it goes Main must take over.
    auto first = scenes.UnloadSceneAsync(scenes.GetSceneByName("Level"));
    auto second = scenes.UnloadSceneAsync(scenes.GetSceneByName("Env"));
    Frames(1);
    EXPECT_TRUE(first->isDone);
    EXPECT_FALSE(second->isDone);
    Frames(1);
    EXPECT_TRUE(second->isDone);
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"Main"}));
    EXPECT_EQ(scenes.GetActiveScene()->name(), "Main");
}

TEST_F(Scenes, UnknownSceneIsAnErrorNotACrash) {
    // An unregistered name gives null from both ways of loading.
    EXPECT_EQ(scenes.LoadScene("Nope"), nullptr);
    EXPECT_EQ(scenes.LoadSceneAsync("Nope"), nullptr);
}

}  // namespace
