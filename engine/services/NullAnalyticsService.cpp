#include "engine/services/NullAnalyticsService.h"

namespace engine::services {

void NullAnalyticsService::DesignEvent(const std::string& name, const std::vector<std::string>& dimensions) {
    _calls.push_back({name, dimensions});
}

}  // namespace engine::services
