#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Velto::Runeclash::Data {

// One value of a parsed balance file, held by its BalanceDocument: texts and names point into the file's
// text (or the document's own store where they held escapes), the elements of a list and the members of a
// record lie side by side in the document. A record's members keep the file's order; a name given twice
// holds its last value, in the place of its first. Numbers keep the library's types: without sign
// unsigned, negative signed, with a fraction or an exponent a double.
class BalanceValue {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Unsigned, Signed, Double, String, Array, Object };

    struct Member;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBoolean() const { return _kind == Kind::Boolean; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }
    bool IsNumber() const {
        return _kind == Kind::Unsigned || _kind == Kind::Signed || _kind == Kind::Double;
    }
    bool IsInteger() const { return _kind == Kind::Unsigned || _kind == Kind::Signed; }
    bool IsUnsigned() const { return _kind == Kind::Unsigned; }

    bool Boolean() const { return _boolean; }
    std::uint64_t Unsigned() const { return _unsigned; }
    std::int64_t Signed() const { return _signed; }
    // Any number as a double, as the library converts it.
    double AsDouble() const {
        return _kind == Kind::Double   ? _double
               : _kind == Kind::Signed ? static_cast<double>(_signed)
                                       : static_cast<double>(_unsigned);
    }
    std::string_view Text() const { return std::string_view(_text, _size); }

    // The elements of a list or the members of a record.
    std::size_t Size() const { return _size; }
    const BalanceValue& operator[](std::size_t index) const { return _elements[index]; }
    const Member* Members() const { return _members; }

    // The member named `key` of a record, searched from `from` on and then from the start (a record is
    // mostly read in its file's order); its index, or Size() when there is none.
    std::size_t FindMember(std::string_view key, std::size_t from = 0) const;

    // Two texts of `size` bytes hold the same bytes.
    static bool SameText(const char* a, const char* b, std::size_t size);

    // The same value as the library's tree (for messages and checks).
    nlohmann::json ToJson() const;

    static BalanceValue MakeNull() { return BalanceValue(Kind::Null); }
    static BalanceValue MakeBoolean(bool value) {
        BalanceValue v(Kind::Boolean);
        v._boolean = value;
        return v;
    }
    static BalanceValue MakeUnsigned(std::uint64_t value) {
        BalanceValue v(Kind::Unsigned);
        v._unsigned = value;
        return v;
    }
    static BalanceValue MakeSigned(std::int64_t value) {
        BalanceValue v(Kind::Signed);
        v._signed = value;
        return v;
    }
    static BalanceValue MakeDouble(double value) {
        BalanceValue v(Kind::Double);
        v._double = value;
        return v;
    }
    // The text, the elements and the members must live as long as the value.
    static BalanceValue MakeString(const char* text, std::size_t size) {
        BalanceValue v(Kind::String);
        v._text = text;
        v._size = static_cast<std::uint32_t>(size);
        return v;
    }
    static BalanceValue MakeArray(const BalanceValue* elements, std::size_t size) {
        BalanceValue v(Kind::Array);
        v._elements = elements;
        v._size = static_cast<std::uint32_t>(size);
        return v;
    }
    static BalanceValue MakeObject(const Member* members, std::size_t size) {
        BalanceValue v(Kind::Object);
        v._members = members;
        v._size = static_cast<std::uint32_t>(size);
        return v;
    }

    BalanceValue() = default;

private:
    explicit BalanceValue(Kind kind) : _kind(kind) {}

    static bool SameKey(const Member& member, std::string_view key);

    Kind _kind = Kind::Null;
    std::uint32_t _size = 0;
    union {
        bool _boolean;
        std::uint64_t _unsigned = 0;
        std::int64_t _signed;
        double _double;
        const char* _text;
        const BalanceValue* _elements;
        const Member* _members;
    };
};

struct BalanceValue::Member {
    const char* keyText;
    std::uint32_t keySize;
    BalanceValue value;

    std::string_view Key() const { return std::string_view(keyText, keySize); }
};

// Names are mostly short: up to 16 letters they are compared by two overlapping loads of each, in line.
inline bool BalanceValue::SameText(const char* a, const char* b, std::size_t size) {
    if (size >= 8 && size <= 16) {
        std::uint64_t a0, a1, b0, b1;
        std::memcpy(&a0, a, 8);
        std::memcpy(&b0, b, 8);
        std::memcpy(&a1, a + size - 8, 8);
        std::memcpy(&b1, b + size - 8, 8);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    }
    if (size >= 4 && size < 8) {
        std::uint32_t a0, a1, b0, b1;
        std::memcpy(&a0, a, 4);
        std::memcpy(&b0, b, 4);
        std::memcpy(&a1, a + size - 4, 4);
        std::memcpy(&b1, b + size - 4, 4);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    }
    if (size < 4) {
        for (std::size_t i = 0; i < size; ++i) {
            if (a[i] != b[i]) {
                return false;
            }
        }
        return true;
    }
    return std::memcmp(a, b, size) == 0;
}

inline bool BalanceValue::SameKey(const Member& member, std::string_view key) {
    return member.keySize == key.size() && SameText(member.keyText, key.data(), key.size());
}

inline std::size_t BalanceValue::FindMember(std::string_view key, std::size_t from) const {
    for (std::size_t i = from; i < _size; ++i) {
        if (SameKey(_members[i], key)) {
            return i;
        }
    }
    for (std::size_t i = 0; i < from && i < _size; ++i) {
        if (SameKey(_members[i], key)) {
            return i;
        }
    }
    return _size;
}

}  // namespace Velto::Runeclash::Data
