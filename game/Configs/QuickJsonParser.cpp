#include "game/Configs/QuickJsonParser.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace Velto::Runeclash::Data {

namespace {

using json = nlohmann::json;

class Reader {
public:
    explicit Reader(std::string_view text) : _at(text.data()), _end(text.data() + text.size()) {}

    bool Document(json& out) {
        SkipSpace();
        if (!Value(out, 0)) {
            return false;
        }
        SkipSpace();
        return _at == _end;
    }

private:
    void SkipSpace() {
        while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t')) {
            ++_at;
        }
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
        auto& elements = out.get_ref<json::array_t&>();
        SkipSpace();
        if (_at != _end && *_at == ']') {
            ++_at;
            return true;
        }
        while (true) {
            elements.emplace_back();
            if (!Value(elements.back(), depth)) {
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
                return true;
            }
            return false;
        }
    }

    // A member's name at its opening quote: a view of the text itself, or of `escaped` when it holds escapes.
    bool Key(std::string_view& key, std::string& escaped) {
        const char* start = _at + 1;
        for (const char* p = start; p != _end; ++p) {
            const auto c = static_cast<unsigned char>(*p);
            if (c == '"') {
                key = std::string_view(start, static_cast<std::size_t>(p - start));
                _at = p + 1;
                return true;
            }
            if (c == '\\' || c < 0x20 || c >= 0x80) {
                break;
            }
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
        while (_at != _end) {
            const auto c = static_cast<unsigned char>(*_at);
            if (c == '"') {
                out.append(run, _at);
                ++_at;
                return true;
            }
            if (c < 0x20 || c >= 0x80) {
                return false;
            }
            if (c != '\\') {
                ++_at;
                continue;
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
        return false;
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
        if (_at != _end && *_at == '.') {
            decimal = true;
            ++_at;
            if (_at == _end || !Digit(*_at)) {
                return false;
            }
            while (_at != _end && Digit(*_at)) {
                ++_at;
            }
        }
        if (_at != _end && (*_at == 'e' || *_at == 'E')) {
            decimal = true;
            ++_at;
            if (_at != _end && (*_at == '+' || *_at == '-')) {
                ++_at;
            }
            if (_at == _end || !Digit(*_at)) {
                return false;
            }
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
        const auto [end, error] = std::from_chars(start, _at, value);
        if (error != std::errc() || end != _at || !std::isfinite(value)) {
            return false;
        }
        out = value;
        return true;
    }

    const char* _at;
    const char* _end;
};

}  // namespace

std::optional<nlohmann::json> QuickJsonParser::TryParse(std::string_view text) {
    json value;
    Reader reader(text);
    if (!reader.Document(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace Velto::Runeclash::Data
