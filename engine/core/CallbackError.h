#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace engine {

// What the frame loop reports when a component callback or a phase handler throws: the call, the object's
// name and the original error's message, with the original error kept.
class CallbackError : public std::runtime_error {
public:
    CallbackError(std::string callback, std::string objectName, std::exception_ptr cause);

    const std::string& callback() const { return _callback; }
    // Empty for a phase handler.
    const std::string& objectName() const { return _objectName; }
    const std::exception_ptr& cause() const { return _cause; }

    // Sends the error being handled (call from inside a catch block) to the unobserved-error report, wrapped
    // in a CallbackError.
    static void ReportCurrent(const std::string& callback, const std::string& objectName);

private:
    std::string _callback;
    std::string _objectName;
    std::exception_ptr _cause;
};

}  // namespace engine
