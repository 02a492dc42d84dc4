/*
 * Reads a text in one forward pass by recursive descent, building the document as it goes. One
 * cursor is shared by all the reading steps: each starts at its token's first character and leaves
 * the cursor just past its last. The first step that returns false ends the whole reading, as
 * every enclosing step passes the false up without backing up or trying another reading. What had
 * been built by then is dropped, so a result is always a complete document.
 */
#include "game/Configs/BalanceJsonParser.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

namespace Velto::Runeclash::Data {

namespace {

using nlohmann::json;

// Deeper documents go to the full parser, which keeps no recursion.
constexpr int kMaxDepth = 64;

// Holds two pointers into the caller's text and owns none of it, so the text must outlive the
// scanner. After a false the cursor stays where reading stopped, so a scanner serves for one
// document.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _at(text.data()), _end(text.data() + text.size()) {}

    // False when the text leaves the plain subset or is not JSON.
    bool Document(json& out) {
        SkipSpace();
        if (!Value(out, 0)) {
            return false;
        }
        SkipSpace();
        // Anything but whitespace after the root value refuses the text, as in "{} x".
        return _at == _end;
    }

private:
    void SkipSpace() {
        while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t')) {
            ++_at;
        }
    }

    bool Value(json& out, int depth) {
        if (_at == _end) {
            return false;
        }
        switch (*_at) {
            case '{':
                // The root list or record has depth 1, so 64 nested levels are read and the 65th
                // is refused.
                return Object(out, depth + 1);
            case '[':
                return Array(out, depth + 1);
            case '"': {
                std::string_view text;
                if (!String(text)) {
                    return false;
                }
                // Copied, because the view points into the source text and the document may
                // outlive it.
                out = std::string(text);
                return true;
            }
            case 't':
                return Literal("true", json(true), out);
            case 'f':
                return Literal("false", json(false), out);
            case 'n':
                return Literal("null", json(nullptr), out);
            default:
                return Number(out);
        }
    }

    bool Literal(std::string_view word, json value, json& out) {
        // The length is checked first, so that the comparison never reads past the end of a text
        // cut short, such as "tru".
        if (static_cast<std::size_t>(_end - _at) < word.size() ||
            std::string_view(_at, word.size()) != word) {
            return false;
        }
        _at += word.size();
        out = std::move(value);
        return true;
    }

    // Texts without escapes and of printable ASCII only; the rest is left to the full parser.
    bool String(std::string_view& text) {
        // Steps over the opening quote, which the caller has already seen. The view handed back
        // excludes both quotes.
        const char* start = ++_at;
        while (_at != _end) {
            const auto c = static_cast<unsigned char>(*_at);
            if (c == '"') {
                text = std::string_view(start, static_cast<std::size_t>(_at - start));
                ++_at;
                return true;
            }
            if (c < 0x20 || c >= 0x80 || c == '\\') {
                return false;
            }
            ++_at;
        }
        return false;
    }

    bool Digits() {
        const char* start = _at;
        while (_at != _end && *_at >= '0' && *_at <= '9') {
            ++_at;
        }
        return _at != start;
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    bool Number(json& out) {
        const char* start = _at;
        const bool negative = *_at == '-';
        if (negative) {
            ++_at;
        }
        if (_at == _end || *_at < '0' || *_at > '9') {
            return false;
        }
        // A leading zero stands alone: "01" is read as 0, and the "1" left over is then refused by
        // whoever expects a comma, a closing bracket or the end.
        if (*_at == '0') {
            ++_at;
        } else {
            // The result can be ignored, since the check above has already found one digit.
            Digits();
        }
        bool whole = true;
        if (_at != _end && *_at == '.') {
            ++_at;
            whole = false;
            if (!Digits()) {
                return false;
            }
        }
        if (_at != _end && (*_at == 'e' || *_at == 'E')) {
            ++_at;
            whole = false;
            if (_at != _end && (*_at == '+' || *_at == '-')) {
                ++_at;
            }
            if (!Digits()) {
                return false;
            }
        }
        if (whole) {
            if (negative) {
                std::int64_t value = 0;
                const auto [end, error] = std::from_chars(start, _at, value);
                // An overflow is no failure here: it falls through to the floating-point reading
                // below, as 18446744073709551616 does in the unsigned branch.
                if (error == std::errc() && end == _at) {
                    out = value;
                    return true;
                }
            } else {
                std::uint64_t value = 0;
                const auto [end, error] = std::from_chars(start, _at, value);
                if (error == std::errc() && end == _at) {
                    out = value;
                    return true;
                }
            }
        }
        // Fractions, exponents and whole numbers too large for 64 bits; values out of the double's
        // range (infinite or subnormal) go to the full parser.
        double value = 0.0;
        const auto [end, error] = std::from_chars(start, _at, value);
        if (error != std::errc() || end != _at) {
            return false;
        }
        out = value;
        return true;
    }

    bool Array(json& out, int depth) {
        if (depth > kMaxDepth) {
            return false;
        }
        ++_at;
        out = json::array();
        // Taken after the assignment above, because get_ref throws when the value does not already
        // hold a list.
        auto& elements = out.get_ref<json::array_t&>();
        SkipSpace();
        if (_at != _end && *_at == ']') {
            ++_at;
            return true;
        }
        while (true) {
            SkipSpace();
            // The element is added as null and filled in place, which saves a move. A failure
            // leaves it half built, but then the whole document is dropped.
            elements.emplace_back();
            if (!Value(elements.back(), depth)) {
                return false;
            }
            SkipSpace();
            if (_at == _end) {
                return false;
            }
            if (*_at == ']') {
                ++_at;
                return true;
            }
            if (*_at != ',') {
                return false;
            }
            // A comma must be followed by another element: in "[1,]" the next turn meets the
            // bracket, which no value starts with, and fails.
            ++_at;
        }
    }

    bool Object(json& out, int depth) {
        if (depth > kMaxDepth) {
            return false;
        }
        ++_at;
        out = json::object();
        auto& members = out.get_ref<json::object_t&>();
        SkipSpace();
        if (_at != _end && *_at == '}') {
            ++_at;
            return true;
        }
        while (true) {
            SkipSpace();
            // Stays valid while the member's value is read, since it points into the source text
            // and not into a buffer that the nested call could reuse.
            std::string_view key;
            // After a comma this also refuses a closing brace, so {"a":1,} fails here.
            if (_at == _end || *_at != '"' || !String(key)) {
                return false;
            }
            SkipSpace();
            if (_at == _end || *_at != ':') {
                return false;
            }
            ++_at;
            SkipSpace();
            json value;
            if (!Value(value, depth)) {
                return false;
            }
            // A repeated key keeps its last value, as in the full parser.
            members.insert_or_assign(std::string(key), std::move(value));
            SkipSpace();
            if (_at == _end) {
                return false;
            }
            if (*_at == '}') {
                ++_at;
                return true;
            }
            if (*_at != ',') {
                return false;
            }
            ++_at;
        }
    }

    // The next character to read; it only moves forward, and is compared with the end before it is
    // read.
    const char* _at;
    const char* _end;
};

}  // namespace

std::optional<nlohmann::json> BalanceJsonParser::TryParse(std::string_view text) {
    json document;
    if (!Scanner(text).Document(document)) {
        return std::nullopt;
    }
    return document;
}

}  // namespace Velto::Runeclash::Data
