#include "game/Plugins/Utility/EventHandlerError.h"

#include <utility>

namespace Velto::Utility {

namespace {

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an error that is not a std::exception";
    }
}

}  // namespace

EventHandlerError::EventHandlerError(const std::string& eventName, std::exception_ptr original)
    : std::runtime_error("A handler of the event " + eventName + " failed: " + Describe(original)),
      _original(std::move(original)) {}

}  // namespace Velto::Utility
