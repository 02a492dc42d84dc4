#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>

namespace engine {

// Where errors go that nothing above could handle without stopping the frame: a component callback or a
// phase handler that threw, a scene load that failed at the end of a frame, and (through engine::async)
// failed tasks no one observed. One report for the whole program.
using UnobservedErrorHandler = std::function<void(std::exception_ptr)>;

// Installs a handler and returns the previous one; an empty handler restores the default, which writes the
// error's message to standard error.
UnobservedErrorHandler SetUnobservedErrorHandler(UnobservedErrorHandler handler);

// Sends an error to the handler (ignores null). One error reaches the handler once: reporting the same
// exception object again (a task rethrowing a failed scene load, say), or the original of a CallbackError
// already reported, does nothing. A handler that throws is ignored.
void ReportUnobservedError(std::exception_ptr error);

// An error's message: what() of a std::exception, else a fixed text saying it is not one.
std::string ErrorMessage(const std::exception_ptr& error);

// Errors reported since the program started.
std::size_t UnobservedErrorCount();

}  // namespace engine
