/*
 * Owns a group of actions and the list of bindings that drive them, and keeps the two in step.
 * Bindings are checked against the actions' names before they are stored, so an action has to be
 * added before the bindings that name it. Whenever the bindings, the mask or the device list
 * change, the new state is stored first and then every action is told to re-read it.
 */
#include "engine/input/InputActionMap.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace engine::input {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

InputActionMap::InputActionMap(std::string name, std::string id, InputActionAsset* asset)
    : _name(std::move(name)), _id(std::move(id)), _asset(asset) {}

InputActionMap::~InputActionMap() = default;

// Names are compared exactly here, as bindings do when they name an action, whereas FindAction
// ignores case. The returned reference stays valid as more actions are added, since each action
// has its own allocation.
InputAction& InputActionMap::AddAction(std::string name, InputActionType type, std::string id,
                                       std::string expectedControlType, std::string interactions,
                                       bool initialStateCheck) {
    for (const auto& action : _actions) {
        if (action->name() == name) {
            throw std::invalid_argument("Input action map '" + _name + "' already has an action '" + name +
                                        "'");
        }
    }
    _actions.push_back(std::make_unique<InputAction>(*this, std::move(name), type, std::move(id),
                                                     std::move(expectedControlType), std::move(interactions),
                                                     initialStateCheck));
    return *_actions.back();
}

// The name must match exactly, case included: "touch" does not name an action "Touch". Composite
// parts are exempt, so their action may be left empty.
void InputActionMap::CheckBinding(const InputBinding& binding) const {
    if (!binding.isPartOfComposite) {
        const bool known = std::any_of(_actions.begin(), _actions.end(),
                                       [&](const auto& action) { return action->name() == binding.action; });
        if (!known) {
            throw std::invalid_argument("Input binding '" + binding.path + "' names no action of map '" +
                                        _name + "': '" + binding.action + "'");
        }
    }
}

// The check comes first, so a refused binding leaves the list and the actions as they were.
void InputActionMap::AddBinding(InputBinding binding) {
    CheckBinding(binding);
    _bindings.push_back(std::move(binding));
    for (const auto& action : _actions) {
        action->RefreshBindings();
    }
}

// All are checked before the first is stored: if the third of three is bad, none is added.
// Refreshing once at the end also saves work: ten bindings for four actions cost 4 refreshes,
// against 40 through AddBinding.
void InputActionMap::AddBindings(std::vector<InputBinding> bindings) {
    for (const InputBinding& binding : bindings) {
        CheckBinding(binding);
    }
    _bindings.reserve(_bindings.size() + bindings.size());
    std::move(bindings.begin(), bindings.end(), std::back_inserter(_bindings));
    for (const auto& action : _actions) {
        action->RefreshBindings();
    }
}

std::vector<InputAction*> InputActionMap::actions() const {
    std::vector<InputAction*> result;
    result.reserve(_actions.size());
    for (const auto& action : _actions) {
        result.push_back(action.get());
    }
    return result;
}

// One pass tests name and id together, so an earlier action matched by id wins over a later one
// matched by name.
InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    for (const auto& action : _actions) {
        if (SameIgnoringCase(action->name(), nameOrId) ||
            (!action->id().empty() && action->id() == nameOrId)) {
            return action.get();
        }
    }
    if (throwIfNotFound) {
        throw std::invalid_argument("Cannot find action '" + std::string(nameOrId) + "' in map '" + _name +
                                    "'");
    }
    return nullptr;
}

void InputActionMap::Enable() {
    for (const auto& action : _actions) {
        action->Enable();
    }
}

void InputActionMap::Disable() {
    for (const auto& action : _actions) {
        action->Disable();
    }
}

// True as soon as one action is enabled, so it does not mean that all are; a map without actions
// is never enabled.
bool InputActionMap::enabled() const {
    return std::any_of(_actions.begin(), _actions.end(),
                       [](const auto& action) { return action->enabled(); });
}

// Stored before the refresh, because the actions re-read which bindings count and must find the
// new mask.
void InputActionMap::SetBindingMask(std::optional<InputBinding> mask) {
    _bindingMask = std::move(mask);
    for (const auto& action : _actions) {
        action->RefreshBindings();
    }
}

void InputActionMap::SetDevices(std::optional<std::vector<InputDeviceKind>> devices) {
    _devices = std::move(devices);
    for (const auto& action : _actions) {
        action->RefreshBindings();
    }
}

}  // namespace engine::input
