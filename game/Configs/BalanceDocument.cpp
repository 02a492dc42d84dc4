/*
 * Reads JSON text into a tree of small values whose lists, records and unescaped texts live in
 * blocks owned by the document. Parse first tries the Reader, a single pass that accepts a narrow
 * form of JSON and gives up with false on anything else. It then falls back to the library, whose
 * tree FromJson copies into the same kind of blocks, or turns the failure into a BalanceLoadError.
 * TryParsePlain stops after the first step and returns null. Values point into the document's text
 * and blocks, so they must not outlive it.
 */
#include "game/Configs/BalanceDocument.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "game/Configs/BalanceLoadError.h"
#include "game/Configs/JsonText.h"

namespace Velto::Runeclash::Data {

namespace {

// The least size of a block; a larger request gets a block of exactly its own size.
constexpr std::size_t kBlockBytes = 64 * 1024;

}  // namespace

// Hands out room for count items from the current block, opening a new one when it does not fit;
// what was left of the old block stays unused. The memory is uninitialised, so callers must fill
// it before reading. Earlier results stay valid, because growing the block list moves the owning
// pointers and not the bytes.
template <typename T>
T* BalanceDocument::Take(std::size_t count) {
    // Blocks are released as plain bytes with no destructor run, and their carving keeps 8-byte
    // alignment at most. A type that breaks either condition must not be stored here.
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= 8);
    // Rounds up to a multiple of 8 so that the next piece starts aligned: 5 bytes take 8, 8 take
    // 8, and 0 take 0.
    const std::size_t bytes = (count * sizeof(T) + 7) & ~std::size_t{7};
    if (bytes > _left) {
        const std::size_t size = std::max(bytes, kBlockBytes);
        _blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
        _free = _blocks.back().get();
        _left = size;
    }
    T* at = reinterpret_cast<T*>(_free);
    _free += bytes;
    _left -= bytes;
    return at;
}

const char* BalanceDocument::Keep(const char* text, std::size_t size) {
    char* kept = Take<char>(size);
    // An empty text may come before any block exists, when the pointer is null, and memcpy must
    // not be given null even for size 0.
    if (size != 0) {
        std::memcpy(kept, text, size);
    }
    return kept;
}

// One pass over the text. The elements and members of the open lists and records gather on two stacks
// and are copied into the document, side by side, when their list or record closes.
class BalanceDocument::Reader {
public:
    // Takes pointers into the document's text, so the text must be in place before a Reader is
    // made and stay unchanged while it runs.
    explicit Reader(BalanceDocument& document)
        : _document(document),
          _at(document._text.data()),
          _end(document._text.data() + document._text.size()) {
        // Room for the open records and lists of a balance file, so the stacks seldom grow.
        _elements.reserve(256);
        _members.reserve(256);
    }

    bool Document(BalanceValue& out) {
        SkipSpace();
        if (!Value(out, 0)) {
            return false;
        }
        SkipSpace();
        // Anything but space after the root value makes the whole text not plain.
        return _at == _end;
    }

private:
    void SkipSpace() { _at = JsonText::SkipSpace(_at, _end); }
    void SkipLineBreak() { _at = JsonText::SkipLineBreak(_at, _end); }

    bool Word(std::string_view word) {
        // The length is compared first, so the view never reaches past the end of the text.
        if (static_cast<std::size_t>(_end - _at) < word.size() ||
            std::string_view(_at, word.size()) != word) {
            return false;
        }
        _at += word.size();
        return true;
    }

    [[gnu::always_inline]] bool Text(BalanceValue& out) {
        const char* text = nullptr;
        std::size_t size = 0;
        if (!String(text, size)) {
            return false;
        }
        out = BalanceValue::MakeString(text, size);
        return true;
    }

    // A member's or an element's value: texts and numbers, the most of them, are read here in line; the
    // rest through Value. The text's closing NUL makes `*_at` readable at its end.
    [[gnu::always_inline]] bool Element(BalanceValue& out, int depth) {
        const char c = *_at;
        if (c == '"') {
            return Text(out);
        }
        if ((c >= '0' && c <= '9') || c == '-') {
            return Number(out);
        }
        return Value(out, depth);
    }

