#pragma once

// A program driven through pipes, as a player's script would drive the game: commands go to its standard
// input, and its standard output is read line by line with a time limit, keeping the latest UI listing
// ("ui-list N" then N lines "ui SCREEN X Y W H I NAME") it printed.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace scripted {

struct Listed {
    std::string screen;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool interactable = false;
    std::string name;

    int centerX() const { return x + width / 2; }
    int centerY() const { return y + height / 2; }
};

inline std::optional<Listed> ParseListed(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    Listed e;
    int flag = 0;
    if (!(in >> word) || word != "ui" || !(in >> e.screen >> e.x >> e.y >> e.width >> e.height >> flag)) {
        return std::nullopt;
    }
    e.interactable = flag != 0;
    std::getline(in >> std::ws, e.name);
    return e;
}

// Runs a shell command to its end and returns all it printed; the exit status goes to *status when asked
// (-1 when the command could not start).
inline std::string RunToEnd(const std::string& command, int* status = nullptr) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        if (status != nullptr) {
            *status = -1;
        }
        return output;
    }
    char buffer[4096];
    while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr) {
        output += buffer;
    }
    const int code = ::pclose(pipe);
    if (status != nullptr) {
        *status = code;
    }
    return output;
}

class ScriptedProcess {
public:
    ScriptedProcess() = default;
    ScriptedProcess(const ScriptedProcess&) = delete;
    ScriptedProcess& operator=(const ScriptedProcess&) = delete;
    ~ScriptedProcess() { Stop(); }

