/*
 * Swaps in an unobserved-error handler that stores each report as text, so tests can check which
 * errors nobody handled.
 */
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "engine/async/UnobservedErrors.h"

namespace async_test {

// Collects the unobserved-error reports while it lives, then puts the previous handler back.
class ErrorCapture {
public:
    ErrorCapture()
        : _previous(engine::async::SetUnobservedErrorHandler(
              [this](std::exception_ptr error) { _messages.push_back(MessageOf(error)); })) {}
    ~ErrorCapture() { engine::async::SetUnobservedErrorHandler(std::move(_previous)); }
    // The installed handler holds this object's address, and a copy would put the previous handler
    // back a second time.
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    const std::vector<std::string>& messages() const { return _messages; }

    static std::string MessageOf(const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
            // Stands for a thrown value that is not a std::exception and so has no text.
            return "?";
        }
    }

private:
    engine::async::UnobservedErrorHandler _previous;
    std::vector<std::string> _messages;
};

}  // namespace async_test