    // Depth counts the open brackets: the root is read at 0 and the outermost list or record at 1.
    // A false return ends the whole pass, so a value already written to out is then of no use.
    bool Value(BalanceValue& out, int depth) {
        if (_at == _end) {
            return false;
        }
        switch (*_at) {
            case '{':
                return Object(out, depth + 1);
            case '[':
                return Array(out, depth + 1);
            case '"':
                return Text(out);
            case 't':
                out = BalanceValue::MakeBoolean(true);
                return Word("true");
            case 'f':
                out = BalanceValue::MakeBoolean(false);
                return Word("false");
            case 'n':
                out = BalanceValue::MakeNull();
                return Word("null");
            default:
                return Number(out);
        }
    }

    bool Object(BalanceValue& out, int depth) {
        if (depth > kMaxDepth) {
            return false;
        }
        ++_at;  // '{'
        SkipLineBreak();
        if (_at != _end && *_at == '}') {
            ++_at;
            out = BalanceValue::MakeObject(nullptr, 0);
            return true;
        }
        // Marks where this record starts on the shared stack. In {"a":1,"b":{"c":2}} the inner
        // record opens with "a" on the stack, so its base is 1; it pushes "c", copies that one
        // member out and shrinks back to 1 before "b" is pushed. Each record thus finds only its
        // own members from its base upwards.
        const std::size_t base = _members.size();
        std::uint64_t seen = 0;
        while (true) {
            const char* key = nullptr;
            std::size_t keySize = 0;
            // Also reached after a comma, so {"a":1,} is refused here.
            if (_at == _end || *_at != '"' || !String(key, keySize)) {
                return false;
            }
            SkipSpace();
            if (_at == _end || *_at != ':') {
                return false;
            }
            ++_at;
            SkipSpace();
            BalanceValue value;
            if (!Element(value, depth)) {
                return false;
            }
            // A name given twice keeps its first place and takes the last value, as the library keeps it.
            // The record's names are searched only when a bit of their length and letters was seen before.
            const std::uint64_t bit = NameBit(key, keySize);
            // Taken only after the value has been read, since a nested record pushes to the same
            // stack and may move it, which would leave an earlier iterator dangling.
            auto same = _members.end();
            // A clear bit proves the name is new and saves the search. A set bit may come from a
            // different name, so the names themselves are compared.
            if ((seen & bit) != 0) {
                const std::string_view name(key, keySize);
                same = std::find_if(_members.begin() + static_cast<std::ptrdiff_t>(base), _members.end(),
                                    [&](const BalanceValue::Member& m) { return m.Key() == name; });
            }
            seen |= bit;
            if (same != _members.end()) {
                same->value = value;
            } else {
                _members.push_back(BalanceValue::Member{key, static_cast<std::uint32_t>(keySize), value});
            }
            SkipSpace();
            if (_at == _end) {
                return false;
            }
            if (*_at == ',') {
                ++_at;
                SkipLineBreak();
                continue;
            }
            if (*_at == '}') {
                ++_at;
                const std::size_t count = _members.size() - base;
                // The copy gives the members a fixed place in the document; the stack cannot
                // serve, as its slots are reused and it may move when it grows.
                auto* members = _document.Take<BalanceValue::Member>(count);
                std::copy(_members.begin() + static_cast<std::ptrdiff_t>(base), _members.end(), members);
                _members.resize(base);
                out = BalanceValue::MakeObject(members, count);
                return true;
            }
            return false;
        }
    }

    // One of 64 bits for a name: equal names have equal bits.
    static std::uint64_t NameBit(const char* key, std::size_t size) {
        const unsigned first = size == 0 ? 0u : static_cast<unsigned char>(key[0]);
        const unsigned last = size == 0 ? 0u : static_cast<unsigned char>(key[size - 1]);
        // "ab" gives 2 * 7 + 97 * 3 + 98 = 403, and 403 % 64 = 19, so bit 19. Letters between the
        // first and last do not count: "axb" and "ayb" share bit 26. The remainder keeps the shift
        // below 64.
        return std::uint64_t{1} << ((size * 7 + first * 3 + last) % 64);
    }

