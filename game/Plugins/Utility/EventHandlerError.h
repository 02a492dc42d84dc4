#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Velto::Utility {

// A bus handler's error as the bus reports it: what() names the event and gives the handler's own
// message; Original() is the handler's error itself.
class EventHandlerError : public std::runtime_error {
public:
    EventHandlerError(const std::string& eventName, std::exception_ptr original);

    const std::exception_ptr& Original() const { return _original; }

private:
    std::exception_ptr _original;
};

}  // namespace Velto::Utility
