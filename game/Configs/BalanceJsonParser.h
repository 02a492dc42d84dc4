#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Velto::Runeclash::Data {

// A quick reader of the plain JSON the balance files hold: ASCII texts without escapes, numbers, literals,
// lists and records, nested a few levels. It builds the same document nlohmann's parser does (numbers by
// the same rules: whole numbers as signed when negative, unsigned otherwise, floating point when they
// overflow or have a fraction or an exponent; a repeated key keeps its last value). Anything else, valid
// or not, gives none, and the caller hands the text to nlohmann's parser, which decides and reports.
class BalanceJsonParser {
public:
    static std::optional<nlohmann::json> TryParse(std::string_view text);
};

}  // namespace Velto::Runeclash::Data
