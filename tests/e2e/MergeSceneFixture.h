#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "foundation/SaveLoadSystem.h"
#include "merge/MergeSceneController.h"
#include "support/GameSessionFixture.h"

namespace testsupport {

// The booted headless game in its merge level, touched the way a player's finger would: on the
// object of a name, at the middle of its collider as the main camera shows it.
class MergeSceneTest : public GameSessionTest {
protected:
    // Boots the game; `seed` writes stored records before the save is read.
    void BootToMerge(const std::function<void(engine::Store&)>& seed = {},
                     const std::function<void(GameOptions&)>& configure = {}) {
        StartGame(configure);
        // the shelves' own behaviour: the tutorial, which holds them still, is over (a seed may say otherwise)
        StoreRecord(session->store(), "FTUEData", R"({"isMainTutorialEnd":{"value":true}})");
        if (seed) seed(session->store());
        ASSERT_TRUE(RunUntil([] {
            MergeSceneController* merge = MergeSceneController::Instance();
            return merge && merge->itemsInventory && merge->itemsInventory->isInited;
        })) << "the merge level never laid out its shelves";
        RunSeconds(1.0);  // pop-ins, slides and the first snap settle
    }

    static MergeSceneController& Merge() { return *MergeSceneController::Instance(); }

    // the first active object of the name, in creation order
    static engine::GameObject* Named(const std::string& name) { return engine::GameObject::Find(name); }

    // where the main camera shows the object: its collider's middle, else its position
    static glm::vec2 ScreenOf(const std::string& name) {
        engine::GameObject* object = Named(name);
        EXPECT_NE(object, nullptr) << name;
        if (!object) return glm::vec2(0.0f);
        glm::vec3 world = object->transform()->position();
        if (auto* collider = object->GetComponentInChildren<engine::Collider>()) {
            const engine::Bounds bounds = collider->bounds();
            if (!bounds.empty) world = bounds.center();
        }
        return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world));
    }

    static engine::Input& Pointer() { return *engine::Input::Current(); }

    void Tap(glm::vec2 at) {
        Pointer().QueuePointerDown(at);
        session->Step();
        Pointer().QueuePointerUp(at);
        session->Step();
    }
    void Tap(const std::string& name) { Tap(ScreenOf(name)); }

    // Presses at `from`, moves in even steps over `frames` frames, and releases at `to` unless
    // `hold` asks to keep the finger down there.
    void Drag(glm::vec2 from, glm::vec2 to, int frames = 20, bool hold = false) {
        Pointer().QueuePointerDown(from);
        session->Step();
        for (int i = 1; i <= frames; ++i) {
            Pointer().QueuePointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            session->Step();
        }
        if (hold) return;
        Pointer().QueuePointerUp(to);
        session->Step();
    }
    void Release(glm::vec2 at) {
        Pointer().QueuePointerUp(at);
        session->Step();
    }

    // stored records as the next boot reads them
    static void StoreRecord(engine::Store& store, const std::string& key, const std::string& json) { store.SetString(key, json); }
};

}  // namespace testsupport
