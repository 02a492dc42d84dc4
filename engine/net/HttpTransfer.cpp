/*
 * Runs one HTTP GET without blocking, on a curl multi handle that carries a single easy handle.
 * The constructor checks the request, loads curl, sets the options and queues the transfer; no
 * network work happens until Poll() drives it. During Poll() curl calls Impl::Write, which gathers
 * the body up to the limit, and the finished message is turned into either a response or an
 * HttpError. Impl owns the curl handles and the buffers curl points into, so its destructor also
 * serves as cancellation and as cleanup after a constructor that failed halfway.
 */
#include "engine/net/HttpTransfer.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/net/CurlLibrary.h"
#include "engine/net/HttpError.h"

namespace engine::net {

namespace {

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    // std::equal walks the whole prefix, so a shorter text would be read past its end.
    if (text.size() < prefix.size()) {
        return false;
    }
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool HasControl(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Without the cast, a signed char would make UTF-8 bytes negative and so count as control
        // characters: 0xC3 is 195 here, but would be -61.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

// Runs before curl is loaded, so a bad request is reported even where the library is absent. The
// checks go from address to headers to limits, and the first failure is the one thrown.
void CheckRequest(const HttpRequest& request) {
    if (!StartsWithNoCase(request.url, "http://") && !StartsWithNoCase(request.url, "https://")) {
        throw HttpError(HttpError::Kind::InvalidRequest,
                        "HTTP: only http:// and https:// addresses are fetched");
    }
    // Control characters include CR and LF, which could otherwise split the request line.
    if (HasControl(request.url) || request.url.find(' ') != std::string::npos) {
        throw HttpError(HttpError::Kind::InvalidRequest,
                        "HTTP: the address holds spaces or control characters");
    }
    for (const auto& [name, value] : request.headers) {
        // A colon in the name would move the point where the header divides into name and value; a
        // line break in either part would start another header.
        if (name.empty() || HasControl(name) || HasControl(value) || name.find(':') != std::string::npos) {
            // The value is not quoted: it may be a secret.
            throw HttpError(HttpError::Kind::InvalidRequest, "HTTP: malformed request header '" + name + "'");
        }
    }
    if (request.connectTimeoutMs <= 0 || request.timeoutMs <= 0 || request.maxBodyBytes == 0) {
        throw HttpError(HttpError::Kind::InvalidRequest,
                        "HTTP: time-outs and the body limit must be positive");
    }
}

}  // namespace

// Lives on the heap at a fixed address, because curl keeps raw pointers to this object, its error
// buffer and its header list while the transfer runs.
struct HttpTransfer::Impl {
    explicit Impl(const CurlLibrary& library) : curl(library) {}

    const CurlLibrary& curl;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string url;
    std::string body;
    std::size_t maxBody = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // Called by curl for each piece of the body. A piece that would pass the limit is refused
    // whole: with a limit of 10 and 8 bytes held, 2 more are accepted, but 3 make 11 and end the
    // transfer. The flag is needed because curl reports this only as a write error, which Poll()
    // must tell apart from other failures.
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
        auto* self = static_cast<Impl*>(user);
        const std::size_t bytes = size * count;
        if (self->body.size() + bytes > self->maxBody) {
            self->tooLarge = true;
            return 0;  // curl aborts the transfer
        }
        self->body.append(data, bytes);
        return bytes;
    }

