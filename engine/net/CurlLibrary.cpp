/*
 * Loads curl at run time and turns its exported names into typed function pointers, through which
 * the transfer code makes its calls. Get() builds the single instance on first use; the
 * constructor opens the library, looks up each function and then runs curl's global setup. Either
 * every pointer is set or construction throws, so callers need no null checks.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <string>

#include "engine/net/HttpError.h"

#ifndef RUNECLASH_CURL_LIBRARY
#define RUNECLASH_CURL_LIBRARY "libcurl.so.4"
#endif

namespace engine::net {

namespace {

// The lookup is by name alone; the signature comes from the pointer declared in the header, so the
// two must match curl's own declaration.
template <class Function>
void Bind(void* library, const char* name, Function& out) {
    void* symbol = dlsym(library, name);
    if (symbol == nullptr) {
        throw HttpError(HttpError::Kind::Transfer,
                        std::string("HTTP: ") + RUNECLASH_CURL_LIBRARY + " has no " + name);
    }
    out = reinterpret_cast<Function>(symbol);
}

}  // namespace

CurlLibrary::CurlLibrary() {
    // RTLD_NOW resolves the library's undefined functions here, so a broken installation fails at
    // this point and not in the middle of a transfer.
    void* library = dlopen(RUNECLASH_CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = dlerror();
        throw HttpError(HttpError::Kind::Transfer, std::string("HTTP: cannot load ") +
                                                       RUNECLASH_CURL_LIBRARY + ": " +
                                                       (why != nullptr ? why : "not found"));
    }
    try {
        Bind(library, "curl_global_init", globalInit);
        Bind(library, "curl_easy_init", easyInit);
        Bind(library, "curl_easy_setopt", easySetopt);
        Bind(library, "curl_easy_getinfo", easyGetinfo);
        Bind(library, "curl_easy_strerror", easyStrerror);
        Bind(library, "curl_easy_cleanup", easyCleanup);
        Bind(library, "curl_multi_init", multiInit);
        Bind(library, "curl_multi_add_handle", multiAddHandle);
        Bind(library, "curl_multi_remove_handle", multiRemoveHandle);
        Bind(library, "curl_multi_perform", multiPerform);
        Bind(library, "curl_multi_info_read", multiInfoRead);
        Bind(library, "curl_multi_cleanup", multiCleanup);
        Bind(library, "curl_slist_append", slistAppend);
        Bind(library, "curl_slist_free_all", slistFreeAll);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the handle is released here.
        dlclose(library);
        throw;
    }
    // Must precede the first easy handle, and needs globalInit bound above.
    globalInit(CURL_GLOBAL_DEFAULT);
}

const CurlLibrary& CurlLibrary::Get() {
    // A failed opening throws out of the initialiser, so the next call tries again.
    static const CurlLibrary library;
    return library;
}

}  // namespace engine::net
