#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text helpers of the counters and labels.
class StringExtension {
public:
    // The short form of an amount: below 1000 the number itself; from there thousands ("K"), millions ("M")
    // or billions ("B") with at most two, one or no decimals, cut off rather than rounded (1999 gives 1.99K),
    // trailing zeros dropped, with the current locale's decimal separator.
    static std::string FormatNumber(std::int32_t n);

    // The parts of text between occurrences of delimiter, empty parts dropped.
    static std::vector<std::string> SplitString(std::string_view text, std::string_view delimiter);
};
