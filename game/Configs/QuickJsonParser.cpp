#include "game/Configs/QuickJsonParser.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace Velto::Runeclash::Data {

namespace {

using json = nlohmann::json;

class Reader {
public:
    explicit Reader(std::string_view text)
        : _at(text.data()), _end(text.data() + text.size()), _scratch(QuickJsonParser::kMaxDepth + 2) {}

    bool Document(json& out) {
        SkipSpace();
        if (!Value(out, 0)) {
            return false;
        }
        SkipSpace();
        return _at == _end;
    }

private:
    // The files are indented with runs of spaces: those are passed eight bytes at a time.
    void SkipSpace() {
        while (_at != _end) {
            const char c = *_at;
            if (c == ' ') {
                while (_end - _at >= 8) {
                    const std::uint64_t notSpace = Load8(_at) ^ kEach * ' ';
                    if (notSpace != 0) {
                        _at += std::countr_zero(notSpace) / 8;
                        break;
                    }
                    _at += 8;
                }
                while (_at != _end && *_at == ' ') {
                    ++_at;
                }
            } else if (c == '\n' || c == '\r' || c == '\t') {
                ++_at;
            } else {
                return;
            }
        }
    }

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

    bool Word(std::string_view word) {
        if (static_cast<std::size_t>(_end - _at) < word.size() ||
            std::string_view(_at, word.size()) != word) {
            return false;
        }
        _at += word.size();
        return true;
    }

    bool Value(json& out, int depth) {
        if (_at == _end) {
            return false;
        }
        switch (*_at) {
            case '{':
                return Object(out, depth + 1);
            case '[':
                return Array(out, depth + 1);
            case '"': {
                std::string text;
                if (!String(text)) {
                    return false;
                }
                out = std::move(text);
                return true;
            }
            case 't':
                out = true;
                return Word("true");
            case 'f':
                out = false;
                return Word("false");
            case 'n':
                out = nullptr;
                return Word("null");
            default:
                return Number(out);
        }
    }

    bool Object(json& out, int depth) {
        if (depth > QuickJsonParser::kMaxDepth) {
            return false;
        }
        ++_at;  // '{'
        out = json::object();
        auto& members = out.get_ref<json::object_t&>();
        SkipSpace();
        if (_at != _end && *_at == '}') {
            ++_at;
            return true;
        }
        std::string escaped;
        while (true) {
            std::string_view key;
            if (_at == _end || *_at != '"' || !Key(key, escaped)) {
                return false;
            }
            SkipSpace();
            if (_at == _end || *_at != ':') {
                return false;
            }
            ++_at;
            SkipSpace();
            // One search, and the key's text copied once, straight into its member.
            auto at = members.lower_bound(key);
            if (at == members.end() || at->first != key) {
                at = members.emplace_hint(at, std::piecewise_construct, std::forward_as_tuple(key),
                                          std::forward_as_tuple());
            } else {
                at->second = json();  // a key given twice: the last value holds, as the library does
            }
            json& member = at->second;
            if (!Value(member, depth)) {
                return false;
            }
            SkipSpace();
            if (_at == _end) {
                return false;
            }
            if (*_at == ',') {
                ++_at;
                SkipSpace();
                continue;
            }
            if (*_at == '}') {
                ++_at;
                return true;
            }
            return false;
        }
    }

    bool Array(json& out, int depth) {
        if (depth > QuickJsonParser::kMaxDepth) {
            return false;
        }
        ++_at;  // '['
        out = json::array();
        SkipSpace();
        if (_at != _end && *_at == ']') {
            ++_at;
            return true;
        }
        // The elements gather in this depth's scratch list, then move into a list of their exact size:
        // no growing list reallocated and moved over as it fills.
        std::vector<json>& items = _scratch[static_cast<std::size_t>(depth)];
        items.clear();
        while (true) {
            items.emplace_back();
            if (!Value(items.back(), depth)) {
                return false;
            }
            SkipSpace();
            if (_at == _end) {
                return false;
            }
            if (*_at == ',') {
                ++_at;
                SkipSpace();
                continue;
            }
            if (*_at == ']') {
                ++_at;
                auto& elements = out.get_ref<json::array_t&>();
                elements.reserve(items.size());
                std::move(items.begin(), items.end(), std::back_inserter(elements));
                items.clear();
                return true;
            }
            return false;
        }
    }

    // A member's name at its opening quote: a view of the text itself, or of `escaped` when it holds escapes.
    bool Key(std::string_view& key, std::string& escaped) {
        const char* start = _at + 1;
        const char* p = PlainRunEnd(start, _end);
        if (p != _end && *p == '"') {
            key = std::string_view(start, static_cast<std::size_t>(p - start));
            _at = p + 1;
            return true;
        }
        if (!String(escaped)) {
            return false;
        }
        key = escaped;
        return true;
    }

