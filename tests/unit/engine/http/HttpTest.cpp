/*
 * Tests the HTTP system against a small server run by the test itself, so that real requests are
 * made without an outside network. Get or Send starts a request and returns an operation, and
 * RunUntilDone steps frames until that operation is finished. The tests then read its result,
 * code, body and error. Failures arrive the same way as answers, through the operation.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/http/Http.h"
#include "support/EngineFixture.h"
#include "unit/engine/http/LocalHttpServer.h"

namespace {

using engine::HttpResult;

class HttpTest : public testsupport::EngineTest {
protected:
    testsupport::LocalHttpServer server;
    engine::Http& http = engine.AddSystem<engine::Http>();

    // Steps frames (each a little real time, as the request runs on the network) until it is done.
    void RunUntilDone(const engine::HttpOperation& operation) {
        // 600 frames with 5 ms of sleep last at least 3 s, longer than the default timeout of 2 s,
        // so a request that times out still ends within the loop.
        for (int frame = 0; frame < 600 && !operation.isDone; ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A fatal assertion needs a function returning void, and it leaves only this helper: the
        // calling test goes on.
        ASSERT_TRUE(operation.isDone);
    }
    std::shared_ptr<engine::HttpOperation> Get(const std::string& path, double timeout = 2.0) {
        engine::HttpRequest request;
        request.url = server.Url(path);
        request.timeoutSeconds = timeout;
        return http.Send(request);
    }
};

TEST_F(HttpTest, AnAnswerArrivesOnALaterFrameWithItsCodeAndBody) {
    auto operation = Get("/ok");
    bool raised = false;
    // Added after Send, which is early enough because completion comes on a later frame.
    operation->completed.Add([&] { raised = true; });
    EXPECT_FALSE(operation->isDone);  // never finished inside Send
    RunUntilDone(*operation);
    EXPECT_TRUE(raised);
    EXPECT_EQ(operation->result, HttpResult::Success);
    EXPECT_EQ(operation->responseCode, 200);
    EXPECT_EQ(operation->body, "hello");
    EXPECT_EQ(http.runningCount(), 0);
}

struct OutcomeCase {
    const char* path;
    HttpResult result;
    // Zero where no answer came at all.
    long code;
};

class HttpOutcome : public HttpTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(HttpOutcome, EndsAsTheServerAnswers) {
    // The short timeout keeps the silent case quick, as it can end only by running out of time.
    auto operation = Get(GetParam().path, 0.5);
    RunUntilDone(*operation);
    EXPECT_EQ(operation->result, GetParam().result) << operation->error;
    EXPECT_EQ(operation->responseCode, GetParam().code);
}

// Redirects are followed, and the code is that of the last answer: 200 or 404, not the redirect's
// own.
INSTANTIATE_TEST_SUITE_P(Cases, HttpOutcome,
                         ::testing::Values(OutcomeCase{"/missing", HttpResult::ProtocolError, 404},
                                           OutcomeCase{"/redirect", HttpResult::Success, 200},
                                           OutcomeCase{"/redirect-missing", HttpResult::ProtocolError, 404},
                                           OutcomeCase{"/silent", HttpResult::ConnectionError, 0}));

TEST_F(HttpTest, APostCarriesItsHeadersAndBody) {
    engine::HttpRequest request;
    request.method = "POST";
    request.url = server.Url("/echo");
    request.headers = {{"X-Test", "barrel"}};
    request.body = "{\"a\":1}";
    auto operation = http.Send(request);
    RunUntilDone(*operation);
    // The server answers with the method, the X-Test header and the body, so one comparison covers
    // all three.
    EXPECT_EQ(operation->body, "POST barrel {\"a\":1}");
}

TEST_F(HttpTest, NobodyListeningIsAConnectionError) {
    engine::HttpRequest request;
    {
        // Lives only long enough to yield an address with a port that nobody listens on
        // afterwards.
        testsupport::LocalHttpServer closed;
        request.url = closed.Url("/ok");
    }  // the port is free again
    auto operation = http.Send(request);
    RunUntilDone(*operation);
    EXPECT_EQ(operation->result, HttpResult::ConnectionError);
    EXPECT_FALSE(operation->error.empty());
}

TEST_F(HttpTest, OnlyWebAddressesAreFetched) {
    engine::HttpRequest request;
    // A file address is refused as a connection error, and nothing of the file reaches the body.
    request.url = "file:///etc/passwd";
    auto operation = http.Send(request);
    RunUntilDone(*operation);
    EXPECT_EQ(operation->result, HttpResult::ConnectionError);
    EXPECT_TRUE(operation->body.empty());
}

}  // namespace
