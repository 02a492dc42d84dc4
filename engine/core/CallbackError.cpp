/*
 * Wraps a caught exception with the callback and object it came from, then passes it to the
 * unobserved-error report, so the catching code can carry on.
 */
#include "engine/core/CallbackError.h"

#include <utility>

#include "engine/core/UnobservedErrors.h"

namespace engine {

namespace {

// Gives, for example, "Update of 'Door' threw: " and the cause's message; an empty object name
// drops the middle part.
std::string Describe(const std::string& callback, const std::string& objectName,
                     const std::exception_ptr& cause) {
    std::string text = callback;
    if (!objectName.empty()) {
        text += " of '" + objectName + "'";
    }
    return text + " threw: " + ErrorMessage(cause);
}

}  // namespace

// The base class is initialised first, so Describe reads the arguments before they are moved into
// the members.
CallbackError::CallbackError(std::string callback, std::string objectName, std::exception_ptr cause)
    : std::runtime_error(Describe(callback, objectName, cause)),
      _callback(std::move(callback)),
      _objectName(std::move(objectName)),
      _cause(std::move(cause)) {}

void CallbackError::ReportCurrent(const std::string& callback, const std::string& objectName) {
    // Taken before the try block, because inside the catch below the current exception would be
    // the newer one.
    std::exception_ptr cause = std::current_exception();
    std::exception_ptr wrapped;
    try {
        wrapped = std::make_exception_ptr(CallbackError(callback, objectName, cause));
    } catch (...) {
        wrapped = cause;  // out of memory describing it: report the original
    }
    ReportUnobservedError(std::move(wrapped));
}

}  // namespace engine