    bool Start(const std::vector<std::string>& argv) {
        int in[2];
        int out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) {
            return false;
        }
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::close(in[1]);
            ::close(out[0]);
            std::vector<char*> args;
            for (const std::string& a : argv) {
                args.push_back(const_cast<char*>(a.c_str()));
            }
            args.push_back(nullptr);
            ::execv(args[0], args.data());
            std::perror("execv");
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        _toChild = in[1];
        _fromChild = out[0];
        ::signal(SIGPIPE, SIG_IGN);
        return _pid > 0;
    }

    void Send(const std::string& line) {
        const std::string text = line + "\n";
        if (_toChild >= 0 && ::write(_toChild, text.data(), text.size()) < 0) {
            std::perror("write to the game");
        }
    }

    // Reads until `until` holds for a line (true) or the time is up or the program ended (false). Every line
    // read is kept in lines(); `echo` prints them too.
    bool ReadUntil(const std::function<bool(const std::string&)>& until, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (true) {
            std::string line;
            while (TakeLine(line)) {
                Note(line);
                if (until(line)) {
                    return true;
                }
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0 || _ended) {
                return false;
            }
            pollfd ready{_fromChild, POLLIN, 0};
            if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                continue;
            }
            char buffer[8192];
            const ssize_t got = ::read(_fromChild, buffer, sizeof buffer);
            if (got <= 0) {
                _ended = true;
                continue;
            }
            _buffer.append(buffer, static_cast<std::size_t>(got));
        }
    }
    // Reads for a while, keeping what comes (the latest listing among it).
    void ReadFor(double seconds) {
        ReadUntil([](const std::string&) { return false; }, seconds);
    }
    // A line that starts with the prefix, read from now on.
    bool WaitFor(const std::string& prefix, double seconds) {
        return ReadUntil([&](const std::string& l) { return l.rfind(prefix, 0) == 0; }, seconds);
    }
    // Until the latest complete listing holds an element that passes `test`.
    std::optional<Listed> WaitForListed(const std::function<bool(const Listed&)>& test, double seconds) {
        std::optional<Listed> found;
        const auto check = [&]() {
            for (const Listed& e : _listing) {
                if (test(e)) {
                    found = e;
                    return true;
                }
            }
            return false;
        };
        if (check()) {
            return found;
        }
        ReadUntil([&](const std::string&) { return _listingComplete && check(); }, seconds);
        return found;
    }

    // The game's clock by the "time" command: game seconds and frame; false when no answer came in time.
    bool Clock(double& seconds, int& frame, double timeout = 120.0) {
        Send("time");
        return ReadUntil(
            [&](const std::string& l) {
                return std::sscanf(l.c_str(), "time %lf frame %d", &seconds, &frame) == 2;
            },
            timeout);
    }
    // Game seconds now; -1 when no answer came.
    double GameTime(double timeout = 120.0) {
        double seconds = -1.0;
        int frame = 0;
        return Clock(seconds, frame, timeout) ? seconds : -1.0;
    }
    // Reads on until the game's clock has run `seconds` further: a slow machine draws fewer frames in a
    // wall-clock second, and what rises or fades does so in game time. False when the clock stopped answering
    // or did not get there within `timeout`.
    bool WaitGameSeconds(double seconds, double timeout = 120.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
        const double start = GameTime(timeout);
        if (start < 0.0) {
            return false;
        }
        while (std::chrono::steady_clock::now() < end) {
            ReadFor(0.1);
            const double now = GameTime(timeout);
            if (now < 0.0) {
                return false;
            }
            if (now - start >= seconds) {
                return true;
            }
        }
        return false;
    }

    // Reads on until the game has drawn `frames` more frames. A frame moves the game on by a sixtieth of a
    // second at most, so on a loaded machine what grows in or fades takes more wall-clock time; counted in
    // frames it is done, paused or not. False when the clock stopped answering or within `timeout`.
    bool WaitFrames(int frames, double timeout = 120.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
        double seconds = 0.0;
        int start = 0;
        if (!Clock(seconds, start, timeout)) {
            return false;
        }
        while (std::chrono::steady_clock::now() < end) {
            ReadFor(0.1);
            int now = 0;
            if (!Clock(seconds, now, timeout)) {
                return false;
            }
            if (now - start >= frames) {
                return true;
            }
        }
        return false;
    }

    const std::vector<Listed>& listing() const { return _listing; }
    int pid() const { return _pid; }
    const std::vector<std::string>& lines() const { return _lines; }
    int Count(const std::string& line, std::size_t from = 0) const {
        int n = 0;
        for (std::size_t i = from; i < _lines.size(); ++i) {
            n += _lines[i] == line ? 1 : 0;
        }
        return n;
    }
    bool echo = false;

    // Asks it to quit, then ends it; its exit status (-1 when it had to be killed). It is killed only when it
    // has not ended within `seconds`: a program that closed its output may still take a while to exit on a
    // loaded machine.
    int Stop(double seconds = 120.0) {
        if (_pid <= 0) {
            return _status;
        }
        Send("quit");
        if (_toChild >= 0) {
            ::close(_toChild);
            _toChild = -1;
        }
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (::waitpid(_pid, &status, WNOHANG) == _pid) {
                _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                _pid = -1;
                break;
            }
            if (_ended) {
                ::usleep(10000);
            } else {
                ReadFor(0.1);
            }
        }
        if (_pid > 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
            _pid = -1;
            _status = -1;
        }
        if (_fromChild >= 0) {
            ::close(_fromChild);
            _fromChild = -1;
        }
        return _status;
    }

private:
    bool TakeLine(std::string& line) {
        const std::size_t end = _buffer.find('\n');
        if (end == std::string::npos) {
            return false;
        }
        line = _buffer.substr(0, end);
        _buffer.erase(0, end + 1);
        return true;
    }
    void Note(const std::string& line) {
        if (echo && line.rfind("ui", 0) != 0) {
            std::printf("  | %s\n", line.c_str());
        }
        _lines.push_back(line);
        if (line.rfind("ui-list ", 0) == 0) {
            _pendingCount = std::stoi(line.substr(8));
            _pendingListing.clear();
            _listingComplete = false;
        } else if (auto e = ParseListed(line); e && _pendingCount > 0) {
            _pendingListing.push_back(*e);
            --_pendingCount;
        } else {
            return;
        }
        if (_pendingCount == 0) {
            _listing = _pendingListing;
            _listingComplete = true;
        }
    }

    pid_t _pid = -1;
    int _toChild = -1;
    int _fromChild = -1;
    int _status = -1;
    bool _ended = false;
    std::string _buffer;
    std::vector<std::string> _lines;
    std::vector<Listed> _listing;
    std::vector<Listed> _pendingListing;
    int _pendingCount = 0;
    bool _listingComplete = false;
};

}  // namespace scripted
