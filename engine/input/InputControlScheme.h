#pragma once

#include <string>
#include <vector>

#include "engine/input/InputDeviceKind.h"

namespace engine::input {

// A named set of bindings (its binding group) and the devices it needs.
struct InputControlScheme {
    struct DeviceRequirement {
        std::string devicePath;  // "<Touchscreen>"
        bool isOptional = false;
    };

    std::string name;
    std::string bindingGroup;
    std::vector<DeviceRequirement> devices;

    // Every required device is among the given ones (unknown device paths are never met).
    bool SupportsDevices(const std::vector<InputDeviceKind>& available) const;
};

}  // namespace engine::input
