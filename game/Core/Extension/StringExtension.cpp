#include "game/Core/Extension/StringExtension.h"

#include <array>
#include <locale>

namespace {

struct ShortFormRow {
    std::int64_t below;  // the row holds n below this (the last row: every n from its start)
    std::int64_t divisor;
    int decimals;
    std::int64_t cut;  // half a unit of the last shown decimal, so that rounding cuts off
    char suffix;
};

constexpr std::array<ShortFormRow, 7> kRows{{
    {10'000, 1'000, 2, 5, 'K'},
    {100'000, 1'000, 1, 50, 'K'},
    {1'000'000, 1'000, 0, 500, 'K'},
    {10'000'000, 1'000'000, 2, 5'000, 'M'},
    {100'000'000, 1'000'000, 1, 50'000, 'M'},
    {1'000'000'000, 1'000'000, 0, 500'000, 'M'},
    {INT64_MAX, 1'000'000'000, 2, 5'000'000, 'B'},
}};

// value / divisor with the given decimals, rounded half away from zero in exact decimal arithmetic (as
// the number formats of the counters do), trailing zeros and a bare point dropped.
std::string ScaledText(std::int64_t value, std::int64_t divisor, int decimals) {
    std::int64_t unit = 1;
    for (int i = 0; i < decimals; ++i) {
        unit *= 10;
    }
    const std::int64_t scaled = (value * unit * 2 + divisor) / (divisor * 2);  // value is positive
    std::string text = std::to_string(scaled / unit);
    std::string fraction;
    if (decimals > 0) {
        fraction = std::to_string(scaled % unit);
        fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    }
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (!fraction.empty()) {
        text += std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
        text += fraction;
    }
    return text;
}

}  // namespace

std::string StringExtension::FormatNumber(std::int32_t n) {
    if (n < 1000) {
        return std::to_string(n);
    }
    for (const ShortFormRow& row : kRows) {
        if (n < row.below) {
            return ScaledText(n - row.cut, row.divisor, row.decimals) + row.suffix;
        }
    }
    return std::to_string(n);  // not reached: the last row holds every larger n
}

std::vector<std::string> StringExtension::SplitString(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> parts;
    if (delimiter.empty()) {
        if (!text.empty()) {
            parts.emplace_back(text);
        }
        return parts;
    }
    std::size_t begin = 0;
    while (begin <= text.size()) {
        const std::size_t end = text.find(delimiter, begin);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop > begin) {
            parts.emplace_back(text.substr(begin, stop - begin));
        }
        if (end == std::string_view::npos) {
            break;
        }
        begin = end + delimiter.size();
    }
    return parts;
}
