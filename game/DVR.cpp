/*
 * Looks each variable up by name and default on every call, so a service switched through Use
 * takes effect at the next access.
 */
#include "game/DVR.h"

RemoteConfig* DVR::_service = nullptr;

RemoteVariable<double>& DVR::SpeedMultiplier() {
    return Service().GetDouble(kSpeedMultiplierName, kSpeedMultiplierDefault);
}

RemoteVariable<std::string>& DVR::DifficultyMultplierString() {
    return Service().GetString(kDifficultyMultiplierName, kDifficultyMultiplierDefault);
}

RemoteConfig& DVR::Service() {
    static RemoteConfig builtIn;
    return _service != nullptr ? *_service : builtIn;
}

void DVR::Use(RemoteConfig* service) {
    _service = service;
}
