#include "game/Configs/BalanceJsonReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

#include "game/Configs/BalanceLoadError.h"
#include "game/Configs/QuickJsonParser.h"

namespace Velto::Runeclash::Data {

namespace {

constexpr std::size_t kMaxDescribed = 60;

std::string NumberText(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string FieldText(const BalanceFieldPath& path) {
    return path.IsFile() ? "(file)" : path.Text();
}

}  // namespace

BalanceJsonReader::BalanceJsonReader(const nlohmann::json& node, const std::string& file,
                                     BalanceFieldPath path)
    : _node(node), _file(file), _path(path) {
    if (!_node.is_object()) {
        throw BalanceLoadError(_file, FieldText(_path), Describe(_node), "must be an object");
    }
}

nlohmann::json BalanceJsonReader::Parse(const std::string& file, const std::string& text) {
    // The plain files are read by the quick reader; the rest, and every fault, by the library.
    if (std::optional<nlohmann::json> quick = QuickJsonParser::TryParse(text)) {
        return std::move(*quick);
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw BalanceLoadError(file, "(file)", "byte " + std::to_string(error.byte), "is not valid JSON");
    } catch (const nlohmann::json::out_of_range&) {
        // The parser refuses a number a double cannot hold, and says so with another kind of error.
        throw BalanceLoadError(file, "(file)", "a number beyond the range of a double", "is not valid JSON");
    }
}

std::string BalanceJsonReader::Describe(const nlohmann::json& value) {
    if (value.is_object()) {
        return "an object of " + std::to_string(value.size()) + " fields";
    }
    if (value.is_array()) {
        return "a list of " + std::to_string(value.size());
    }
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kMaxDescribed) {
        text = text.substr(0, kMaxDescribed) + "...";
    }
    return text;
}

bool BalanceJsonReader::Has(std::string_view key) const {
    return _node.find(key) != _node.end();
}

const nlohmann::json* BalanceJsonReader::Find(std::string_view key) const {
    const auto found = _node.find(key);
    if (found == _node.end()) {
        return nullptr;
    }
    const nlohmann::json* member = &*found;
    MarkRead(member);
    return member;
}

void BalanceJsonReader::MarkRead(const nlohmann::json* member) const {
    if (WasRead(member)) {
        return;
    }
    if (_readCount < kInlineReads) {
        _read[_readCount++] = member;
    } else {
        _moreRead.push_back(member);
    }
}

bool BalanceJsonReader::WasRead(const nlohmann::json* member) const {
    const auto inlineEnd = _read.begin() + static_cast<std::ptrdiff_t>(_readCount);
    return std::find(_read.begin(), inlineEnd, member) != inlineEnd ||
           std::find(_moreRead.begin(), _moreRead.end(), member) != _moreRead.end();
}

const nlohmann::json& BalanceJsonReader::Member(std::string_view key) const {
    const nlohmann::json* member = Find(key);
    if (member == nullptr) {
        FailValue(key, "(missing)", "is required");
    }
    return *member;
}

int BalanceJsonReader::IntValue(const nlohmann::json& value, const std::string& file,
                                const BalanceFieldPath& path, int min, int max) {
    if (!value.is_number_integer()) {
        throw BalanceLoadError(file, path.Text(), Describe(value), "must be a whole number");
    }
    long long number = 0;
    if (value.is_number_unsigned()) {
        const auto unsignedNumber = value.get<std::uint64_t>();
        if (unsignedNumber > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) {
            throw BalanceLoadError(file, path.Text(), Describe(value),
                                   "must be from " + std::to_string(min) + " to " + std::to_string(max));
        }
        number = static_cast<long long>(unsignedNumber);
    } else {
        number = value.get<std::int64_t>();
    }
    if (number < min || number > max) {
        throw BalanceLoadError(file, path.Text(), Describe(value),
                               "must be from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return static_cast<int>(number);
}

float BalanceJsonReader::FloatValue(const nlohmann::json& value, const std::string& file,
                                    const BalanceFieldPath& path, float min, float max) {
    if (!value.is_number()) {
        throw BalanceLoadError(file, path.Text(), Describe(value), "must be a number");
    }
    const double number = value.get<double>();
    // Checked as a double first: a float cast of a value out of its range is undefined.
    if (!std::isfinite(number) || number < static_cast<double>(min) || number > static_cast<double>(max)) {
        throw BalanceLoadError(file, path.Text(), Describe(value),
                               "must be from " + NumberText(min) + " to " + NumberText(max));
    }
    return static_cast<float>(number);
}

int BalanceJsonReader::Int(std::string_view key, int min, int max, std::optional<int> fallback) const {
    const nlohmann::json* value = fallback ? Find(key) : &Member(key);
    if (value == nullptr) {
        return *fallback;
    }
    return IntValue(*value, _file, FieldPath(key), min, max);
}

float BalanceJsonReader::Float(std::string_view key, float min, float max,
                               std::optional<float> fallback) const {
    const nlohmann::json* value = fallback ? Find(key) : &Member(key);
    if (value == nullptr) {
        return *fallback;
    }
    return FloatValue(*value, _file, FieldPath(key), min, max);
}

double BalanceJsonReader::Double(std::string_view key, double min, double max,
                                 std::optional<double> fallback) const {
    const nlohmann::json* value = fallback ? Find(key) : &Member(key);
    if (value == nullptr) {
        return *fallback;
    }
    if (!value->is_number()) {
        Fail(key, *value, "must be a number");
    }
    const double number = value->get<double>();
    if (!std::isfinite(number) || number < min || number > max) {
        Fail(key, *value, "must be from " + NumberText(min) + " to " + NumberText(max));
    }
    return number;
}

bool BalanceJsonReader::Bool(std::string_view key, std::optional<bool> fallback) const {
    const nlohmann::json* value = fallback ? Find(key) : &Member(key);
    if (value == nullptr) {
        return *fallback;
    }
    if (!value->is_boolean()) {
        Fail(key, *value, "must be true or false");
    }
    return value->get<bool>();
}

std::string BalanceJsonReader::String(std::string_view key, std::optional<std::string> fallback) const {
    const nlohmann::json* value = fallback ? Find(key) : &Member(key);
    if (value == nullptr) {
        return std::move(*fallback);
    }
    if (!value->is_string()) {
        Fail(key, *value, "must be a text");
    }
    return value->get_ref<const std::string&>();
}

std::vector<std::string> BalanceJsonReader::Strings(std::string_view key) const {
    std::vector<std::string> result;
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return result;
    }
    if (!value->is_array()) {
        Fail(key, *value, "must be a list of texts");
    }
    result.reserve(value->size());
    const BalanceFieldPath path = FieldPath(key);
    for (std::size_t i = 0; i < value->size(); ++i) {
        const nlohmann::json& element = (*value)[i];
        if (!element.is_string()) {
            throw BalanceLoadError(_file, BalanceFieldPath(&path, {}, i).Text(), Describe(element),
                                   "must be a text");
        }
        result.push_back(element.get_ref<const std::string&>());
    }
    return result;
}

const nlohmann::json& BalanceJsonReader::Array(std::string_view key, std::size_t minCount) const {
    const auto& value = Member(key);
    if (!value.is_array()) {
        Fail(key, value, "must be a list");
    }
    if (value.size() < minCount) {
        Fail(key, value, "must hold at least " + std::to_string(minCount) + " entries");
    }
    return value;
}

BalanceJsonReader BalanceJsonReader::Object(std::string_view key) const {
    const auto found = _node.find(key);
    if (found == _node.end()) {
        FailValue(key, "(missing)", "is required");
    }
    MarkRead(&*found);
    // The path keeps the key as the document stores it, which outlives every reader of the document.
    return BalanceJsonReader(*found, _file, FieldPath(found.key()));
}

void BalanceJsonReader::Fail(std::string_view key, const nlohmann::json& value,
                             const std::string& reason) const {
    throw BalanceLoadError(_file, FieldPath(key).Text(), Describe(value), reason);
}

void BalanceJsonReader::FailValue(std::string_view key, const std::string& value,
                                  const std::string& reason) const {
    throw BalanceLoadError(_file, FieldPath(key).Text(), value, reason);
}

void BalanceJsonReader::Done() const {
    if (_readCount + _moreRead.size() == _node.size()) {
        return;
    }
    for (auto member = _node.begin(); member != _node.end(); ++member) {
        if (!WasRead(&*member)) {
            Fail(member.key(), *member, "is not a field of this record");
        }
    }
}

}  // namespace Velto::Runeclash::Data
