#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine::net {

// One HTTP GET. Only http:// and https:// addresses are fetched; redirects are never followed (a 3xx answer
// is returned as it came); certificates and host names are always checked.
struct HttpRequest {
    static constexpr int kDefaultConnectTimeoutMs = 5000;
    static constexpr int kDefaultTimeoutMs = 20000;
    static constexpr std::size_t kDefaultMaxBodyBytes = 8u * 1024u * 1024u;

    std::string url;
    // Sent as "name: value". Values may hold secrets: they never appear in an error text.
    std::vector<std::pair<std::string, std::string>> headers;
    int connectTimeoutMs = kDefaultConnectTimeoutMs;
    int timeoutMs = kDefaultTimeoutMs;  // the whole request, connecting included
    std::size_t maxBodyBytes = kDefaultMaxBodyBytes;
};

// A completed exchange: the status and the whole body (any status; the caller judges it).
struct HttpResponse {
    long status = 0;
    std::string body;
};

}  // namespace engine::net
