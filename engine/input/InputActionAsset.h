#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlScheme.h"
#include "engine/input/InputDeviceKind.h"

namespace engine::input {

// A set of action maps with their control schemes, usually read from a JSON description:
//
// {"name": "PlayerInput",
//  "maps": [{"name": "Player", "id": "...",
//            "actions": [{"name": "Touch", "type": "Button", "id": "...", "expectedControlType": "Button",
//                         "interactions": "Press(behavior=2)", "initialStateCheck": false}],
//            "bindings": [{"name": "", "id": "...", "path": "<Mouse>/press", "interactions": "",
//                          "groups": "Keyboard", "action": "Touch", "isComposite": false,
//                          "isPartOfComposite": false}]}],
//  "controlSchemes": [{"name": "Keyboard", "bindingGroup": "Keyboard",
//                      "devices": [{"devicePath": "<Keyboard>", "isOptional": false}]}]}
//
// Action types are "Value", "Button" and "PassThrough". Missing members take their defaults. Destroying the
// asset destroys its maps and actions (without callbacks).
class InputActionAsset {
public:
    explicit InputActionAsset(std::string name = {});
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    // Throws std::invalid_argument naming what is wrong when the text is not such a description.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view json);
    // The same from a description already parsed (one read once and built from many times).
    static std::unique_ptr<InputActionAsset> FromJson(const nlohmann::json& root);

    const std::string& name() const { return _name; }

    // Throws std::invalid_argument when a map of that name exists.
    InputActionMap& AddActionMap(std::string name, std::string id = {});
    void AddControlScheme(InputControlScheme scheme);

    std::vector<InputActionMap*> actionMaps() const;
    // By name (case ignored) or id.
    InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;

    void Enable();
    void Disable();
    bool Contains(const InputAction& action) const;
    // Every action of every map, map by map.
    std::vector<InputAction*> actions() const;
    std::vector<InputBinding> bindings() const;
    // "Map/Action", an action's name (the first map that has it), or an action's id. nullptr when missing, or
    // std::invalid_argument with throwIfNotFound.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    // The first binding that the mask matches: its index among its action's bindings, and the action; -1 and
    // nullptr when none matches.
    int FindBinding(const InputBinding& mask, InputAction*& action) const;

    const std::optional<InputBinding>& bindingMask() const { return _bindingMask; }
    void SetBindingMask(std::optional<InputBinding> mask);
    const std::optional<std::vector<InputDeviceKind>>& devices() const { return _devices; }
    void SetDevices(std::optional<std::vector<InputDeviceKind>> devices);

    const std::vector<InputControlScheme>& controlSchemes() const { return _controlSchemes; }
    // -1 when no scheme has that name.
    int FindControlSchemeIndex(std::string_view name) const;

private:
    std::string _name;
    std::vector<std::unique_ptr<InputActionMap>> _maps;
    std::vector<InputControlScheme> _controlSchemes;
    std::optional<InputBinding> _bindingMask;
    std::optional<std::vector<InputDeviceKind>> _devices;
};

}  // namespace engine::input
