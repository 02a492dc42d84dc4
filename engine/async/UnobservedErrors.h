#pragma once

#include <cstddef>
#include <exception>
#include <functional>

namespace engine::async {

// Where errors go that no one observed: a task dropped (Forget, or its last handle released) after it failed
// or before it failed, and errors thrown by cancellation callbacks or posted actions. Cancellations are not
// errors and are never reported.
using UnobservedErrorHandler = std::function<void(std::exception_ptr)>;

// Installs a handler and returns the previous one; an empty handler restores the default, which writes the
// error's message to standard error.
UnobservedErrorHandler SetUnobservedErrorHandler(UnobservedErrorHandler handler);

// Sends an error to the handler (ignores null and cancellations). A handler that throws is ignored.
void ReportUnobservedError(std::exception_ptr error);

// Errors reported since the program started (cancellations excluded).
std::size_t UnobservedErrorCount();

}  // namespace engine::async
