#pragma once

#include <cstddef>
#include <exception>

#include "engine/core/UnobservedErrors.h"

namespace engine::async {

// The engine's unobserved-error report (engine/core/UnobservedErrors.h), as tasks use it: errors of a task
// dropped (Forget, or its last handle released) after it failed or before it failed, and errors thrown by
// cancellation callbacks or posted actions. Cancellations are not errors and are never reported.
using UnobservedErrorHandler = engine::UnobservedErrorHandler;

// Installs a handler for the one report and returns the previous one; an empty handler restores the
// default, which writes the error's message to standard error.
UnobservedErrorHandler SetUnobservedErrorHandler(UnobservedErrorHandler handler);

// Sends an error to the report (ignores null and cancellations). A handler that throws is ignored.
void ReportUnobservedError(std::exception_ptr error);

// Errors reported since the program started, from tasks and from the frame loop (cancellations excluded).
std::size_t UnobservedErrorCount();

}  // namespace engine::async
