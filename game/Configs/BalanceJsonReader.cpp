/*
 * Turns the members of one parsed JSON object into typed values, throwing at the first that is
 * missing, of the wrong type or out of range. Each typed read goes through Find or Member, which
 * marks the member in a bit set and moves the search start on, so reads in file order stay short.
 * Paths and descriptions are put together as text only when a fault is thrown. The caller must
 * call Done after its last read; that is when fields nobody read are noticed. Reads are const yet
 * change this bookkeeping, so one reader must not be shared between threads.
 */
#include "game/Configs/BalanceJsonReader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/Configs/BalanceLoadError.h"

namespace Velto::Runeclash::Data {

namespace {

// Counts bytes, not characters; the dots added after a cut come on top, so a description has at
// most 63.
constexpr std::size_t kMaxDescribed = 60;

std::string NumberText(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The root of a file has no field name of its own, so a marker stands in its place.
std::string FieldText(const BalanceFieldPath& path) {
    return path.IsFile() ? "(file)" : path.Text();
}

}  // namespace

BalanceJsonReader::BalanceJsonReader(const BalanceValue& node, const std::string& file, BalanceFieldPath path)
    : _node(node), _file(file), _path(path) {
    // Checked before anything else, because the later reads treat the node as a list of members.
    if (!_node.IsObject()) {
        throw BalanceLoadError(_file, FieldText(_path), Describe(_node), "must be an object");
    }
    // Past 128 members the bits spill into the vector: 130 members need (130 + 63) / 64 = 3 words,
    // of which 2 are inline and 1 is added here.
    if (_node.Size() > kInlineWords * 64) {
        _moreRead.resize((_node.Size() + 63) / 64 - kInlineWords);
    }
}

std::string BalanceJsonReader::Describe(const BalanceValue& value) {
    if (value.IsObject()) {
        return "an object of " + std::to_string(value.Size()) + " fields";
    }
    if (value.IsArray()) {
        return "a list of " + std::to_string(value.Size());
    }
    // Scalars take the JSON overload, so the shortening is done in one place.
    return Describe(value.ToJson());
}

std::string BalanceJsonReader::Describe(const nlohmann::json& value) {
    if (value.is_object()) {
        return "an object of " + std::to_string(value.size()) + " fields";
    }
    if (value.is_array()) {
        return "a list of " + std::to_string(value.size());
    }
    // Replacing invalid UTF-8 keeps dump from throwing its own exception while a fault is being
    // described.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kMaxDescribed) {
        text = text.substr(0, kMaxDescribed) + "...";
    }
    return text;
}

// Neither marks the member read nor moves the search start, so a member that is only tested here
// is still unknown to Done.
bool BalanceJsonReader::Has(std::string_view key) const {
    return _node.FindMember(key, _next) != _node.Size();
}

const BalanceValue* BalanceJsonReader::Search(std::string_view key) const {
    const std::size_t index = _node.FindMember(key, _next);
    // FindMember gives the member count for an absent key, so that index must not be used on
    // Members().
    if (index == _node.Size()) {
        return nullptr;
    }
    MarkRead(index);
    // The next search begins behind this member, which is what lets the inline test in Find
    // succeed for fields read in file order.
    _next = index + 1;
    return &_node.Members()[index].value;
}

// Mirrors the layout of MarkRead: index 130 is bit 2 of word 2, which is _moreRead[0]. Change both
// together.
bool BalanceJsonReader::WasRead(std::size_t index) const {
    const std::uint64_t bit = std::uint64_t{1} << (index % 64);
    const std::uint64_t word =
        index < kInlineWords * 64 ? _read[index / 64] : _moreRead[index / 64 - kInlineWords];
    return (word & bit) != 0;
}

// The reference points into the document, so it lasts only as long as the node does.
const BalanceValue& BalanceJsonReader::Member(std::string_view key) const {
    const BalanceValue* member = Find(key);
    if (member == nullptr) {
        FailMissing(key);
    }
    return *member;
}

int BalanceJsonReader::IntValue(const BalanceValue& value, const std::string& file,
                                const BalanceFieldPath& path, int min, int max) {
    if (!value.IsInteger()) {
        throw BalanceLoadError(file, path.Text(), Describe(value), "must be a whole number");
    }
    // The wider type holds the number until it is compared, so nothing is cut off before the range
    // test.
    long long number = 0;
    if (value.IsUnsigned()) {
        const std::uint64_t unsignedNumber = value.Unsigned();
        // Casting a larger number would make it negative, and it could then be reported or
        // accepted as something else.
        if (unsignedNumber > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) {
            throw BalanceLoadError(file, path.Text(), Describe(value),
                                   "must be from " + std::to_string(min) + " to " + std::to_string(max));
        }
        number = static_cast<long long>(unsignedNumber);
    } else {
        number = value.Signed();
    }
    // Both limits are ints, so a number that passes fits the cast below exactly.
    if (number < min || number > max) {
        throw BalanceLoadError(file, path.Text(), Describe(value),
                               "must be from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return static_cast<int>(number);
}

float BalanceJsonReader::FloatValue(const BalanceValue& value, const std::string& file,
                                    const BalanceFieldPath& path, float min, float max) {
    if (!value.IsNumber()) {
        throw BalanceLoadError(file, path.Text(), Describe(value), "must be a number");
    }
    const double number = value.AsDouble();
    // Checked as a double first: a float cast of a value out of its range is undefined.
    if (!std::isfinite(number) || number < static_cast<double>(min) || number > static_cast<double>(max)) {
        throw BalanceLoadError(file, path.Text(), Describe(value),
                               "must be from " + NumberText(min) + " to " + NumberText(max));
    }
    // The limits are floats themselves, so rounding to the nearest float cannot carry the number
    // past them.
    return static_cast<float>(number);
}

int BalanceJsonReader::Int(std::string_view key, int min, int max, std::optional<int> fallback) const {
    // Without a fallback Member throws for an absent key, so a null pointer below means that a
    // fallback was given.
    const BalanceValue* value = fallback ? Find(key) : &Member(key);
    if (value == nullptr) {
        return *fallback;
    }
    // The common case returns without building a path. The test of max >= 0 comes first because a
    // negative max would become a huge unsigned limit. With limits 1 to 3, a 2 returns here and a
    // 0 goes on to IntValue, which throws.
    if (value->IsUnsigned() && max >= 0 && value->Unsigned() <= static_cast<std::uint64_t>(max)) {
        const auto number = static_cast<int>(value->Unsigned());
        if (number >= min) {
            return number;
        }
    }
    return IntValue(*value, _file, FieldPath(key), min, max);  // a negative number, or the fault
}

float BalanceJsonReader::Float(std::string_view key, float min, float max,
                               std::optional<float> fallback) const {
    const BalanceValue* value = fallback ? Find(key) : &Member(key);
    if (value == nullptr) {
        return *fallback;
    }
    // Repeats the tests of FloatValue so that a good value needs no path; the two must stay alike,
    // or the call below would accept what this refuses.
    if (value->IsNumber()) {
        const double number = value->AsDouble();
        if (std::isfinite(number) && number >= static_cast<double>(min) &&
            number <= static_cast<double>(max)) {
            return static_cast<float>(number);
        }
    }
    return FloatValue(*value, _file, FieldPath(key), min, max);  // reports the fault
}

double BalanceJsonReader::Double(std::string_view key, double min, double max,
                                 std::optional<double> fallback) const {
    const BalanceValue* value = fallback ? Find(key) : &Member(key);
    if (value == nullptr) {
        return *fallback;
    }
    if (!value->IsNumber()) {
        Fail(key, *value, "must be a number");
    }
    const double number = value->AsDouble();
    // Comparisons with NaN are false, so the range test alone would let it through.
    if (!std::isfinite(number) || number < min || number > max) {
        Fail(key, *value, "must be from " + NumberText(min) + " to " + NumberText(max));
    }
    return number;
}

bool BalanceJsonReader::Bool(std::string_view key, std::optional<bool> fallback) const {
    const BalanceValue* value = fallback ? Find(key) : &Member(key);
    // The fallback stands in for an absent member only; a present one of the wrong type still
    // throws.
    if (value == nullptr) {
        return *fallback;
    }
    if (!value->IsBoolean()) {
        Fail(key, *value, "must be true or false");
    }
    return value->Boolean();
}

std::string BalanceJsonReader::String(std::string_view key, std::optional<std::string> fallback) const {
    const BalanceValue* value = fallback ? Find(key) : &Member(key);
    if (value == nullptr) {
        // The parameter is this call's own copy, so its text can be moved out.
        return std::move(*fallback);
    }
    if (!value->IsString()) {
        Fail(key, *value, "must be a text");
    }
    return std::string(value->Text());
}

std::vector<std::string> BalanceJsonReader::Strings(std::string_view key) const {
    std::vector<std::string> result;
    const BalanceValue* value = Find(key);
    // An absent list and an empty one look the same to the caller, who must check if one is
    // needed.
    if (value == nullptr) {
        return result;
    }
    if (!value->IsArray()) {
        Fail(key, *value, "must be a list of texts");
    }
    result.reserve(value->Size());
    // Kept in a local because the path of an element points at it.
    const BalanceFieldPath path = FieldPath(key);
    for (std::size_t i = 0; i < value->Size(); ++i) {
        const BalanceValue& element = (*value)[i];
        if (!element.IsString()) {
            throw BalanceLoadError(_file, BalanceFieldPath(&path, {}, i).Text(), Describe(element),
                                   "must be a text");
        }
        result.emplace_back(element.Text());
    }
    return result;
}

const BalanceValue& BalanceJsonReader::Array(std::string_view key, std::size_t minCount) const {
    const auto& value = Member(key);
    if (!value.IsArray()) {
        Fail(key, value, "must be a list");
    }
    // Only the list and its length are checked here; the elements are left for the caller to
    // check.
    if (value.Size() < minCount) {
        Fail(key, value, "must hold at least " + std::to_string(minCount) + " entries");
    }
    return value;
}

BalanceJsonReader BalanceJsonReader::Object(std::string_view key) const {
    // Looks the member up itself rather than through Member, because it needs the stored key as
    // well as the value.
    const std::size_t index = _node.FindMember(key, _next);
    if (index == _node.Size()) {
        FailMissing(key);
    }
    MarkRead(index);
    _next = index + 1;
    const BalanceValue::Member& member = _node.Members()[index];
    // The path keeps the key as the document stores it, which outlives every reader of the document.
    return BalanceJsonReader(member.value, _file, FieldPath(member.Key()));
}

void BalanceJsonReader::Fail(std::string_view key, const BalanceValue& value,
                             const std::string& reason) const {
    throw BalanceLoadError(_file, FieldPath(key).Text(), Describe(value), reason);
}

void BalanceJsonReader::Fail(std::string_view key, const nlohmann::json& value,
                             const std::string& reason) const {
    throw BalanceLoadError(_file, FieldPath(key).Text(), Describe(value), reason);
}

void BalanceJsonReader::FailMissing(std::string_view key) const {
    // There is no value to describe, so a fixed text goes where the value would stand.
    FailValue(key, "(missing)", "is required");
}

void BalanceJsonReader::FailValue(std::string_view key, const std::string& value,
                                  const std::string& reason) const {
    throw BalanceLoadError(_file, FieldPath(key).Text(), value, reason);
}

void BalanceJsonReader::Done() const {
    // MarkRead counts a member once however often it is read, so equal numbers mean that none was
    // missed. Otherwise at least one is unread, and `first` is set by the loop.
    if (_readCount == _node.Size()) {
        return;
    }
    // Of the members not read, the first by name is reported, as a sorted record would list them.
    const BalanceValue::Member* first = nullptr;
    for (std::size_t i = 0; i < _node.Size(); ++i) {
        const BalanceValue::Member& member = _node.Members()[i];
        if (!WasRead(i) && (first == nullptr || member.Key() < first->Key())) {
            first = &member;
        }
    }
    Fail(first->Key(), first->value, "is not a field of this record");
}

}  // namespace Velto::Runeclash::Data
