#pragma once

#include <string>

#include "game/RemoteConfig.h"
#include "game/RemoteVariable.h"

// The remote-configuration variables the game reads, each created with its default when the service
// does not know it yet.
class DVR {
public:
    static constexpr const char* kSpeedMultiplierName = "F_SPEED_MULTIPLIER";
    static constexpr double kSpeedMultiplierDefault = 1.0;
    static constexpr const char* kDifficultyMultiplierName = "S_DIFFICULTY_MULTPLIER_STRING";
    static constexpr const char* kDifficultyMultiplierDefault = "0:1.0;1:1.0;5:1.0";

    // The base factor of the game's time scale.
    static RemoteVariable<double>& SpeedMultiplier();
    // Per-level enemy health factors, "level:factor" pairs separated by ";".
    static RemoteVariable<std::string>& DifficultyMultplierString();

    // The service the variables come from: the one given to Use, else a built-in one holding only the
    // defaults (and whatever the application applies to it).
    static RemoteConfig& Service();
    // Points the access at a service the application (or a test) owns; none returns to the built-in one.
    static void Use(RemoteConfig* service);

private:
    static RemoteConfig* _service;
};
