#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

// A small HTTP/1.1 server for tests, on 127.0.0.1 and a port the system picks (never another address). It
// serves one connection at a time on its own thread, each answer from the handler (a canned answer when none
// is set), and closes the connection after it. Answers can be delayed, cut off, lie about their length or be
// of any status. The destructor (or Stop) ends it within about a tenth of a second plus one pending write,
// whatever the answer's delay.
class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string target;  // path and query as sent
        std::vector<std::pair<std::string, std::string>> headers;
        std::string Header(const std::string& name) const;  // case ignored; "" when absent
        std::string raw;                                    // the request line and headers as received
    };
    struct Answer {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        int delayMs = 0;  // before anything is written
        long long declaredLength =
            -1;  // Content-Length sent; -1: the body's length; -2: none (ends at close)
        std::size_t cutAfter = SIZE_MAX;  // bytes of the body written before the connection is closed

        static Answer Of(int status, std::string body) {
            Answer answer;
            answer.status = status;
            answer.body = std::move(body);
            return answer;
        }
        Answer& WithHeader(std::string name, std::string value) {
            headers.emplace_back(std::move(name), std::move(value));
            return *this;
        }
        Answer& WithDelay(int milliseconds) {
            delayMs = milliseconds;
            return *this;
        }
        Answer& WithDeclaredLength(long long bytes) {
            declaredLength = bytes;
            return *this;
        }
        Answer& WithoutLength() {
            declaredLength = -2;
            return *this;
        }
        Answer& WithCutAfter(std::size_t bytes) {
            cutAfter = bytes;
            return *this;
        }
    };
    using Handler = std::function<Answer(const Request&)>;

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const { return _port; }
    // "http://127.0.0.1:<port>"
    std::string BaseUrl() const;
    void SetHandler(Handler handler);
    void SetAnswer(Answer answer);
    // Every request received so far, in order.
    std::vector<Request> Requests() const;
    void Stop();

private:
    void Run();
    void Serve(int client);
    bool SleepUnlessStopped(int milliseconds);

    int _listen = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    mutable std::mutex _mutex;
    Handler _handler;
    std::vector<Request> _requests;
    std::thread _thread;
};

}  // namespace testing_support