    bool Array(BalanceValue& out, int depth) {
        if (depth > kMaxDepth) {
            return false;
        }
        ++_at;  // '['
        SkipLineBreak();
        if (_at != _end && *_at == ']') {
            ++_at;
            out = BalanceValue::MakeArray(nullptr, 0);
            return true;
        }
        // Works as in Object. For [[1,2],3] both lists have base 0: the inner one pushes 1 and 2,
        // copies them and shrinks to 0, then the outer one pushes the finished list and 3 and
        // copies two elements.
        const std::size_t base = _elements.size();
        while (true) {
            BalanceValue element;
            if (!Element(element, depth)) {
                return false;
            }
            _elements.push_back(element);
            SkipSpace();
            if (_at == _end) {
                return false;
            }
            if (*_at == ',') {
                ++_at;
                SkipLineBreak();
                continue;
            }
            if (*_at == ']') {
                ++_at;
                const std::size_t count = _elements.size() - base;
                auto* elements = _document.Take<BalanceValue>(count);
                std::copy(_elements.begin() + static_cast<std::ptrdiff_t>(base), _elements.end(), elements);
                _elements.resize(base);
                out = BalanceValue::MakeArray(elements, count);
                return true;
            }
            return false;
        }
    }

    // At the opening quote; plain ASCII and the one-letter escapes only. A plain text stays in the file's
    // text; one with escapes is kept by the document.
    bool String(const char*& text, std::size_t& size) {
        const char* start = ++_at;
        _at = JsonText::PlainRunEnd(_at, _end);
        if (_at != _end && *_at == '"') {
            // No copy is made: the value points into the document's text, which must therefore
            // stay unchanged for as long as the document is used.
            text = start;
            size = static_cast<std::size_t>(_at - start);
            ++_at;
            return true;
        }
        return EscapedString(start, text, size);
    }

    // The rest of a text whose plain run from `start` ended at anything but its closing quote.
    [[gnu::noinline]] bool EscapedString(const char* start, const char*& text, std::size_t& size) {
        // The buffer is shared by all escaped texts; assigning drops what the previous one left.
        _escaped.assign(start, _at);
        // Start of the stretch not yet copied. For a, backslash, n, b the buffer starts as "a",
        // the escape adds a line feed, run moves to b, and the closing quote appends b, giving
        // three characters.
        const char* run = _at;
        while (true) {
            _at = JsonText::PlainRunEnd(_at, _end);
            if (_at == _end) {
                return false;
            }
            const auto c = static_cast<unsigned char>(*_at);
            if (c == '"') {
                _escaped.append(run, _at);
                ++_at;
                // Kept in the document because the next escaped text overwrites the buffer.
                text = _document.Keep(_escaped.data(), _escaped.size());
                size = _escaped.size();
                return true;
            }
            if (c != '\\') {
                return false;  // a control or non-ASCII byte
            }
            _escaped.append(run, _at);
            if (++_at == _end) {
                return false;
            }
            const char letter = JsonText::Unescape(*_at);
            if (letter == 0) {
                return false;  // \u and faults: the library's
            }
            _escaped += letter;
            run = ++_at;
        }
    }

    bool Number(BalanceValue& out) {
        JsonText::Number number;
        // The short scan is tried first and the full one, bounded by the end of the text, only
        // when it returns null. The position moves only after one of them succeeds.
        const char* end = JsonText::ScanShortNumber(_at, number);
        if (end == nullptr) {
            end = JsonText::ScanNumber(_at, _end, number);
            if (end == nullptr) {
                return false;
            }
        }
        _at = end;
        switch (number.kind) {
            case JsonText::Number::Kind::Unsigned:
                out = BalanceValue::MakeUnsigned(number.unsignedValue);
                break;
            case JsonText::Number::Kind::Signed:
                out = BalanceValue::MakeSigned(number.signedValue);
                break;
            case JsonText::Number::Kind::Double:
                out = BalanceValue::MakeDouble(number.doubleValue);
                break;
        }
        return true;
    }

