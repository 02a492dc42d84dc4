#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace engine::async {

// Thrown at an await whose cancellation token was cancelled. A task that ends with it is canceled, not
// faulted, and is never sent to the unobserved-error report.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
    explicit OperationCanceledException(const std::string& message) : std::runtime_error(message) {}
};

// Whether an error is a cancellation rather than a failure.
inline bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace engine::async
