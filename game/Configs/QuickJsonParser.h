#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Velto::Runeclash::Data {

// Parses the plain JSON the balance files hold into the same value nlohmann::json::parse gives, a few times
// faster (the library's reader goes letter by letter through a general input layer): the balance document's
// plain reader reads it, and its values are copied into the library's tree. It takes only what it is sure to
// read the same way: ASCII text, the simple escapes, integers of up to 18 digits and finite
// decimals, nesting up to kMaxDepth. For anything else (a \u escape, other UTF-8, a longer number, every
// fault) it gives nothing, and the caller parses with the library, which also names the faulty byte.
// Same value means the same types too: a number without sign is unsigned, a negative one signed, one with a
// fraction or exponent a double; for a key given twice the last value holds.
class QuickJsonParser {
public:
    static constexpr int kMaxDepth = 200;

    static std::optional<nlohmann::json> TryParse(std::string_view text);

    // Empties a value from its leaves up (it is left null). The library's own teardown first moves every
    // value of a tree onto a stack of its own, which costs about a third of what reading the file did.
    // Nesting deeper than kMaxDepth is left to the library.
    static void Release(nlohmann::json& value);
};

}  // namespace Velto::Runeclash::Data
