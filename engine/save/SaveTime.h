#pragma once

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/save/SaveReadError.h"

namespace engine::save {

// How the save file spells a moment: ISO 8601 in UTC with milliseconds, "2025-03-01T12:30:05.123Z".
// An absolute moment, so a change of the device's time zone does not move a saved end time.
class SaveTime {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static std::string ToText(TimePoint time);
    // Accepts the form above, with or without the fraction (any number of digits); throws
    // SaveReadError for anything else.
    static TimePoint FromText(const std::string& text);
};

}  // namespace engine::save

// Lets the store save and load moments like any other value.
template <>
struct nlohmann::adl_serializer<std::chrono::system_clock::time_point> {
    static void to_json(nlohmann::json& json, const std::chrono::system_clock::time_point& time) {
        json = engine::save::SaveTime::ToText(time);
    }
    static void from_json(const nlohmann::json& json, std::chrono::system_clock::time_point& time) {
        if (!json.is_string()) {
            throw engine::save::SaveReadError(std::string("expected a date text, found ") + json.type_name());
        }
        time = engine::save::SaveTime::FromText(json.get<std::string>());
    }
};
