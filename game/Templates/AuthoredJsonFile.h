#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

// A screen's authored file: read whole, or refused with std::invalid_argument naming the path (cannot be
// read, not JSON). The field readers refuse a value the same way, naming the file and the field's path.
class AuthoredJsonFile {
public:
    static nlohmann::json Read(const std::filesystem::path& path);

    // Throws `<file>: field "<field>" = <value> <why>`.
    [[noreturn]] static void Fail(const std::string& file, const std::string& field,
                                  const nlohmann::json& value, const std::string& why);
    // The member `key` of an object; missing is refused.
    static const nlohmann::json& Field(const nlohmann::json& json, const std::string& key,
                                       const std::string& file, const std::string& field);
    // A number at least `low` (NaN is refused too).
    static float Number(const nlohmann::json& json, const std::string& file, const std::string& field,
                        float low);
    static std::string Text(const nlohmann::json& json, const std::string& file, const std::string& field);
};
