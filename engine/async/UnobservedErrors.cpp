#include "engine/async/UnobservedErrors.h"

#include <iostream>
#include <utility>

#include "engine/async/OperationCanceledException.h"

namespace engine::async {

namespace {

void DefaultHandler(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::cerr << "Unobserved error in a task: " << e.what() << '\n';
    } catch (...) {
        std::cerr << "Unobserved error in a task (not a std::exception)\n";
    }
}

UnobservedErrorHandler& Handler() {
    static UnobservedErrorHandler handler = DefaultHandler;
    return handler;
}

std::size_t& Count() {
    static std::size_t count = 0;
    return count;
}

}  // namespace

UnobservedErrorHandler SetUnobservedErrorHandler(UnobservedErrorHandler handler) {
    UnobservedErrorHandler previous = std::move(Handler());
    Handler() = handler ? std::move(handler) : UnobservedErrorHandler(DefaultHandler);
    return previous;
}

void ReportUnobservedError(std::exception_ptr error) {
    if (!error || IsCancellation(error)) {
        return;
    }
    ++Count();
    // Copied so a handler that replaces itself keeps running on live storage.
    UnobservedErrorHandler handler = Handler();
    try {
        handler(std::move(error));
    } catch (...) {
        // Reports come from destructors and the frame loop: nothing may escape.
    }
}

std::size_t UnobservedErrorCount() {
    return Count();
}

}  // namespace engine::async
