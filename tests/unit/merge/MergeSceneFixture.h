#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "foundation/DataHolder.h"
#include "foundation/SaveLoadSystem.h"
#include "merge/MergeSceneController.h"
#include "scenes/MergeScene.h"
#include "services/RemoteConfigData.h"
#include "support/EngineFixture.h"
#include "support/MemoryPrefs.h"
#include "unit/platform/TempFolder.h"

namespace testsupport {

// The merge level built on its own, without the boot and the main scene: the game's data, an
// in-memory save, the main camera and the scene's objects; touches go in through the input module.
class MergeLevelTest : public EngineTest {
protected:
    MemoryPrefs store;

    void SetUp() override {
        engine.AddSystem<engine::Input>();
        engine.AddSystem<engine::TweenManager>();
        ASSERT_EQ(DataHolder::Instance()->LoadAssets(DataDir()), "");
        // the save and the main camera stand before the level, as in the main scene
        engine.scenes().RegisterScene("Main", 0, [](engine::Scene&) {
            engine::GameObject::Create("SaveLoadSystem")->AddComponent<SaveLoadSystem>();
            engine::GameObject* eye = engine::GameObject::Create("Main Camera");
            eye->SetTag("MainCamera");
            eye->AddComponent<engine::Camera>()->fieldOfView = 50.0f;
        });
        engine.scenes().RegisterScene("Merge", 1, BuildMergeScene);
    }

    // Builds the level on the stored records (written first by `seed`) and waits for its shelves.
    // (again: a fresh main scene reads the save anew)
    void BuildLevel() {
        engine.scenes().LoadScene("Main");
        Frames(1);
        ReloadLevel();
    }
    // The level again from the stored records, the main scene staying.
    void ReloadLevel() {
        if (engine::Scene* merge = engine.scenes().GetSceneByName("Merge"); merge && merge->isLoaded()) engine.scenes().UnloadSceneAsync(merge);
        Frames(2);
        engine.scenes().LoadScene("Merge", engine::LoadSceneMode::Additive);
        Seconds(1.0);
    }

    static MergeSceneController& Merge() { return *MergeSceneController::Instance(); }

    // where the main camera shows a world point
    static glm::vec2 Screen(const glm::vec3& world) { return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world)); }
    static glm::vec2 ScreenOf(const engine::Component* c, float up = 0.8f) {
        return Screen(c->transform()->position() + glm::vec3(0.0f, up, 0.0f));
    }
    static engine::Input& Pointer() { return *engine::Input::Current(); }
    void Press(glm::vec2 at) {
        Pointer().QueuePointerDown(at);
        Frames(1);
    }
    void MoveTo(glm::vec2 at) {
        Pointer().QueuePointerMove(at);
        Frames(1);
    }
    void Release(glm::vec2 at) {
        Pointer().QueuePointerUp(at);
        Frames(1);
    }
};

}  // namespace testsupport
