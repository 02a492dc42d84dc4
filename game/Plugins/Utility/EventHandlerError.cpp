/*
 * Builds the message from the original error first; the base is initialised before the pointer is
 * moved into _original.
 */
#include "game/Plugins/Utility/EventHandlerError.h"

#include <utility>

#include "engine/core/UnobservedErrors.h"

namespace Velto::Utility {

EventHandlerError::EventHandlerError(const std::string& eventName, std::exception_ptr original)
    : std::runtime_error("A handler of the event " + eventName +
                         " failed: " + engine::ErrorMessage(original)),
      _original(std::move(original)) {}

}  // namespace Velto::Utility
