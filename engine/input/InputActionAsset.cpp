/*
 * Turns a JSON description into a set of action maps and control schemes, then answers lookups
 * over them and passes settings down to the maps. A map's actions are added before its bindings,
 * because the map refuses a binding whose action it does not know yet (composite parts aside). The
 * binding mask and device list are kept here as well as in the maps, so a map added later starts
 * under the same limits. Lookups go through the maps in the order they were added, and the first
 * match wins.
 */
#include "engine/input/InputActionAsset.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine::input {

namespace {

// The sizes are compared first because std::equal reads b for as long as a lasts. The casts
// matter: std::tolower is undefined for a negative char.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A missing or null member gives an empty string, but a member of another type throws, so a number
// written where a text belongs is reported instead of ignored.
std::string Text(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return {};
    }
    if (!it->is_string()) {
        throw std::invalid_argument(std::string("Input actions: '") + key + "' must be a text");
    }
    return it->get<std::string>();
}

bool Flag(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return false;
    }
    if (!it->is_boolean()) {
        throw std::invalid_argument(std::string("Input actions: '") + key + "' must be true or false");
    }
    return it->get<bool>();
}

// Returns a reference into object, or to one shared empty array when the member is missing or
// null, so callers can loop without a copy or a check. The array is static because the reference
// has to outlive this call.
const nlohmann::json& List(const nlohmann::json& object, const char* key) {
    static const nlohmann::json kEmpty = nlohmann::json::array();
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        return kEmpty;
    }
    if (!it->is_array()) {
        throw std::invalid_argument(std::string("Input actions: '") + key + "' must be a list");
    }
    return *it;
}

// An action without a type counts as Value. The names are case-sensitive, so "button" throws.
InputActionType ParseType(const std::string& text) {
    if (text.empty() || text == "Value") {
        return InputActionType::Value;
    }
    if (text == "Button") {
        return InputActionType::Button;
    }
    if (text == "PassThrough") {
        return InputActionType::PassThrough;
    }
    throw std::invalid_argument("Input actions: unknown action type '" + text + "'");
}

}  // namespace

InputActionAsset::InputActionAsset(std::string name) : _name(std::move(name)) {}

InputActionAsset::~InputActionAsset() = default;

// Only parse errors are translated here; errors about the content come from the overload below,
// already as std::invalid_argument.
std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view json) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& error) {
        throw std::invalid_argument(std::string("Input actions cannot be read: ") + error.what());
    }
    return FromJson(root);
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(const nlohmann::json& root) {
    if (!root.is_object()) {
        throw std::invalid_argument("Input actions: the description must be an object");
    }
    // Owned from the start, so a throw further down destroys the half-built asset with its maps.
    auto asset = std::make_unique<InputActionAsset>(Text(root, "name"));
    for (const nlohmann::json& mapJson : List(root, "maps")) {
        InputActionMap& map = asset->AddActionMap(Text(mapJson, "name"), Text(mapJson, "id"));
        for (const nlohmann::json& a : List(mapJson, "actions")) {
            map.AddAction(Text(a, "name"), ParseType(Text(a, "type")), Text(a, "id"),
                          Text(a, "expectedControlType"), Text(a, "interactions"),
                          Flag(a, "initialStateCheck"));
        }
        // Collected first and added in one call, so the map checks them together and refreshes its
        // actions once instead of after each binding.
        std::vector<InputBinding> bindings;
        for (const nlohmann::json& b : List(mapJson, "bindings")) {
            InputBinding& binding = bindings.emplace_back();
            binding.name = Text(b, "name");
            binding.id = Text(b, "id");
            binding.path = Text(b, "path");
            binding.interactions = Text(b, "interactions");
            binding.groups = Text(b, "groups");
            binding.action = Text(b, "action");
            binding.isComposite = Flag(b, "isComposite");
            binding.isPartOfComposite = Flag(b, "isPartOfComposite");
            // Fails here, not at the first press, when the interaction is unknown.
            (void)InputInteraction::Parse(binding.interactions);
        }
        map.AddBindings(std::move(bindings));
    }
    for (const nlohmann::json& s : List(root, "controlSchemes")) {
        InputControlScheme scheme;
        scheme.name = Text(s, "name");
        scheme.bindingGroup = Text(s, "bindingGroup");
        for (const nlohmann::json& d : List(s, "devices")) {
            scheme.devices.push_back(
                InputControlScheme::DeviceRequirement{Text(d, "devicePath"), Flag(d, "isOptional")});
        }
        asset->AddControlScheme(std::move(scheme));
    }
    return asset;
}