    // At the opening quote; plain ASCII and the one-letter escapes only.
    bool String(std::string& out) {
        ++_at;
        out.clear();
        const char* run = _at;
        while (true) {
            _at = PlainRunEnd(_at, _end);
            if (_at == _end) {
                return false;
            }
            const auto c = static_cast<unsigned char>(*_at);
            if (c == '"') {
                out.append(run, _at);
                ++_at;
                return true;
            }
            if (c != '\\') {
                return false;  // a control or non-ASCII byte
            }
            out.append(run, _at);
            if (++_at == _end) {
                return false;
            }
            switch (*_at) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                default:
                    return false;  // \u and faults: the library's
            }
            run = ++_at;
        }
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    bool Number(json& out) {
        const char* start = _at;
        const bool negative = *_at == '-';
        if (negative) {
            ++_at;
        }
        if (_at == _end || !Digit(*_at)) {
            return false;
        }
        if (*_at == '0') {
            ++_at;
        } else {
            while (_at != _end && Digit(*_at)) {
                ++_at;
            }
        }
        const char* integerEnd = _at;
        bool decimal = false;
        const char* fractionStart = _at;
        const char* fractionEnd = _at;
        if (_at != _end && *_at == '.') {
            decimal = true;
            ++_at;
            if (_at == _end || !Digit(*_at)) {
                return false;
            }
            fractionStart = _at;
            while (_at != _end && Digit(*_at)) {
                ++_at;
            }
            fractionEnd = _at;
        }
        const char* exponentStart = _at;
        bool exponentNegative = false;
        if (_at != _end && (*_at == 'e' || *_at == 'E')) {
            decimal = true;
            ++_at;
            if (_at != _end && (*_at == '+' || *_at == '-')) {
                exponentNegative = *_at == '-';
                ++_at;
            }
            if (_at == _end || !Digit(*_at)) {
                return false;
            }
            exponentStart = _at;
            while (_at != _end && Digit(*_at)) {
                ++_at;
            }
        }
        if (!decimal) {
            const char* digits = negative ? start + 1 : start;
            if (integerEnd - digits > 18) {
                return false;  // may not fit: the library decides
            }
            std::uint64_t value = 0;
            for (const char* p = digits; p != integerEnd; ++p) {
                value = value * 10 + static_cast<std::uint64_t>(*p - '0');
            }
            if (negative) {
                out = -static_cast<std::int64_t>(value);
            } else {
                out = value;
            }
            return true;
        }
        double value = 0.0;
        const char* integerStart = negative ? start + 1 : start;
        if (!ExactDecimal(integerStart, integerEnd, fractionStart, fractionEnd, exponentStart, _at,
                          exponentNegative, value)) {
            const auto [end, error] = std::from_chars(integerStart, _at, value);
            if (error != std::errc() || end != _at || !std::isfinite(value)) {
                return false;
            }
        }
        out = negative ? -value : value;
        return true;
    }

    // The value of digits [.digits][e[-]digits] (no sign) when a single product or quotient of two doubles
    // gives it exactly rounded: a significand of at most 2^53 and a power of ten of at most 22 are both
    // exact, and one IEEE operation on exact operands rounds correctly, to the very double from_chars gives.
    static bool ExactDecimal(const char* integerStart, const char* integerEnd, const char* fractionStart,
                             const char* fractionEnd, const char* exponentStart, const char* exponentEnd,
                             bool exponentNegative, double& value) {
        static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        constexpr int kMaxPower = 22;
        if ((integerEnd - integerStart) + (fractionEnd - fractionStart) > 18 ||
            exponentEnd - exponentStart > 4) {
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

    const char* _at;
    const char* _end;
    // One list per depth (sized once: a nested list must not move its parent's).
    std::vector<std::vector<json>> _scratch;
};

void ClearFromLeaves(json& value, int depth) {
    if (depth > QuickJsonParser::kMaxDepth) {
        return;
    }
    if (value.is_array()) {
        auto& elements = value.get_ref<json::array_t&>();
        for (json& element : elements) {
            ClearFromLeaves(element, depth + 1);
        }
        elements.clear();
    } else if (value.is_object()) {
        auto& members = value.get_ref<json::object_t&>();
        for (auto& member : members) {
            ClearFromLeaves(member.second, depth + 1);
        }
        members.clear();
    }
}

}  // namespace

void QuickJsonParser::Release(nlohmann::json& value) {
    ClearFromLeaves(value, 0);
    value = nullptr;
}

std::optional<nlohmann::json> QuickJsonParser::TryParse(std::string_view text) {
    json value;
    Reader reader(text);
    if (!reader.Document(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace Velto::Runeclash::Data
