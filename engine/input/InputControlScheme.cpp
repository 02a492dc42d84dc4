/*
 * Decides whether a control scheme can be used with the devices at hand, reading each
 * requirement's device path through InputControlPath::ParseDevice.
 */
#include "engine/input/InputControlScheme.h"

#include <algorithm>
#include <optional>

#include "engine/input/InputControlPath.h"

namespace engine::input {

bool InputControlScheme::SupportsDevices(const std::vector<InputDeviceKind>& available) const {
    // A scheme without requirements, or with optional ones only, is supported even when no device
    // is available.
    return std::all_of(devices.begin(), devices.end(), [&](const DeviceRequirement& requirement) {
        if (requirement.isOptional) {
            return true;
        }
        const std::optional<InputDeviceKind> kind = InputControlPath::ParseDevice(requirement.devicePath);
        // The test of kind comes first because an unknown path gives nullopt, which must not be
        // dereferenced.
        return kind && std::find(available.begin(), available.end(), *kind) != available.end();
    });
}

}  // namespace engine::input
