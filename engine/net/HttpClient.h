#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/net/HttpRequest.h"

namespace engine::net {

// HTTP GET as a task of the current world: the transfer is polled once a frame (at the frame's
// task-continuation point), so game code awaits it like any other wait and no thread runs. The task ends
// with the response (any status), or fails with HttpError; a cancelled token ends it with an
// OperationCanceledException and drops the connection. An invalid request fails the task at once.
class HttpClient {
public:
    static engine::async::Task<HttpResponse> Get(HttpRequest request,
                                                 engine::async::CancellationToken token = {});
};

}  // namespace engine::net
