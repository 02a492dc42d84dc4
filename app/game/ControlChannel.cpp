/*
 * Turns bytes from a descriptor into whole lines without waiting. Poll reads what is ready into
 * _pending, cuts it at newlines and keeps the unfinished tail there for a later call, so a line
 * may arrive in pieces.
 */
#include "app/game/ControlChannel.h"

#include <cerrno>

#include <poll.h>
#include <unistd.h>

namespace runeclash {

std::vector<std::string> ControlChannel::Poll() {
    std::vector<std::string> lines;
    // At 4096 bytes a read, one call takes in at most 16 * 4096 = 65536 bytes.
    constexpr int kMaxReadsPerPoll = 16;
    int reads = 0;
    while (!_closed) {
        pollfd ready{_fd, POLLIN, 0};
        // The zero timeout makes poll return at once, so the read below is reached only when
        // something is waiting.
        const int n = ::poll(&ready, 1, 0);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0 || (ready.revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
            break;  // nothing waiting
        }
        char buffer[4096];
        const ssize_t got = ::read(_fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            _closed = true;
            break;
        }
        _pending.append(buffer, static_cast<std::size_t>(got));
        // Read on (so an end right behind the data is seen now), but a flood waits for the next frame.
        if (++reads >= kMaxReadsPerPoll) {
            break;
        }
    }
    std::size_t start = 0;
    for (std::size_t end = _pending.find('\n'); end != std::string::npos; end = _pending.find('\n', start)) {
        lines.push_back(_pending.substr(start, end - start));
        start = end + 1;
    }
    _pending.erase(0, start);
    if (_closed && !_pending.empty()) {
        lines.push_back(std::move(_pending));
        _pending.clear();
    }
    return lines;
}

}  // namespace runeclash
