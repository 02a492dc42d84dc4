#include "game/Configs/JsonText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Velto::Runeclash::Data {

namespace {

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

const char* JsonText::ScanNumber(const char* at, const char* end, Number& out) {
    const char* start = at;
    const bool negative = *at == '-';
    if (negative) {
        ++at;
    }
    if (at == end || !Digit(*at)) {
        return nullptr;
    }
    if (*at == '0') {
        ++at;
    } else {
        while (at != end && Digit(*at)) {
            ++at;
        }
    }
    const char* integerEnd = at;
    bool decimal = false;
    const char* fractionStart = at;
    const char* fractionEnd = at;
    if (at != end && *at == '.') {
        decimal = true;
        ++at;
        if (at == end || !Digit(*at)) {
            return nullptr;
        }
        fractionStart = at;
        while (at != end && Digit(*at)) {
            ++at;
        }
        fractionEnd = at;
    }
    const char* exponentStart = at;
    bool exponentNegative = false;
    if (at != end && (*at == 'e' || *at == 'E')) {
        decimal = true;
        ++at;
        if (at != end && (*at == '+' || *at == '-')) {
            exponentNegative = *at == '-';
            ++at;
        }
        if (at == end || !Digit(*at)) {
            return nullptr;
        }
        exponentStart = at;
        while (at != end && Digit(*at)) {
            ++at;
        }
    }
    const char* integerStart = negative ? start + 1 : start;
    if (!decimal) {
        if (integerEnd - integerStart > 18) {
            return nullptr;  // may not fit: the library decides
        }
        std::uint64_t value = 0;
        for (const char* p = integerStart; p != integerEnd; ++p) {
            value = value * 10 + static_cast<std::uint64_t>(*p - '0');
        }
        if (negative) {
            out.kind = Number::Kind::Signed;
            out.signedValue = -static_cast<std::int64_t>(value);
        } else {
            out.kind = Number::Kind::Unsigned;
            out.unsignedValue = value;
        }
        return at;
    }
    double value = 0.0;
    if (!ExactDecimal(integerStart, integerEnd, fractionStart, fractionEnd, exponentStart, at,
                      exponentNegative, value)) {
        const auto [stop, error] = std::from_chars(integerStart, at, value);
        if (error != std::errc() || stop != at || !std::isfinite(value)) {
            return nullptr;
        }
    }
    out.kind = Number::Kind::Double;
    out.doubleValue = negative ? -value : value;
    return at;
}

// The value of digits [.digits][e[-]digits] (no sign) when a single product or quotient of two doubles
// gives it exactly rounded: a significand of at most 2^53 and a power of ten of at most 22 are both
// exact, and one IEEE operation on exact operands rounds correctly, to the very double from_chars gives.
bool JsonText::ExactDecimal(const char* integerStart, const char* integerEnd, const char* fractionStart,
                            const char* fractionEnd, const char* exponentStart, const char* exponentEnd,
                            bool exponentNegative, double& value) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int kMaxPower = 22;
    if ((integerEnd - integerStart) + (fractionEnd - fractionStart) > 18 || exponentEnd - exponentStart > 4) {
        return false;
    }
    std::uint64_t significand = 0;
    for (const char* p = integerStart; p != integerEnd; ++p) {
        significand = significand * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    for (const char* p = fractionStart; p != fractionEnd; ++p) {
        significand = significand * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    if (significand > (std::uint64_t{1} << 53)) {
        return false;
    }
    int exponent = 0;
    for (const char* p = exponentStart; p != exponentEnd; ++p) {
        exponent = exponent * 10 + (*p - '0');
    }
    exponent = (exponentNegative ? -exponent : exponent) - static_cast<int>(fractionEnd - fractionStart);
    if (exponent < -kMaxPower || exponent > kMaxPower) {
        return false;
    }
    const auto exact = static_cast<double>(significand);
    value = exponent < 0 ? exact / kPowers[-exponent] : exact * kPowers[exponent];
    return true;
}

}  // namespace Velto::Runeclash::Data
