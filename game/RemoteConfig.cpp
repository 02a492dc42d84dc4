/*
 * Keeps variables of two kinds, numbers and texts, in step with a store of raw JSON values. Values
 * and variables may arrive in either order: Apply saves each value and passes it to a variable
 * already made, while a getter called later starts from the saved value. LoadFile feeds a local
 * file through Apply.
 */
#include "game/RemoteConfig.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

RemoteVariable<double>& RemoteConfig::GetDouble(const std::string& name, double defaultValue) {
    auto& variable = _doubles[name];
    // A new name gets a null pointer from the map, so the variable is made on the first request;
    // later calls return the same one and ignore their defaultValue.
    if (!variable) {
        const auto known = _values.find(name);
        // A saved text does not fit a number variable, so the default is used instead.
        const bool usable = known != _values.end() && known->second.is_number();
        variable = std::make_unique<RemoteVariable<double>>(
            name, usable ? known->second.get<double>() : defaultValue);
    }
    return *variable;
}

RemoteVariable<std::string>& RemoteConfig::GetString(const std::string& name,
                                                     const std::string& defaultValue) {
    auto& variable = _strings[name];
    if (!variable) {
        const auto known = _values.find(name);
        const bool usable = known != _values.end() && known->second.is_string();
        variable = std::make_unique<RemoteVariable<std::string>>(
            name, usable ? known->second.get<std::string>() : defaultValue);
    }
    return *variable;
}

void RemoteConfig::Apply(const nlohmann::json& values) {
    if (!values.is_object()) {
        throw std::invalid_argument("The remote configuration must be a JSON object of variables");
    }
    // This pass only checks; one bad member stops the call before the second pass has written
    // anything.
    for (const auto& [name, value] : values.items()) {
        const bool isNumber = value.is_number();
        if (!isNumber && !value.is_string()) {
            // A list or an object is named by its kind: printing one would recurse once per level.
            const std::string held =
                value.is_structured() ? std::string("an ") + value.type_name() : value.dump();
            throw std::invalid_argument("The remote variable \"" + name + "\" holds " + held +
                                        ", which is neither a number nor a text");
        }
        // A name no getter has asked for yet takes either kind, and its saved value may change
        // kind from one call to the next.
        if ((_doubles.contains(name) && !isNumber) || (_strings.contains(name) && isNumber)) {
            throw std::invalid_argument("The remote variable \"" + name + "\" cannot take " + value.dump());
        }
    }
    for (const auto& [name, value] : values.items()) {
        // Values are merged: names absent from this object keep what an earlier call saved.
        _values[name] = value;
        if (const auto found = _doubles.find(name); found != _doubles.end()) {
            // An equal value raises no change event, so applying the same number again notifies
            // nobody.
            found->second->SetValue(value.get<double>());
        }
        if (const auto found = _strings.find(name); found != _strings.end()) {
            found->second->SetValue(value.get<std::string>());
        }
    }
}

bool RemoteConfig::LoadFile(const std::filesystem::path& path) {
    std::error_code error;
    // With an error code, exists returns false instead of throwing, so a path that cannot be
    // examined counts as no file.
    if (!std::filesystem::exists(path, error)) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("Cannot read the remote configuration file '" + path.string() + "'");
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The false argument turns a syntax error into a discarded value, checked next, instead of a
    // parser exception.
    const nlohmann::json values = nlohmann::json::parse(text.str(), nullptr, false);
    if (values.is_discarded()) {
        throw std::runtime_error("The remote configuration file '" + path.string() + "' is not valid JSON");
    }
    try {
        Apply(values);
    } catch (const std::invalid_argument& fault) {
        // Apply names the member but does not know the file, so the path is added here.
        throw std::runtime_error("In the remote configuration file '" + path.string() + "': " + fault.what());
    }
    return true;
}