    // The easy handle leaves the multi handle before either is cleaned up, the order curl
    // requires. The header list goes last, since the easy handle refers to it until then. The null
    // checks cover a constructor that threw before both handles existed.
    ~Impl() {
        if (multi != nullptr && easy != nullptr) {
            curl.multiRemoveHandle(multi, easy);
        }
        if (easy != nullptr) {
            curl.easyCleanup(easy);
        }
        if (multi != nullptr) {
            curl.multiCleanup(multi);
        }
        curl.slistFreeAll(headers);
    }
};

HttpTransfer::HttpTransfer(const HttpRequest& request) {
    CheckRequest(request);
    // From here on a throw destroys _impl, which releases whatever has been created so far.
    _impl = std::make_unique<Impl>(CurlLibrary::Get());
    Impl& impl = *_impl;
    const CurlLibrary& curl = impl.curl;
    impl.url = request.url;
    impl.maxBody = request.maxBodyBytes;
    impl.multi = curl.multiInit();
    impl.easy = curl.easyInit();
    if (impl.multi == nullptr || impl.easy == nullptr) {
        throw HttpError(HttpError::Kind::Transfer, "HTTP: could not start a transfer");
    }
    for (const auto& [name, value] : request.headers) {
        const std::string line = name + ": " + value;
        // The append returns the list's head, or null on failure with the old list intact. Keeping
        // the result in a separate variable leaves the old list in impl.headers for the destructor
        // to free.
        curl_slist* grown = curl.slistAppend(impl.headers, line.c_str());
        if (grown == nullptr) {
            throw HttpError(HttpError::Kind::Transfer, "HTTP: could not add a request header");
        }
        impl.headers = grown;
    }
    CURL* e = impl.easy;
    curl.easySetopt(e, CURLOPT_URL, impl.url.c_str());
    curl.easySetopt(e, CURLOPT_HTTPGET, 1L);
    curl.easySetopt(e, CURLOPT_HTTPHEADER, impl.headers);
    curl.easySetopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easySetopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl.easySetopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easySetopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its time-outs, which would affect the whole process.
    curl.easySetopt(e, CURLOPT_NOSIGNAL, 1L);
    curl.easySetopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutMs));
    curl.easySetopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs));
    // Lets curl refuse early when the server announces too large a size; Write still counts the
    // bytes, for answers that announce none.
    curl.easySetopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    // Loopback addresses are reached directly even when the environment names a proxy.
    curl.easySetopt(e, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl.easySetopt(e, CURLOPT_WRITEFUNCTION, &Impl::Write);
    curl.easySetopt(e, CURLOPT_WRITEDATA, &impl);
    curl.easySetopt(e, CURLOPT_ERRORBUFFER, impl.errorText);
    if (curl.multiAddHandle(impl.multi, e) != CURLM_OK) {
        throw HttpError(HttpError::Kind::Transfer, "HTTP: could not start a transfer");
    }
}

HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::Poll() {
    // The outcome is final: later calls neither touch curl nor replace the stored result.
    if (_done) {
        return true;
    }
    Impl& impl = *_impl;
    const CurlLibrary& curl = impl.curl;
    int running = 0;
    // Does whatever the sockets allow right now and returns. An error here concerns the multi
    // handle itself; a failure of the request arrives as a message below.
    if (curl.multiPerform(impl.multi, &running) != CURLM_OK) {
        _done = true;
        _error = std::make_exception_ptr(
            HttpError(HttpError::Kind::Transfer, "HTTP GET " + impl.url + ": transfer failed"));
        return true;
    }
    int left = 0;
    while (CURLMsg* message = curl.multiInfoRead(impl.multi, &left)) {
        if (message->msg != CURLMSG_DONE || message->easy_handle != impl.easy) {
            continue;
        }
        _done = true;
        const CURLcode code = message->data.result;
        if (code == CURLE_OK) {
            HttpResponse response;
            curl.easyGetinfo(impl.easy, CURLINFO_RESPONSE_CODE, &response.status);
            // Moving avoids copying the body, and leaves nothing that is needed later because
            // _done stops further polling.
            response.body = std::move(impl.body);
            _response = std::move(response);
            return true;
        }
        HttpError::Kind kind = HttpError::Kind::Transfer;
        // The size test comes first, since an abort by Write carries a general write error code
        // and would otherwise be reported as Transfer.
        if (impl.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            kind = HttpError::Kind::BodyTooLarge;
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            kind = HttpError::Kind::Timeout;
        } else if (code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST) {
            kind = HttpError::Kind::Connect;
        }
        const std::string detail =
            kind == HttpError::Kind::BodyTooLarge
                ? "the body is larger than " + std::to_string(impl.maxBody) + " bytes"
                : std::string(impl.errorText[0] != '\0' ? impl.errorText : curl.easyStrerror(code));
        _error = std::make_exception_ptr(HttpError(kind, "HTTP GET " + impl.url + ": " + detail));
        return true;
    }
    return false;
}

}  // namespace engine::net
