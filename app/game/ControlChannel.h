#pragma once

#include <string>
#include <vector>

namespace runeclash {

// Lines from a file descriptor (the game's standard input) read without ever blocking the frame loop: each
// frame takes what has arrived so far. The descriptor stays the caller's.
class ControlChannel {
public:
    explicit ControlChannel(int fd = 0) : _fd(fd) {}

    // The complete lines that have arrived, without their line ends. At the end of the input a last line
    // without its newline counts too, and nothing more is read.
    std::vector<std::string> Poll();
    bool closed() const { return _closed; }

private:
    int _fd;
    std::string _pending;
    bool _closed = false;
};

}  // namespace runeclash
