#pragma once

#include <stdexcept>
#include <string>

namespace engine::net {

// Why a request got no complete answer: unreachable, timed out, cut off, too large, refused address.
class HttpError : public std::runtime_error {
public:
    enum class Kind { InvalidRequest, Connect, Timeout, BodyTooLarge, Transfer };

    HttpError(Kind kind, const std::string& what) : std::runtime_error(what), _kind(kind) {}
    Kind kind() const { return _kind; }

private:
    Kind _kind;
};

}  // namespace engine::net
