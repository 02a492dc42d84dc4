#include "game/Configs/QuickJsonParser.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "game/Configs/JsonText.h"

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
    void SkipSpace() { _at = JsonText::SkipSpace(_at, _end); }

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
        const char* p = JsonText::PlainRunEnd(start, _end);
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
            _at = JsonText::PlainRunEnd(_at, _end);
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
            const char letter = JsonText::Unescape(*_at);
            if (letter == 0) {
                return false;  // \u and faults: the library's
            }
            out += letter;
            run = ++_at;
        }
    }

    bool Number(json& out) {
        JsonText::Number number;
        const char* end = JsonText::ScanNumber(_at, _end, number);
        if (end == nullptr) {
            return false;
        }
        _at = end;
        switch (number.kind) {
            case JsonText::Number::Kind::Unsigned:
                out = number.unsignedValue;
                break;
            case JsonText::Number::Kind::Signed:
                out = number.signedValue;
                break;
            case JsonText::Number::Kind::Double:
                out = number.doubleValue;
                break;
        }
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
