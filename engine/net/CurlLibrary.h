#pragma once

#include <curl/curl.h>

namespace engine::net {

// libcurl, opened on the first transfer instead of at the program's start: the library and its chain (TLS,
// Kerberos, LDAP, ... some thirty files) cost every start their mapping and relocation, and most runs (the
// simulator, tests, a game without the sheet import) fetch nothing. One copy per process; never closed.
// Get() throws HttpError(Transfer) when the library or one of its functions cannot be found.
class CurlLibrary {
public:
    static const CurlLibrary& Get();

    CURLcode (*globalInit)(long flags) = nullptr;
    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL* handle, CURLoption option, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL* handle, CURLINFO info, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode code) = nullptr;
    void (*easyCleanup)(CURL* handle) = nullptr;
    CURLM* (*multiInit)() = nullptr;
    CURLMcode (*multiAddHandle)(CURLM* multi, CURL* easy) = nullptr;
    CURLMcode (*multiRemoveHandle)(CURLM* multi, CURL* easy) = nullptr;
    CURLMcode (*multiPerform)(CURLM* multi, int* running) = nullptr;
    CURLMsg* (*multiInfoRead)(CURLM* multi, int* left) = nullptr;
    CURLMcode (*multiCleanup)(CURLM* multi) = nullptr;
    curl_slist* (*slistAppend)(curl_slist* list, const char* line) = nullptr;
    void (*slistFreeAll)(curl_slist* list) = nullptr;

private:
    CurlLibrary();
};

}  // namespace engine::net
