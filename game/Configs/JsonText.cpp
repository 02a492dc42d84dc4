/*
 * Reads white space and numbers of JSON text straight from a pointer range and hands back the
 * position where reading stopped. SkipSpaceRun takes wide steps while enough bytes remain and
 * finishes byte by byte, so it never loads past `end`. ScanNumber gathers the digits in one pass,
 * computes the common decimals itself and passes the others to FromChars.
 */
#include "game/Configs/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>

namespace Velto::Runeclash::Data {

const char* JsonText::SkipSpaceRun(const char* at, const char* end) {
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi8(' ');
    const __m128i lineFeed = _mm_set1_epi8('\n');
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    const __m128i tab = _mm_set1_epi8('\t');
    while (end - at >= 16) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i white =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(w, space), _mm_cmpeq_epi8(w, lineFeed)),
                         _mm_or_si128(_mm_cmpeq_epi8(w, carriageReturn), _mm_cmpeq_epi8(w, tab)));
        // One bit per byte, set where the byte is not white. The mask drops the upper bits that ~
        // sets; with them an all-white block would never give 0 and the loop would stop early.
        const auto notWhite = ~static_cast<unsigned>(_mm_movemask_epi8(white)) & 0xffffu;
        if (notWhite != 0) {
            return at + std::countr_zero(notWhite);
        }
        at += 16;
    }
#endif
    while (at != end) {
        const char c = *at;
        if (c == ' ') {
            while (end - at >= 8) {
                // Spaces become zero bytes, and Load8 puts the first byte lowest, so the lowest
                // set bit lies in the first other byte: bit 17 / 8 steps over 2 spaces.
                const std::uint64_t notSpace = Load8(at) ^ kEach * ' ';
                if (notSpace != 0) {
                    at += std::countr_zero(notSpace) / 8;
                    break;
                }
                at += 8;
            }
            while (at != end && *at == ' ') {
                ++at;
            }
        } else if (c == '\n' || c == '\r' || c == '\t') {
            ++at;
        } else {
            return at;
        }
    }
    return at;
}

// Reads the first byte before testing against `end`, so `at` must be readable even when the range
// is empty.
const char* JsonText::ScanNumber(const char* at, const char* end, Number& out) {
    const bool negative = *at == '-';
    if (negative) {
        ++at;
    }
    const char* integerStart = at;
    if (at == end || !Digit(*at)) {
        return nullptr;
    }
    // Wraps past 20 digits, but then it is not used.
    std::uint64_t significand = 0;
    // A leading zero is the whole integer part: "012" ends at the 1.
    if (*at == '0') {
        ++at;
    } else {
        while (at != end && Digit(*at)) {
            significand = significand * 10 + static_cast<std::uint64_t>(*at - '0');
            ++at;
        }
    }
    const auto integerDigits = at - integerStart;
    if (at == end || (*at != '.' && *at != 'e' && *at != 'E')) {
        if (integerDigits > 18) {
            return nullptr;  // may not fit: the library decides
        }
        SetInteger(out, negative, significand);
        return at;
    }
    std::ptrdiff_t fractionDigits = 0;
    if (*at == '.') {
        ++at;
        if (at == end || !Digit(*at)) {
            return nullptr;
        }
        const char* fractionStart = at;
        while (at != end && Digit(*at)) {
            significand = significand * 10 + static_cast<std::uint64_t>(*at - '0');
            ++at;
        }
        fractionDigits = at - fractionStart;
    }
    int exponent = 0;
    std::ptrdiff_t exponentDigits = 0;
    if (at != end && (*at == 'e' || *at == 'E')) {
        ++at;
        bool exponentNegative = false;
        if (at != end && (*at == '+' || *at == '-')) {
            exponentNegative = *at == '-';
            ++at;
        }
        if (at == end || !Digit(*at)) {
            return nullptr;
        }
        const char* exponentStart = at;
        while (at != end && Digit(*at)) {
            // Four digits keep the int from overflowing; a longer exponent fails the
            // exponentDigits test below and goes to FromChars.
            if (at - exponentStart < 4) {
                exponent = exponent * 10 + (*at - '0');
            }
            ++at;
        }
        exponentDigits = at - exponentStart;
        if (exponentNegative) {
            exponent = -exponent;
        }
    }
    // "12.5e3" gives significand 125 and exponent 3 - 1 = 2, so 125 * 100 = 12500.
    exponent -= static_cast<int>(fractionDigits);
    double value = 0.0;
    if (integerDigits + fractionDigits <= 18 && exponentDigits <= 4 &&
        significand <= (std::uint64_t{1} << 53) && exponent >= -kMaxPower && exponent <= kMaxPower) {
        const auto exact = static_cast<double>(significand);
        value = exponent < 0 ? exact / kPowersOfTen[-exponent] : exact * kPowersOfTen[exponent];
    } else if (!FromChars(integerStart, at, value)) {
        return nullptr;
    }
    // The sign was left out of both readings and is applied here, so "-0.0" keeps its negative
    // zero.
    out.kind = Number::Kind::Double;
    out.doubleValue = negative ? -value : value;
    return at;
}

bool JsonText::FromChars(const char* start, const char* end, double& value) {
    const auto [stop, error] = std::from_chars(start, end, value);
    return error == std::errc() && stop == end && std::isfinite(value);
}

}  // namespace Velto::Runeclash::Data
