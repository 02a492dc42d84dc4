/*
 * Loads authored JSON and checks single values taken from it. Read tries the quick parser first
 * and falls back to the library's own parser when that gives nothing. Field, Number and Text test
 * before they return and hand a failed test to Fail, which always throws, so the code after a test
 * can rely on the type.
 */
#include "game/Templates/AuthoredJsonFile.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/Configs/QuickJsonParser.h"

nlohmann::json AuthoredJsonFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::invalid_argument(path.string() + ": cannot be read");
    }
    // The whole text first: the library reads a stream a letter at a time through a general input layer.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // No result here is not yet an error: the library parses the same text again, and its
    // exception supplies the reason for the message.
    if (std::optional<nlohmann::json> quick = Velto::Runeclash::Data::QuickJsonParser::TryParse(text)) {
        return std::move(*quick);
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw std::invalid_argument(path.string() + ": not JSON (" + e.what() + ")");
    }
}

void AuthoredJsonFile::Fail(const std::string& file, const std::string& field, const nlohmann::json& value,
                            const std::string& why) {
    throw std::invalid_argument(file + ": field \"" + field + "\" = " + value.dump() + " " + why);
}

// The result refers into `json`, so that value must outlive it. A missing member is reported with
// a JSON null, as `= null is missing`.
const nlohmann::json& AuthoredJsonFile::Field(const nlohmann::json& json, const std::string& key,
                                              const std::string& file, const std::string& field) {
    const auto it = json.find(key);
    if (it == json.end()) {
        Fail(file, field, nullptr, "is missing");
    }
    return *it;
}

float AuthoredJsonFile::Number(const nlohmann::json& json, const std::string& file, const std::string& field,
                               float low) {
    if (!json.is_number()) {
        Fail(file, field, json, "is not a number");
    }
    const float value = json.get<float>();
    // Negated on purpose: comparisons with NaN are false, so `value < low` would let NaN pass.
    if (!(value >= low)) {
        Fail(file, field, json, "is below " + std::to_string(low));
    }
    return value;
}

std::string AuthoredJsonFile::Text(const nlohmann::json& json, const std::string& file,
                                   const std::string& field) {
    if (!json.is_string()) {
        Fail(file, field, json, "is not a text");
    }
    return json.get<std::string>();
}
