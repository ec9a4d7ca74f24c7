#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Canvas.h"
#include "foundation/GameC.h"
#include "support/NamedTaps.h"
#include "support/StoredCollection.h"
#include "unit/platform/TempFolder.h"

namespace testsupport {

// The headless game booted into the merge level of a player who owns the four characters and has
// ended the main tutorial (so the arena button is open) and the passive track's tutorial;
// advertisements are watched to the end.
class ArenaGameTest : public ::testing::Test {
protected:
    TempFolder save;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<NamedTaps> taps;

    // the stored records before the first run; the collection and the tutorial's end are there
    static std::unique_ptr<engine::MemoryStore> Store(const char* collection = kFourCharacters, bool tutorialDone = true) {
        auto store = std::make_unique<engine::MemoryStore>();
        store->SetString("CharactersData", collection);
        if (tutorialDone) store->SetString("FTUEData", R"({"isMainTutorialEnd":{"value":true},"passiveUITutorialEndCount":{"value":4}})");
        return store;
    }
    void Boot(std::unique_ptr<engine::MemoryStore> store, std::uint32_t seed) {
        GameOptions options;
        options.headless = true;
        options.seed = seed;
        options.ads = "watch";
        options.saveDir = save.path();
        session = std::make_unique<GameSession>(options, std::move(store));
        ASSERT_EQ(session->Start(), "");
        taps = std::make_unique<NamedTaps>(*session);
        ASSERT_TRUE(InMerge());
    }
    bool RunUntil(const std::function<bool()>& condition, double seconds = 30.0) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !condition(); ++i) session->Step();
        return condition();
    }
    void Run(double seconds) { RunUntil([] { return false; }, seconds); }
    bool InMerge() {
        return RunUntil([this] {
            engine::Scene* scene = session->engine().scenes().GetActiveScene();
            return scene && scene->name() == "Merge" && !GameC::Instance()->levelChangeUnderWay();
        });
    }
    // a press and release over a part of a screen whose names repeat on another screen
    void Tap(engine::Transform* target) {
        ASSERT_NE(target, nullptr);
        const engine::ui::Canvas* canvas = engine::ui::Canvas::Of(*target->gameObject());
        const glm::vec2 at = canvas->WorldToScreen(target->position());
        engine::Input& input = *session->engine().GetSystem<engine::Input>();
        input.QueuePointerDown(at);
        session->Step();
        input.QueuePointerUp(at);
        session->Step();
    }
    nlohmann::json Stored(const std::string& key) {
        session->Flush();
        return nlohmann::json::parse(session->store().GetString(key));
    }
};

}  // namespace testsupport
