#pragma once

#include <string>
#include <vector>

#include "engine/services/IAnalyticsService.h"

namespace engine::services {

// Sends nothing anywhere; keeps every call, in order, for tests and tools to read.
class NullAnalyticsService final : public IAnalyticsService {
public:
    struct Call {
        std::string name;
        std::vector<std::string> dimensions;
    };

    void DesignEvent(const std::string& name, const std::vector<std::string>& dimensions) override;

    const std::vector<Call>& Calls() const { return _calls; }
    void Clear() { _calls.clear(); }

private:
    std::vector<Call> _calls;
};

}  // namespace engine::services
