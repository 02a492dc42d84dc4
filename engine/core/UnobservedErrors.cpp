#include "engine/core/UnobservedErrors.h"

#include <array>
#include <iostream>
#include <utility>

#include "engine/core/CallbackError.h"

namespace engine {

namespace {

void DefaultHandler(const std::exception_ptr& error) {
    std::cerr << "Unobserved error: " << ErrorMessage(error) << '\n';
}

UnobservedErrorHandler& Handler() {
    static UnobservedErrorHandler handler = DefaultHandler;
    return handler;
}

std::size_t& Count() {
    static std::size_t count = 0;
    return count;
}

// The errors reported last (and the originals that CallbackErrors wrap): one error reaches the report once,
// even when a task that awaited what failed rethrows it.
class RecentErrors {
public:
    bool Contains(const std::exception_ptr& error) const {
        for (const auto& seen : _errors) {
            if (seen == error) {
                return true;
            }
        }
        return false;
    }
    void Add(std::exception_ptr error) {
        _errors[_next] = std::move(error);
        _next = (_next + 1) % _errors.size();
    }

private:
    std::array<std::exception_ptr, 16> _errors;
    std::size_t _next = 0;
};

RecentErrors& Recent() {
    static RecentErrors recent;
    return recent;
}

std::exception_ptr CauseOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const CallbackError& e) {
        return e.cause();
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

std::string ErrorMessage(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an error that is not a std::exception";
    }
}

UnobservedErrorHandler SetUnobservedErrorHandler(UnobservedErrorHandler handler) {
    UnobservedErrorHandler previous = std::move(Handler());
    Handler() = handler ? std::move(handler) : UnobservedErrorHandler(DefaultHandler);
    return previous;
}

void ReportUnobservedError(std::exception_ptr error) {
    if (!error || Recent().Contains(error)) {
        return;
    }
    Recent().Add(error);
    if (std::exception_ptr cause = CauseOf(error)) {
        Recent().Add(std::move(cause));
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

}  // namespace engine
