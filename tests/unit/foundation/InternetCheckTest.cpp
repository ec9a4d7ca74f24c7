/*
 * Runs the connection check against a local HTTP server and checks the yes or no passed to its
 * callback. Check starts the routine on an owner component and steps frames until the answer
 * arrives or the frames run out. The parameterised tests add the HTTP module and try several
 * server answers, while a plain test leaves the module out. A separate test covers where the
 * address comes from.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/http/Http.h"
#include "engine/store/Store.h"
#include "foundation/InternetCheck.h"
#include "support/EngineFixture.h"
#include "unit/engine/http/LocalHttpServer.h"

namespace {

struct CheckCase {
    const char* path;
    bool present;
};

class InternetCheckTest : public testsupport::EngineTest {
protected:
    testsupport::LocalHttpServer server;
    engine::Component* owner = engine::GameObject::Create("Owner")->AddComponent<engine::Component>();

    std::optional<bool> Check(const std::string& url) {
        std::optional<bool> present;
        owner->StartRoutine(InternetCheck::CheckInternetConnection([&](bool p) { present = p; }, 0.5f, url));
        // Stops at the first answer. The limit of 600 frames at 5 milliseconds each allows at
        // least 3 real seconds, well beyond the 0.5 second time-out.
        for (int frame = 0; frame < 600 && !present; ++frame) {
            Frames(1);
            // The server answers in real time while frames are only simulated, so the loop has to
            // give it time.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return present;
    }
};

class InternetCheckAnswers : public InternetCheckTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(InternetCheckAnswers, CountsOnlyAnAnswerWithCode200) {
    // Added here and not in the fixture, because the test without a module shares that fixture.
    engine.AddSystem<engine::Http>();
    const std::optional<bool> present = Check(server.Url(GetParam().path));
    ASSERT_TRUE(present.has_value()) << "the callback never came";
    EXPECT_EQ(*present, GetParam().present);
}

// a redirect counts by where it leads; a server that stays silent past the time-out is no connection
INSTANTIATE_TEST_SUITE_P(ServerAnswers, InternetCheckAnswers,
                         ::testing::Values(CheckCase{"/ok", true}, CheckCase{"/missing", false},
                                           CheckCase{"/redirect", true}, CheckCase{"/redirect-missing", false},
                                           CheckCase{"/silent", false}));

TEST_F(InternetCheckTest, WithoutAnHttpModuleReportsNoConnection) {
    // This path counts as present when the module exists, so the false below comes from its
    // absence.
    const std::optional<bool> present = Check(server.Url("/ok"));
    ASSERT_TRUE(present.has_value());
    EXPECT_FALSE(*present);
}

}  // namespace

namespace {

TEST(InternetCheckAddress, IsTheStoredSettingElseThePublicDefault) {
    engine::MemoryStore store;
    engine::SetPrefs(&store);
    EXPECT_EQ(InternetCheck::EchoServer(), InternetCheck::kDefaultEchoServer);
    // A search from position 0 backwards can match only at the start, so a result of 0 means the
    // address begins with https.
    EXPECT_EQ(InternetCheck::EchoServer().rfind("https://", 0), 0u);
    store.SetString(InternetCheck::kEchoServerKey, "https://probe.example/");
    EXPECT_EQ(InternetCheck::EchoServer(), "https://probe.example/");
    // The store is a local variable, so the global pointer to it is cleared before it goes out of
    // scope.
    engine::SetPrefs(nullptr);
}

}  // namespace
