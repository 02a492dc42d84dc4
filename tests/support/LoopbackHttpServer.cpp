/*
 * Answers HTTP requests on a loopback socket from one background thread, so a test can script
 * replies and inspect what a client sent. The constructor binds the socket and starts Run, which
 * accepts a connection, passes it to Serve and closes it. Serve reads up to the blank line, parses
 * and records the request, asks the handler for an Answer and writes it. The handler and the
 * request list are shared with the test's threads under _mutex, while the atomic _stop is checked
 * in each waiting loop.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sys/time.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace testing_support {

namespace {

// Longest single wait, in milliseconds, before _stop is looked at again; raising it makes Stop
// slower.
constexpr int kPollMs = 20;

std::string Lower(std::string text) {
    // The unsigned char parameter matters, because std::tolower is undefined for negative char
    // values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

}  // namespace

// Compares lowercased copies, and the first match wins when a header was sent twice.
std::string LoopbackHttpServer::Request::Header(const std::string& name) const {
    const std::string wanted = Lower(name);
    for (const auto& [key, value] : headers) {
        if (Lower(key) == wanted) {
            return value;
        }
    }
    return {};
}

LoopbackHttpServer::LoopbackHttpServer() {
    // Set before the thread starts, so Serve has a handler to call even if the test sets none.
    _handler = [](const Request&) { return Answer{}; };
    _listen = ::socket(AF_INET, SOCK_STREAM, 0);
    if (_listen < 0) {
        throw std::runtime_error("LoopbackHttpServer: no socket");
    }
    const int yes = 1;
    ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    // A destructor does not run when its constructor throws, so the socket is closed here on
    // failure.
    if (::bind(_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_listen, 8) != 0) {
        ::close(_listen);
        throw std::runtime_error("LoopbackHttpServer: cannot listen on 127.0.0.1");
    }
    // Binding to port 0 leaves the choice to the system, so the real port has to be read back.
    socklen_t length = sizeof address;
    ::getsockname(_listen, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    Stop();
}

std::string LoopbackHttpServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(_port);
}

void LoopbackHttpServer::SetHandler(Handler handler) {
    std::lock_guard lock(_mutex);
    _handler = std::move(handler);
}

void LoopbackHttpServer::SetAnswer(Answer answer) {
    SetHandler([answer](const Request&) { return answer; });
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

void LoopbackHttpServer::Stop() {
    // The order matters: the thread uses _listen until it is joined, so the descriptor is closed
    // only afterwards. A second call finds nothing to join or close.
    _stop = true;
    if (_thread.joinable()) {
        _thread.join();
    }
    if (_listen >= 0) {
        ::close(_listen);
        _listen = -1;
    }
}

bool LoopbackHttpServer::SleepUnlessStopped(int milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        if (_stop) {
            return false;
        }
        // Sleeps in slices, so a 50 ms delay takes about three sleeps of 20 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(kPollMs, milliseconds)));
    }
    return !_stop;
}

void LoopbackHttpServer::Run() {
    while (!_stop) {
        pollfd waiting{_listen, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0) {
            continue;
        }
        const int client = ::accept(_listen, nullptr, nullptr);
        if (client < 0) {
            continue;
        }
        Serve(client);
        ::close(client);
    }
}

void LoopbackHttpServer::Serve(int client) {
    std::string received;
    char buffer[4096];
    // Searches everything received so far, since the blank line may be split across two reads. The
    // size limit ends the loop for a client that never sends one.
    while (received.find("\r\n\r\n") == std::string::npos && received.size() < 65536) {
        pollfd waiting{client, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, kPollMs);
        if (_stop) {
            return;
        }
        if (ready <= 0) {
            continue;
        }
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) {
            return;
        }
        received.append(buffer, static_cast<std::size_t>(got));
    }
    Request request;
    request.raw = received.substr(0, received.find("\r\n\r\n"));
    std::size_t lineEnd = request.raw.find("\r\n");
    const std::string first = request.raw.substr(0, lineEnd);
    // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters from
    // index 4.
    const std::size_t space1 = first.find(' ');
    const std::size_t space2 = first.find(' ', space1 + 1);
    request.method = first.substr(0, space1);
    request.target = first.substr(space1 + 1, space2 - space1 - 1);
    while (lineEnd != std::string::npos) {
        const std::size_t start = lineEnd + 2;
        lineEnd = request.raw.find("\r\n", start);
        const std::string line =
            request.raw.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::size_t valueStart = colon + 1;
            while (valueStart < line.size() && line[valueStart] == ' ') {
                ++valueStart;
            }
            request.headers.emplace_back(line.substr(0, colon), line.substr(valueStart));
        }
    }
    Handler handler;
    {
        // The request is recorded before any answer is written, so a client that has its reply
        // will find it in Requests. The handler is copied and runs unlocked, so it may itself call
        // SetHandler or Requests.
        std::lock_guard lock(_mutex);
        _requests.push_back(request);
        handler = _handler;
    }
    const Answer answer = handler(request);
    if (answer.delayMs > 0 && !SleepUnlessStopped(answer.delayMs)) {
        return;
    }
    // A body of "abc" with declaredLength 10 announces 10 bytes but sends three.
    const long long length =
        answer.declaredLength >= 0 ? answer.declaredLength : static_cast<long long>(answer.body.size());
    std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) + "\r\n";
    if (answer.declaredLength != -2) {
        head += "Content-Length: " + std::to_string(length) + "\r\n";
    }
    head += "Connection: close\r\n";
    for (const auto& [name, value] : answer.headers) {
        head += name + ": " + value + "\r\n";
    }
    head += "\r\n";
    // The cut shortens only the body, not the announced length: 10 bytes with cutAfter 4 still
    // declare 10.
    const std::string out = head + answer.body.substr(0, std::min(answer.cutAfter, answer.body.size()));
    // A client that stops reading must not hold the server past Stop().
    timeval slice{0, kPollMs * 1000};
    ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &slice, sizeof slice);
    std::size_t sent = 0;
    while (sent < out.size() && !_stop) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that could end the test process. A send may take only part of the data, hence the
        // running offset.
        const ssize_t wrote = ::send(client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            continue;
        }
        if (wrote <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(wrote);
    }
}

}  // namespace testing_support
