/*
 * Runs the HTTP client against a loopback server and checks the status, body and headers, or the
 * kind of failure. A test first sets the server's answer, then starts a task with HttpClient::Get
 * and steps frames through RunUntilDone until the task ends. FailureKind then takes the error kind
 * out of a faulted task. The last test drives an HttpTransfer by polling it, with no world or
 * frames involved.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "engine/async/CancellationTokenSource.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpError.h"
#include "engine/net/HttpTransfer.h"
#include "support/LoopbackHttpServer.h"
#include "support/WorldFixture.h"

namespace {

using engine::net::HttpClient;
using engine::net::HttpError;
using engine::net::HttpRequest;
using engine::net::HttpResponse;
using testing_support::LoopbackHttpServer;
using Answer = LoopbackHttpServer::Answer;

class HttpClientTest : public testing_support::WorldFixture {
protected:
    // Steps frames until the task ends; the network is real, so this waits on the wall clock (bounded).
    template <class T>
    void RunUntilDone(const engine::async::Task<T>& task, int limitMs = 10000) {
        // The steady clock is not moved by changes to the system time, so the limit holds.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) {
            Step();
        }
        ASSERT_TRUE(task.IsCompleted());
    }

    HttpRequest Request(const std::string& path = "/sheet") const {
        HttpRequest request;
        request.url = server.BaseUrl() + path;
        return request;
    }

    // Calling Result on a faulted task throws the stored error, and its kind is read in the catch
    // block. If nothing is thrown, the value returned at the end is only there to satisfy the
    // signature; ADD_FAILURE has already failed the test, even one that expects InvalidRequest.
    HttpError::Kind FailureKind(const engine::async::Task<HttpResponse>& task) {
        EXPECT_TRUE(task.IsFaulted());
        try {
            task.Result();
        } catch (const HttpError& error) {
            return error.kind();
        }
        ADD_FAILURE() << "not an HttpError";
        return HttpError::Kind::InvalidRequest;
    }

    // Each test gets its own fixture and so its own server, which starts with no recorded
    // requests. As a member of the derived class it is destroyed before the world of the base.
    LoopbackHttpServer server;
};

TEST_F(HttpClientTest, AnswersStatusAndBodyAndSendsTheHeaders) {
    server.SetAnswer(Answer::Of(200, "{\"rows\": []}"));
    HttpRequest request = Request("/a/b%21c");
    request.headers = {{"X-Api-Key", "secret-value"}, {"Accept", "application/json"}};
    auto task = HttpClient::Get(request);
    RunUntilDone(task);
    const HttpResponse response = task.Result();
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "{\"rows\": []}");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // The target must arrive as written, with %21 neither decoded nor escaped a second time.
    EXPECT_EQ(requests[0].target, "/a/b%21c");
    // Sent as X-Api-Key and looked up in small letters, since HTTP header names ignore case.
    EXPECT_EQ(requests[0].Header("x-api-key"), "secret-value");
}

TEST_F(HttpClientTest, ErrorStatusesAndRedirectsComeBackAsTheyAre) {
    server.SetHandler([](const LoopbackHttpServer::Request& request) {
        if (request.target == "/moved") {
            return Answer::Of(302, "").WithHeader("Location", "/elsewhere");
        }
        return Answer::Of(500, "down");
    });
    auto failed = HttpClient::Get(Request("/x"));
    RunUntilDone(failed);
    // A 500 is a normal result to be read from the task, not a fault.
    EXPECT_EQ(failed.Result().status, 500);

    auto moved = HttpClient::Get(Request("/moved"));
    RunUntilDone(moved);
    EXPECT_EQ(moved.Result().status, 302);
    // Not followed: the second address was never asked for.
    for (const auto& request : server.Requests()) {
        EXPECT_NE(request.target, "/elsewhere");
    }
}

// One broken or oversized answer together with the request limits it is meant to run into.
struct FailureCase {
    const char* name;
    LoopbackHttpServer::Answer answer;
    int timeoutMs;
    std::size_t maxBody;
    HttpError::Kind kind;
};

class HttpClientFailureTest : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpClientFailureTest, FailsWithItsKind) {
    const FailureCase& c = GetParam();
    server.SetAnswer(c.answer);
    HttpRequest request = Request();
    request.timeoutMs = c.timeoutMs;
    request.maxBodyBytes = c.maxBody;
    auto task = HttpClient::Get(request);
    RunUntilDone(task);
    EXPECT_EQ(FailureKind(task), c.kind);
}

// Each case breaks one thing: a 3000 ms delay against a 200 ms timeout, a body cut after 100 of
// 1000 bytes, 5 bytes sent where 50 were declared, and 5000 bytes against a limit of 4096. The
// last sends 20000 bytes without a length, so the limit of 8192 can only be noticed by counting
// what arrives.
INSTANTIATE_TEST_SUITE_P(
    Answers, HttpClientFailureTest,
    ::testing::Values(
        FailureCase{"Timeout", Answer::Of(200, "late").WithDelay(3000), 200, 1024, HttpError::Kind::Timeout},
        FailureCase{"CutOff", Answer::Of(200, std::string(1000, 'x')).WithCutAfter(100), 5000, 4096,
                    HttpError::Kind::Transfer},
        FailureCase{"LongerThanSent", Answer::Of(200, "short").WithDeclaredLength(50), 5000, 4096,
                    HttpError::Kind::Transfer},
        FailureCase{"DeclaredOversize", Answer::Of(200, std::string(5000, 'x')), 5000, 4096,
                    HttpError::Kind::BodyTooLarge},
        FailureCase{"StreamedOversize", Answer::Of(200, std::string(20000, 'x')).WithoutLength(), 5000, 8192,
                    HttpError::Kind::BodyTooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, DefaultLimitRefusesMoreThanEightMebibytes) {
    // One byte over the default limit is the smallest body that has to be refused.
    server.SetAnswer(Answer::Of(200, std::string(HttpRequest::kDefaultMaxBodyBytes + 1, 'x')));
    auto task = HttpClient::Get(Request());
    RunUntilDone(task, 20000);
    EXPECT_EQ(FailureKind(task), HttpError::Kind::BodyTooLarge);
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAreFetched) {
    for (const std::string url : {"ftp://127.0.0.1/x", "file:///etc/passwd", "127.0.0.1/x", "http://a b/"}) {
        HttpRequest request;
        request.url = url;
        auto task = HttpClient::Get(request);
        // There is no Step before this check: a refused address must give a task that has already
        // ended.
        ASSERT_TRUE(task.IsCompleted()) << url;
        EXPECT_EQ(FailureKind(task), HttpError::Kind::InvalidRequest) << url;
    }
    HttpRequest split = Request();
    // A line break inside a value would end the header and start a second one, so the whole
    // request is refused. The empty request list below shows that nothing was sent.
    split.headers = {{"X-Key", "a\r\nX-Other: b"}};
    auto task = HttpClient::Get(split);
    EXPECT_EQ(FailureKind(task), HttpError::Kind::InvalidRequest);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpClientTest, NothingListeningIsAConnectError) {
    HttpRequest request;
    {
        // The server lives just long enough to provide an address; once the block ends nobody
        // listens there.
        LoopbackHttpServer gone;
        request.url = gone.BaseUrl() + "/x";
    }
    auto task = HttpClient::Get(request);
    RunUntilDone(task);
    EXPECT_EQ(FailureKind(task), HttpError::Kind::Connect);
}

TEST_F(HttpClientTest, CancellingEndsTheTaskAndTheServerStopsSoon) {
    // The answer is held back for a minute, so within this test only the cancelling can end the
    // task.
    server.SetAnswer(Answer::Of(200, "late").WithDelay(60000));
    engine::async::CancellationTokenSource source;
    auto task = HttpClient::Get(Request(), source.Token());
    Step(3);
    EXPECT_FALSE(task.IsCompleted());
    source.Cancel();
    Step(2);
    EXPECT_TRUE(task.IsCanceled());
    const auto start = std::chrono::steady_clock::now();
    // The delayed answer is still pending at this point, and Stop has to break it off instead of
    // waiting out the minute.
    server.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(HttpTransferTest, PolledWithoutAWorld) {
    LoopbackHttpServer server;
    server.SetAnswer(Answer::Of(404, "none"));
    HttpRequest request;
    request.url = server.BaseUrl() + "/missing";
    engine::net::HttpTransfer transfer(request);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Poll itself moves the transfer on, so the empty loop is enough. The ten seconds keep a stuck
    // transfer from hanging the test.
    while (!transfer.Poll() && std::chrono::steady_clock::now() < end) {
    }
    ASSERT_TRUE(transfer.IsDone());
    ASSERT_TRUE(transfer.Response().has_value());
    EXPECT_EQ(transfer.Response()->status, 404);
    EXPECT_EQ(transfer.Response()->body, "none");
}

}  // namespace
