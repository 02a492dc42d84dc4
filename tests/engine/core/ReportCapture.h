#pragma once

#include <exception>
#include <string>
#include <vector>

#include "engine/core/UnobservedErrors.h"

namespace core_test {

// Collects the messages sent to the unobserved-error report while it lives, then puts the previous handler
// back.
class ReportCapture {
public:
    ReportCapture()
        : _previous(engine::SetUnobservedErrorHandler([this](std::exception_ptr error) {
              try {
                  std::rethrow_exception(error);
              } catch (const std::exception& e) {
                  _messages.push_back(e.what());
              } catch (...) {
                  _messages.push_back("?");
              }
          })) {}
    ~ReportCapture() { engine::SetUnobservedErrorHandler(std::move(_previous)); }
    ReportCapture(const ReportCapture&) = delete;
    ReportCapture& operator=(const ReportCapture&) = delete;

    const std::vector<std::string>& messages() const { return _messages; }

private:
    engine::UnobservedErrorHandler _previous;
    std::vector<std::string> _messages;
};

}  // namespace core_test
