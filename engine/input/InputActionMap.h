#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionType.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputDeviceKind.h"

namespace engine::input {

class InputActionAsset;

// A named group of actions and the bindings that drive them. The binding mask and the device list limit which
// bindings count: with a mask, only bindings it matches (see InputBinding::Matches); with a device list, only
// bindings to those devices.
class InputActionMap {
public:
    explicit InputActionMap(std::string name, std::string id = {}, InputActionAsset* asset = nullptr);
    ~InputActionMap();
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return _name; }
    const std::string& id() const { return _id; }
    InputActionAsset* asset() const { return _asset; }

    // Throws std::invalid_argument when the map already has an action of that name.
    InputAction& AddAction(std::string name, InputActionType type, std::string id = {},
                           std::string expectedControlType = {}, std::string interactions = {},
                           bool initialStateCheck = false);
    // Throws std::invalid_argument when the binding names no action of this map (composite parts excepted).
    void AddBinding(InputBinding binding);
    // As AddBinding for each, with the actions brought up to date once at the end (AddBinding does it per
    // binding); throws before adding any when one names no action.
    void AddBindings(std::vector<InputBinding> bindings);

    std::vector<InputAction*> actions() const;
    const std::vector<InputBinding>& bindings() const { return _bindings; }
    // By name (case ignored) or id. nullptr when missing, or std::invalid_argument with throwIfNotFound.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;

    void Enable();
    void Disable();
    // Any of its actions enabled.
    bool enabled() const;

    const std::optional<InputBinding>& bindingMask() const { return _bindingMask; }
    void SetBindingMask(std::optional<InputBinding> mask);
    const std::optional<std::vector<InputDeviceKind>>& devices() const { return _devices; }
    void SetDevices(std::optional<std::vector<InputDeviceKind>> devices);

private:
    void CheckBinding(const InputBinding& binding) const;

    std::string _name;
    std::string _id;
    InputActionAsset* _asset;
    std::vector<std::unique_ptr<InputAction>> _actions;
    std::vector<InputBinding> _bindings;
    std::optional<InputBinding> _bindingMask;
    std::optional<std::vector<InputDeviceKind>> _devices;
};

}  // namespace engine::input
