#include "engine/net/HttpClient.h"

#include <exception>
#include <memory>

#include "engine/async/Waits.h"
#include "engine/net/HttpTransfer.h"

namespace engine::net {

engine::async::Task<HttpResponse> HttpClient::Get(HttpRequest request,
                                                  engine::async::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // Made before the first suspension: an invalid request fails the task at once.
    auto transfer = std::make_unique<HttpTransfer>(request);
    while (!transfer->Poll()) {
        engine::async::Task<> frame = engine::async::NextFrame(token);
        co_await frame;
    }
    if (transfer->Error() != nullptr) {
        std::rethrow_exception(transfer->Error());
    }
    co_return *transfer->Response();
}

}  // namespace engine::net
