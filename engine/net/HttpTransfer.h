#pragma once

#include <exception>
#include <memory>
#include <optional>

#include "engine/net/HttpRequest.h"

namespace engine::net {

// One GET in flight on curl's multi interface, advanced only by Poll(): no thread, nothing happens between
// two polls but what the sockets buffer. Poll() never blocks. Destroying the transfer cancels it.
//
// The request is checked when the transfer is made: an address that is not http:// or https:// or holds
// control characters throws HttpError(InvalidRequest), as does a header with a line break.
class HttpTransfer {
public:
    explicit HttpTransfer(const HttpRequest& request);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Moves the transfer on; true once it has ended (then Response() or Error() holds the outcome).
    bool Poll();
    bool IsDone() const { return _done; }
    // The answer once done without error.
    const std::optional<HttpResponse>& Response() const { return _response; }
    // An HttpError once done with one.
    std::exception_ptr Error() const { return _error; }

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    bool _done = false;
    std::optional<HttpResponse> _response;
    std::exception_ptr _error;
};

}  // namespace engine::net
