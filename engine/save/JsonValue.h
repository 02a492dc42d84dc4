#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/save/SaveReadError.h"

namespace engine::save {

template <typename T>
T ReadAs(const nlohmann::json& value);

namespace detail {
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
}  // namespace detail

// Strict reads of JSON values. Unlike a plain get<T>(), a number never reads as a bool or a bool as a
// number, an integer must fit its type and a fractional number never reads as an integer, so a value
// written as one type cannot be mistaken for another (and no out-of-range conversion is ever made).
template <typename T>
T ReadAs(const nlohmann::json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) {
            throw SaveReadError(std::string("expected a boolean, found ") + value.type_name());
        }
        return value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (!std::in_range<T>(number)) {
                throw SaveReadError("integer " + std::to_string(number) + " is out of range");
            }
            return static_cast<T>(number);
        }
        if (value.is_number_integer()) {
            const auto number = value.get<std::int64_t>();
            if (!std::in_range<T>(number)) {
                throw SaveReadError("integer " + std::to_string(number) + " is out of range");
            }
            return static_cast<T>(number);
        }
        if (value.is_number_float()) {
            // Another writer may spell a whole number as 5.0; anything else is not an integer.
            const double number = value.get<double>();
            const double low = static_cast<double>(std::numeric_limits<T>::min());
            const double highExclusive = std::ldexp(1.0, std::numeric_limits<T>::digits);
            if (!std::isfinite(number) || std::trunc(number) != number || number < low ||
                number >= highExclusive) {
                throw SaveReadError("number " + value.dump() + " is not an integer of the expected range");
            }
            return static_cast<T>(number);
        }
        throw SaveReadError(std::string("expected an integer, found ") + value.type_name());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) {
            throw SaveReadError(std::string("expected a number, found ") + value.type_name());
        }
        const double number = value.get<double>();
        if (std::isfinite(number) && std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
            throw SaveReadError("number " + value.dump() + " is out of range");
        }
        return static_cast<T>(number);
    } else if constexpr (detail::IsVector<T>::value) {
        // Element by element, so the elements are read as strictly as single values.
        if (!value.is_array()) {
            throw SaveReadError(std::string("expected an array, found ") + value.type_name());
        }
        T items;
        items.reserve(value.size());
        for (const auto& item : value) {
            items.push_back(ReadAs<typename T::value_type>(item));
        }
        return items;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) {
            throw SaveReadError(std::string("expected a string, found ") + value.type_name());
        }
        return value.get<std::string>();
    } else {
        return value.get<T>();
    }
}

// The member `name` of an object, read strictly; a missing member or a non-object is an error.
template <typename T>
T ReadMember(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) {
        throw SaveReadError(std::string("expected an object holding \"") + name + "\", found " +
                            object.type_name());
    }
    const auto found = object.find(name);
    if (found == object.end()) {
        throw SaveReadError(std::string("missing member \"") + name + "\"");
    }
    return ReadAs<T>(*found);
}

// The member `name` of an object read strictly, or fallback when the object has no such member (a
// record written before the member existed). A non-object is still an error.
template <typename T>
T ReadMemberOr(const nlohmann::json& object, const char* name, T fallback) {
    if (!object.is_object()) {
        throw SaveReadError(std::string("expected an object holding \"") + name + "\", found " +
                            object.type_name());
    }
    const auto found = object.find(name);
    return found == object.end() ? fallback : ReadAs<T>(*found);
}

// A float as JSON, spelled with the fewest digits that read back as the same float (0.1f is written
// 0.1, not 0.10000000149011612), so the save file stays readable.
inline nlohmann::json FloatToJson(float number) {
    if (!std::isfinite(number)) {
        return nlohmann::json(nullptr);  // JSON has no infinity; reading it back as a number fails
    }
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text), number);
    double shortest = 0.0;
    std::from_chars(text, result.ptr, shortest);
    return nlohmann::json(shortest);
}

}  // namespace engine::save
