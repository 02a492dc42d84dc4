/*
 * Forwards the tasks' error reporting to the engine-wide report, so both share one handler and one
 * count, and holds back null errors and cancellations before they reach either.
 */
#include "engine/async/UnobservedErrors.h"

#include <utility>

#include "engine/async/OperationCanceledException.h"

namespace engine::async {

UnobservedErrorHandler SetUnobservedErrorHandler(UnobservedErrorHandler handler) {
    return engine::SetUnobservedErrorHandler(std::move(handler));
}

void ReportUnobservedError(std::exception_ptr error) {
    if (!error || IsCancellation(error)) {
        return;
    }
    engine::ReportUnobservedError(std::move(error));
}

std::size_t UnobservedErrorCount() {
    return engine::UnobservedErrorCount();
}

}  // namespace engine::async
