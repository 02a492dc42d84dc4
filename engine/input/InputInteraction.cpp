/*
 * Reads the text form of an interaction, such as "Hold(duration=0.5)", into its kind and numbers.
 * Parse cuts out the first item of the list, separates name from parameters, sets the defaults of
 * the kind and then lets the parameters replace them. Unknown names and unreadable numbers throw
 * std::invalid_argument.
 */
#include "engine/input/InputInteraction.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace engine::input {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
        s.remove_suffix(1);
    }
    return s;
}

// The text is copied because strtof needs a terminating null, which a string_view doesn't promise.
// The whole text must be used up, so "0.5s" throws instead of reading as 0.5.
float ParseNumber(std::string_view text) {
    const std::string copy(Trim(text));
    char* end = nullptr;
    const float value = std::strtof(copy.c_str(), &end);
    if (copy.empty() || end != copy.c_str() + copy.size()) {
        throw std::invalid_argument("Unreadable input interaction parameter '" + copy + "'");
    }
    return value;
}

}  // namespace

InputInteraction InputInteraction::Parse(std::string_view text) {
    InputInteraction result;
    // Only the first of a list counts; commas inside the brackets belong to it.
    std::size_t depth = 0;
    // Stays at the full size when no comma is found outside brackets. For "Hold(duration=0.5),Tap"
    // it becomes the place of the comma before "Tap".
    std::size_t end = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')' && depth > 0) {
            --depth;
        } else if (text[i] == ',' && depth == 0) {
            end = i;
            break;
        }
    }
    text = Trim(text.substr(0, end));
    // An empty first item gives kind None, even if others follow it, as in ",Tap".
    if (text.empty()) {
        return result;
    }
    std::string_view name = text;
    std::string_view parameters;
    if (const std::size_t open = text.find('('); open != std::string_view::npos) {
        name = Trim(text.substr(0, open));
        // A missing closing bracket is tolerated: the parameters then run to the end of the text.
        const std::size_t close = text.rfind(')');
        parameters =
            text.substr(open + 1, (close == std::string_view::npos ? text.size() : close) - open - 1);
    }
    if (name == "Press") {
        result.kind = Kind::Press;
    } else if (name == "Hold") {
        result.kind = Kind::Hold;
        // The default must be set before the parameters are read, or it would overwrite a duration
        // given in the text.
        result.duration = kDefaultHoldTime;
    } else if (name == "Tap") {
        result.kind = Kind::Tap;
        result.duration = kDefaultTapTime;
    } else {
        throw std::invalid_argument("Unknown input interaction '" + std::string(name) + "'");
    }
    while (!parameters.empty()) {
        const std::size_t comma = std::min(parameters.find(','), parameters.size());
        const std::string_view pair = parameters.substr(0, comma);
        // The rest is taken before the pair is examined, so the continue below can't loop forever
        // on the same pair.
        parameters = comma < parameters.size() ? parameters.substr(comma + 1) : std::string_view();
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = Trim(pair.substr(0, equals));
        // The number is parsed before the key is compared, so an unknown key is ignored only if
        // its value is readable.
        const float value = ParseNumber(pair.substr(equals + 1));
        if (key == "behavior") {
            // The cast drops any fraction; the value isn't checked against the known behaviors.
            result.behavior = static_cast<int>(value);
        } else if (key == "duration") {
            result.duration = value;
        } else if (key == "pressPoint") {
            result.pressPoint = value;
        }
    }
    return result;
}

}  // namespace engine::input
