#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Velto::Runeclash::Data {

// The scanning steps the quick JSON readers share: white space, plain runs of string letters and numbers,
// each read the way the library reads them.
class JsonText {
public:
    // A number as the library types it: without sign unsigned, negative signed, with a fraction or an
    // exponent a double. A reading sets the kind and the one value of that kind (nothing is cleared first:
    // the files hold thousands of numbers).
    struct Number {
        enum class Kind : std::uint8_t { Unsigned, Signed, Double };
        Kind kind;
        union {
            std::uint64_t unsignedValue;
            std::int64_t signedValue;
            double doubleValue;
        };
    };

    // An integer of at most 18 digits, read by either reader.
    [[gnu::always_inline]] static void SetInteger(Number& out, bool negative, std::uint64_t significand) {
        if (negative) {
            out.kind = Number::Kind::Signed;
            out.signedValue = -static_cast<std::int64_t>(significand);
        } else {
            out.kind = Number::Kind::Unsigned;
            out.unsignedValue = significand;
        }
    }

    // Most calls stand on a letter already, or on the one space after a name's colon, and return at once,
    // in line; longer white space goes to SkipSpaceRun. `end` must point at a NUL byte, as a string's
    // text ends (so that the byte after a space is always there to be read).
    static const char* SkipSpace(const char* at, const char* end) {
        if (static_cast<unsigned char>(*at) > ' ') {
            return at;
        }
        if (*at == ' ' && static_cast<unsigned char>(at[1]) > ' ') {
            return at + 1;
        }
        return SkipSpaceRun(at, end);
    }

    // After a comma or an opening bracket: mostly a line break and its indent, passed in line in one step
    // of sixteen bytes where SSE2 is there. `end` as for SkipSpace.
    static const char* SkipLineBreak(const char* at, const char* end) {
#if defined(__SSE2__)
        if (*at == '\n' && end - at >= 16) {
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const __m128i white =
                _mm_or_si128(_mm_cmpeq_epi8(w, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(w, _mm_set1_epi8('\n')));
            const auto notWhite = ~static_cast<unsigned>(_mm_movemask_epi8(white)) & 0xffffu;
            if (notWhite != 0) {
                const char* stop = at + std::countr_zero(notWhite);
                if (static_cast<unsigned char>(*stop) > ' ') {
                    return stop;
                }
                return SkipSpaceRun(stop, end);
            }
        }
#endif
        return SkipSpace(at, end);
    }

    // The files are indented: a line break and its run of spaces are mostly passed in one step of sixteen
    // bytes where SSE2 is there; runs of spaces are otherwise passed eight bytes at a time.
    static const char* SkipSpaceRun(const char* at, const char* end);

    // From `p`, the first byte a string cannot take as it stands ('"', '\\', a control or a non-ASCII
    // byte), or `end`; sixteen bytes a step where SSE2 is there, else eight (the lowest flagged byte of
    // each test is exact, so is their union).
    static const char* PlainRunEnd(const char* p, const char* end) {
#if defined(__SSE2__)
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i slash = _mm_set1_epi8('\\');
        const __m128i space = _mm_set1_epi8(0x20);
        while (end - p >= 16) {
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            // Signed bytes: a non-ASCII byte is below 0x20 as well as a control.
            const __m128i stop = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(w, quote), _mm_cmpeq_epi8(w, slash)), _mm_cmplt_epi8(w, space));
            const auto mask = static_cast<unsigned>(_mm_movemask_epi8(stop));
            if (mask != 0) {
                return p + std::countr_zero(mask);
            }
            p += 16;
        }
#endif
        while (end - p >= 8) {
            const std::uint64_t w = Load8(p);
            const std::uint64_t quote8 = w ^ kEach * '"';
            const std::uint64_t slash8 = w ^ kEach * '\\';
            const std::uint64_t stop =
                ((quote8 - kEach) & ~quote8) | ((slash8 - kEach) & ~slash8) | ((w - kEach * 0x20) & ~w) | w;
            if ((stop & kHigh) != 0) {
                return p + std::countr_zero(stop & kHigh) / 8;
            }
            p += 8;
        }
        while (p != end) {
            const auto c = static_cast<unsigned char>(*p);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) {
                return p;
            }
            ++p;
        }
        return end;
    }

    // The escaped letter after a backslash for the one-letter escapes; 0 for \u and faults.
    static char Unescape(char c) {
        switch (c) {
            case '"':
                return '"';
            case '\\':
                return '\\';
            case '/':
                return '/';
            case 'b':
                return '\b';
            case 'f':
                return '\f';
            case 'n':
                return '\n';
            case 'r':
                return '\r';
            case 't':
                return '\t';
            default:
                return 0;
        }
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)? at `at`; the end of the number, or nullptr when it is
    // no number or one the quick readers leave to the library (an integer of more than 18 digits, a
    // decimal no double holds). In one pass: the digits are gathered into one significand as they are
    // passed. A decimal whose significand is at most 2^53 (of at most 18 digits) and whose power of ten is
    // at most 22 is one product or quotient of two exact doubles, which IEEE rounds correctly, to the very
    // double from_chars gives; any other decimal is left to from_chars.
    static const char* ScanNumber(const char* at, const char* end, Number& out);

    // The numbers the files are mostly made of, in line: an integer of up to 18 digits, or a decimal
    // without exponent whose significand is at most 2^53 and that has at most 22 decimals, read as
    // ScanNumber reads them; nullptr for anything else (ScanNumber tells the rest). The text at `at`
    // must end in a NUL byte, which stops every run of digits.
    static const char* ScanShortNumber(const char* at, Number& out) {
        const bool negative = *at == '-';
        if (negative) {
            ++at;
        }
        const char* integerStart = at;
        std::uint64_t significand = 0;
        if (*at == '0') {
            ++at;
        } else {
            while (Digit(*at)) {
                significand = significand * 10 + static_cast<std::uint64_t>(*at - '0');
                ++at;
            }
        }
        const auto integerDigits = at - integerStart;
        if (integerDigits == 0 || integerDigits > 18) {
            return nullptr;
        }
        if (*at != '.') {
            if (*at == 'e' || *at == 'E') {
                return nullptr;
            }
            SetInteger(out, negative, significand);
            return at;
        }
        const char* fractionStart = ++at;
        while (Digit(*at)) {
            significand = significand * 10 + static_cast<std::uint64_t>(*at - '0');
            ++at;
        }
        const auto fractionDigits = at - fractionStart;
        if (fractionDigits == 0 || fractionDigits > kMaxPower || integerDigits + fractionDigits > 18 ||
            significand > (std::uint64_t{1} << 53) || *at == 'e' || *at == 'E') {
            return nullptr;
        }
        const double value = static_cast<double>(significand) / kPowersOfTen[fractionDigits];
        out.kind = Number::Kind::Double;
        out.doubleValue = negative ? -value : value;
        return at;
    }

private:
    static constexpr int kMaxPower = 22;
    static constexpr double kPowersOfTen[kMaxPower + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

    static bool Digit(char c) {
        return c >= '0' && c <= '9';
    }
    // The library's reading of a decimal: false when it is none or no finite double holds it.
    static bool FromChars(const char* start, const char* end, double& value);

    static constexpr std::uint64_t kEach = 0x0101010101010101ull;
    static constexpr std::uint64_t kHigh = 0x8080808080808080ull;

    static std::uint64_t Load8(const char* at) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        if constexpr (std::endian::native == std::endian::big) {
            word = __builtin_bswap64(word);
        }
        return word;
    }
};

}  // namespace Velto::Runeclash::Data