    BalanceDocument& _document;
    const char* _at;
    const char* _end;
    std::vector<BalanceValue> _elements;
    std::vector<BalanceValue::Member> _members;
    std::string _escaped;
};

// Copies a library tree into the document's blocks, texts and names included, since the tree is
// gone when Parse returns. Depth counts levels from the root at 0, and single values count too, so
// the limit also applies to a number inside the deepest list.
BalanceValue BalanceDocument::FromJson(const std::string& file, const nlohmann::json& value, int depth) {
    if (depth > kMaxLibraryDepth) {
        throw BalanceLoadError(file, "(file)",
                               "lists and records nested deeper than " + std::to_string(kMaxLibraryDepth),
                               "is not valid balance data");
    }
    switch (value.type()) {
        case nlohmann::json::value_t::boolean:
            return BalanceValue::MakeBoolean(value.get<bool>());
        case nlohmann::json::value_t::number_unsigned:
            return BalanceValue::MakeUnsigned(value.get<std::uint64_t>());
        case nlohmann::json::value_t::number_integer:
            return BalanceValue::MakeSigned(value.get<std::int64_t>());
        case nlohmann::json::value_t::number_float:
            return BalanceValue::MakeDouble(value.get<double>());
        case nlohmann::json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            return BalanceValue::MakeString(Keep(text.data(), text.size()), text.size());
        }
        case nlohmann::json::value_t::array: {
            // Room for the whole list is taken before its elements are converted. Their own
            // requests may open further blocks, but this one stays where it is.
            auto* elements = Take<BalanceValue>(value.size());
            for (std::size_t i = 0; i < value.size(); ++i) {
                elements[i] = FromJson(file, value[i], depth + 1);
            }
            return BalanceValue::MakeArray(elements, value.size());
        }
        case nlohmann::json::value_t::object: {
            auto* members = Take<BalanceValue::Member>(value.size());
            std::size_t i = 0;
            // The library walks a record in the order of its names, so members arrive sorted here,
            // while the Reader keeps the order of the text.
            for (auto member = value.begin(); member != value.end(); ++member, ++i) {
                const std::string& key = member.key();
                members[i] =
                    BalanceValue::Member{Keep(key.data(), key.size()), static_cast<std::uint32_t>(key.size()),
                                         FromJson(file, *member, depth + 1)};
            }
            return BalanceValue::MakeObject(members, value.size());
        }
        default:
            return BalanceValue::MakeNull();
    }
}

std::unique_ptr<BalanceDocument> BalanceDocument::TryParsePlain(std::string text) {
    std::unique_ptr<BalanceDocument> document(new BalanceDocument());
    // The text moves in before the Reader takes its pointers. The document is already on the heap,
    // so its address, and that of a short text stored inside the string object itself, stays the
    // same when the owning pointer is returned.
    document->_text = std::move(text);
    if (!Reader(*document).Document(document->_root)) {
        return nullptr;
    }
    return document;
}

std::unique_ptr<BalanceDocument> BalanceDocument::Parse(const std::string& file, std::string text) {
    std::unique_ptr<BalanceDocument> document(new BalanceDocument());
    document->_text = std::move(text);
    if (Reader(*document).Document(document->_root)) {
        return document;
    }
    // Not plain: the library reads it, or names the fault.
    document->_blocks.clear();
    // The free pointer led into the blocks just released; with nothing left, the next request
    // opens a new block. The failed pass only read the text, so the library gets it whole.
    document->_free = nullptr;
    document->_left = 0;
    nlohmann::json tree;
    try {
        tree = nlohmann::json::parse(document->_text);
    } catch (const nlohmann::json::parse_error& error) {
        throw BalanceLoadError(file, "(file)", "byte " + std::to_string(error.byte), "is not valid JSON");
    } catch (const nlohmann::json::out_of_range&) {
        // The parser refuses a number a double cannot hold, and says so with another kind of error.
        throw BalanceLoadError(file, "(file)", "a number beyond the range of a double", "is not valid JSON");
    }
    // Replaces whatever the failed pass may have left in the root, which could point into the
    // released blocks.
    document->_root = document->FromJson(file, tree, 0);
    return document;
}

}  // namespace Velto::Runeclash::Data
