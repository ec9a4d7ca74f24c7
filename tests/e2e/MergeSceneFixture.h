#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/input/ScreenTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "foundation/SaveLoadSystem.h"
#include "merge/MergeSceneController.h"
#include "engine/store/MemoryStore.h"
#include "support/GameSessionFixture.h"
#include "support/TutorialsOver.h"

namespace testsupport {

// The booted headless game in its merge level, touched the way a player's finger would: on the
// object of a name, at the middle of its collider as the main camera shows it.
class MergeSceneTest : public GameSessionTest {
protected:
    // Boots the game; `seed` writes stored records before the save is read.
    void BootToMerge(const std::function<void(engine::Store&)>& seed = {},
                     const std::function<void(GameOptions&)>& configure = {}) {
        StartGame([&](GameOptions& options) {
            // a save folder of the test's own, so its event logs are its own
            options.saveDir = ::testing::TempDir() + "bb-merge-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
            std::filesystem::remove_all(options.saveDir);
            std::filesystem::create_directories(options.saveDir);
            if (configure) configure(options);
        });
        // the shelves' and the barrel's own behaviour: the tutorials, which hold them still, are over (a seed may say otherwise)
        StoreRecord(session->store(), "FTUEData", testsupport::kTutorialsOver);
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

    // where a script finds the named object on screen: a world object's colliders, a button's rectangle
    static glm::vec2 ScreenOf(const std::string& name) {
        const engine::ScreenTarget target = engine::FindScreenTarget(name);
        EXPECT_EQ(target.outcome, engine::ScreenTarget::Outcome::OnScreen) << name;
        return target.position;
    }

    // Swipes the shelf's row, a cell at a time, until the named cell stands in its middle, as a
    // player does before pulling it up (a drag that starts sideways swipes the row instead).
    void BringToMiddle(const std::string& name) {
        const float middle = static_cast<float>(engine::Screen::width()) * 0.5f;
        for (int swipe = 0; swipe < 8; ++swipe) {
            engine::GameObject* object = Named(name);
            const auto at = object ? engine::ScreenPointOf(*object) : std::nullopt;
            if (!at || std::abs(at->x - middle) < 20.0f) return;
            const glm::vec2 from{middle, at->y};
            Drag(from, from + glm::vec2(at->x > middle ? -200.0f : 200.0f, 0.0f));
            RunSeconds(1.0);
        }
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

    // Boots the game on a copy of the stored settings of the last run, as a restart would; the
    // same options (the script, the seed) go with it.
    void Restart(const std::function<void(GameOptions&)>& configure = {}) {
        auto copy = std::make_unique<engine::MemoryStore>();
        const auto dump = nlohmann::json::parse(session->store().DumpJson());
        for (const auto& [key, value] : dump.items()) {
            if (value.is_string())
                copy->SetString(key, value.get<std::string>());
            else if (value.is_number_integer())
                copy->SetInt(key, value.get<int>());
            else
                copy->SetFloat(key, value.get<float>());
        }
        GameOptions options = session->options();
        if (configure) configure(options);
        session.reset();
        session = std::make_unique<GameSession>(options, std::move(copy));
        ASSERT_EQ(session->Start(), "");
        ASSERT_TRUE(RunUntil([] {
            MergeSceneController* merge = MergeSceneController::Instance();
            return merge && merge->itemsInventory && merge->itemsInventory->isInited;
        }));
        RunSeconds(1.0);
    }

    // A script of named touches, written for the run (see --script).
    static std::string ScriptFile(const std::string& name, const std::string& text) {
        const std::string path = ::testing::TempDir() + name + ".script";
        std::ofstream(path) << text;
        return path;
    }
    // The JSON lines the local stand-ins wrote to the save folder (analytics.jsonl, statistics.jsonl).
    std::vector<nlohmann::json> Lines(const std::string& file) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(std::filesystem::path(session->options().saveDir) / file);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

}  // namespace testsupport
