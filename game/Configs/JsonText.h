#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace Velto::Runeclash::Data {

// The scanning steps the quick JSON readers share: white space, plain runs of string letters and numbers,
// each read the way the library reads them.
class JsonText {
public:
    // A number as the library types it: without sign unsigned, negative signed, with a fraction or an
    // exponent a double.
    struct Number {
        enum class Kind : std::uint8_t { Unsigned, Signed, Double };
        Kind kind = Kind::Unsigned;
        std::uint64_t unsignedValue = 0;
        std::int64_t signedValue = 0;
        double doubleValue = 0.0;
    };

    // The files are indented with runs of spaces: those are passed eight bytes at a time.
    static const char* SkipSpace(const char* at, const char* end) {
        while (at != end) {
            const char c = *at;
            if (c == ' ') {
                while (end - at >= 8) {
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

    // From `p`, the first byte a string cannot take as it stands ('"', '\\', a control or a non-ASCII
    // byte), or `end`; eight bytes a step. The lowest flagged byte of each test is exact, so is their union.
    static const char* PlainRunEnd(const char* p, const char* end) {
        while (end - p >= 8) {
            const std::uint64_t w = Load8(p);
            const std::uint64_t quote = w ^ kEach * '"';
            const std::uint64_t slash = w ^ kEach * '\\';
            const std::uint64_t stop =
                ((quote - kEach) & ~quote) | ((slash - kEach) & ~slash) | ((w - kEach * 0x20) & ~w) | w;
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
    // decimal no double holds).
    static const char* ScanNumber(const char* at, const char* end, Number& out);

private:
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

    static bool ExactDecimal(const char* integerStart, const char* integerEnd, const char* fractionStart,
                             const char* fractionEnd, const char* exponentStart, const char* exponentEnd,
                             bool exponentNegative, double& value);
};

}  // namespace Velto::Runeclash::Data