// The check uses the general lookup, so it ignores case and also looks at ids: with a map "Player"
// present, "player" is refused, and so is a name equal to another map's id.
InputActionMap& InputActionAsset::AddActionMap(std::string name, std::string id) {
    if (FindActionMap(name) != nullptr) {
        throw std::invalid_argument("Input actions '" + _name + "' already have a map '" + name + "'");
    }
    _maps.push_back(std::make_unique<InputActionMap>(std::move(name), std::move(id), this));
    // The map takes over the limits already set on the asset; without this, a mask set earlier
    // would not apply to it.
    _maps.back()->SetBindingMask(_bindingMask);
    _maps.back()->SetDevices(_devices);
    return *_maps.back();
}

void InputActionAsset::AddControlScheme(InputControlScheme scheme) {
    _controlSchemes.push_back(std::move(scheme));
}

// The pointers are borrowed. They stay valid when more maps are added, because the vector holds
// unique_ptrs and the maps themselves do not move.
std::vector<InputActionMap*> InputActionAsset::actionMaps() const {
    std::vector<InputActionMap*> result;
    for (const auto& map : _maps) {
        result.push_back(map.get());
    }
    return result;
}

// Names ignore case but ids must match exactly, and an empty id never matches, so an empty search
// text cannot pick a map merely for lacking an id.
InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfNotFound) const {
    for (const auto& map : _maps) {
        if (SameIgnoringCase(map->name(), nameOrId) || (!map->id().empty() && map->id() == nameOrId)) {
            return map.get();
        }
    }
    if (throwIfNotFound) {
        throw std::invalid_argument("Cannot find action map '" + std::string(nameOrId) +
                                    "' in input actions '" + _name + "'");
    }
    return nullptr;
}

void InputActionAsset::Enable() {
    for (const auto& map : _maps) {
        map->Enable();
    }
}

void InputActionAsset::Disable() {
    for (const auto& map : _maps) {
        map->Disable();
    }
}

// Compares the address of the action's owning map, so an equally named action from another asset
// does not count.
bool InputActionAsset::Contains(const InputAction& action) const {
    return std::any_of(_maps.begin(), _maps.end(),
                       [&](const auto& map) { return &action.actionMap() == map.get(); });
}

std::vector<InputAction*> InputActionAsset::actions() const {
    std::vector<InputAction*> result;
    for (const auto& map : _maps) {
        for (InputAction* action : map->actions()) {
            result.push_back(action);
        }
    }
    return result;
}

// Returns copies; changing them does not change the maps.
std::vector<InputBinding> InputActionAsset::bindings() const {
    std::vector<InputBinding> result;
    for (const auto& map : _maps) {
        result.insert(result.end(), map->bindings().begin(), map->bindings().end());
    }
    return result;
}

// A slash splits the text at its first occurrence: "Player/Touch" looks for "Touch" in map
// "Player" only. If that map is missing, the other maps are not tried.
InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    InputAction* found = nullptr;
    if (const std::size_t slash = nameOrId.find('/'); slash != std::string_view::npos) {
        if (InputActionMap* map = FindActionMap(nameOrId.substr(0, slash))) {
            found = map->FindAction(nameOrId.substr(slash + 1));
        }
    } else {
        for (const auto& map : _maps) {
            if ((found = map->FindAction(nameOrId)) != nullptr) {
                break;
            }
        }
    }
    // The inner lookups are called without throwIfNotFound, so the error comes from here and
    // quotes the whole text that was asked for.
    if (found == nullptr && throwIfNotFound) {
        throw std::invalid_argument("Cannot find action '" + std::string(nameOrId) + "' in input actions '" +
                                    _name + "'");
    }
    return found;
}

// The index counts within the action's own bindings, not the map's. If a map holds bindings for A,
// B, B and only the third matches, the result is 1 with action B.
int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
    for (InputAction* candidate : actions()) {
        const std::vector<InputBinding> own = candidate->bindings();
        for (std::size_t i = 0; i < own.size(); ++i) {
            if (mask.Matches(own[i])) {
                action = candidate;
                return static_cast<int>(i);
            }
        }
    }
    // Cleared so that the caller is not left with a pointer from before the call.
    action = nullptr;
    return -1;
}

// Stored first, then given to each map from the stored value, since mask has been moved from. An
// empty optional lifts the limit.
void InputActionAsset::SetBindingMask(std::optional<InputBinding> mask) {
    _bindingMask = std::move(mask);
    for (const auto& map : _maps) {
        map->SetBindingMask(_bindingMask);
    }
}

void InputActionAsset::SetDevices(std::optional<std::vector<InputDeviceKind>> devices) {
    _devices = std::move(devices);
    for (const auto& map : _maps) {
        map->SetDevices(_devices);
    }
}

// AddControlScheme accepts repeated names, and this returns the first of them. Schemes are only
// ever appended, so an index stays valid for the asset's lifetime.
int InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < _controlSchemes.size(); ++i) {
        if (SameIgnoringCase(_controlSchemes[i].name, name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace engine::input
