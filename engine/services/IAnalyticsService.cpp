/*
 * Maps the analytics enumerations to the fixed names FileAnalyticsService writes; a value outside
 * an enumeration gets the name returned after the switch.
 */
#include "engine/services/IAnalyticsService.h"

namespace engine::services {

const char* IAnalyticsService::FlowReasonName(FlowReason reason) {
    switch (reason) {
        case FlowReason::Progression:
            return "Progression";
        case FlowReason::Other:
            return "Other";
    }
    return "Other";
}

const char* IAnalyticsService::UpgradeKindName(UpgradeKind kind) {
    switch (kind) {
        case UpgradeKind::Item:
            return "Item";
    }
    return "Item";
}

}  // namespace engine::services
