#include "game/Configs/BalanceJsonReader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

#include "game/Configs/BalanceLoadError.h"

namespace Velto::Runeclash::Data {

namespace {

constexpr std::size_t kMaxDescribed = 60;

std::string Join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

std::string NumberText(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

BalanceJsonReader::BalanceJsonReader(const nlohmann::json& node, std::string file, std::string path)
    : _node(node),
      _file(std::move(file)),
      _path(std::move(path)),
      _read(std::make_shared<std::set<std::string>>()) {
    if (!_node.is_object()) {
        throw BalanceLoadError(_file, _path.empty() ? "(file)" : _path, Describe(_node), "must be an object");
    }
}

nlohmann::json BalanceJsonReader::Parse(const std::string& file, const std::string& text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw BalanceLoadError(file, "(file)", "byte " + std::to_string(error.byte), "is not valid JSON");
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

std::string BalanceJsonReader::FieldPath(const std::string& key) const {
    return Join(_path, key);
}

bool BalanceJsonReader::Has(const std::string& key) const {
    return _node.contains(key);
}

const nlohmann::json& BalanceJsonReader::Member(const std::string& key) const {
    const auto found = _node.find(key);
    if (found == _node.end()) {
        FailValue(key, "(missing)", "is required");
    }
    _read->insert(key);
    return *found;
}

int BalanceJsonReader::IntValue(const nlohmann::json& value, const std::string& file, const std::string& path,
                                int min, int max) {
    if (!value.is_number_integer()) {
        throw BalanceLoadError(file, path, Describe(value), "must be a whole number");
    }
    long long number = 0;
    if (value.is_number_unsigned()) {
        const auto unsignedNumber = value.get<std::uint64_t>();
        if (unsignedNumber > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())) {
            throw BalanceLoadError(file, path, Describe(value),
                                   "must be from " + std::to_string(min) + " to " + std::to_string(max));
        }
        number = static_cast<long long>(unsignedNumber);
    } else {
        number = value.get<std::int64_t>();
    }
    if (number < min || number > max) {
        throw BalanceLoadError(file, path, Describe(value),
                               "must be from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return static_cast<int>(number);
}

float BalanceJsonReader::FloatValue(const nlohmann::json& value, const std::string& file,
                                    const std::string& path, float min, float max) {
    if (!value.is_number()) {
        throw BalanceLoadError(file, path, Describe(value), "must be a number");
    }
    const double number = value.get<double>();
    // Checked as a double first: a float cast of a value out of its range is undefined.
    if (!std::isfinite(number) || number < static_cast<double>(min) || number > static_cast<double>(max)) {
        throw BalanceLoadError(file, path, Describe(value),
                               "must be from " + NumberText(min) + " to " + NumberText(max));
    }
    return static_cast<float>(number);
}

int BalanceJsonReader::Int(const std::string& key, int min, int max, std::optional<int> fallback) const {
    if (fallback && !Has(key)) {
        return *fallback;
    }
    return IntValue(Member(key), _file, FieldPath(key), min, max);
}

float BalanceJsonReader::Float(const std::string& key, float min, float max,
                               std::optional<float> fallback) const {
    if (fallback && !Has(key)) {
        return *fallback;
    }
    return FloatValue(Member(key), _file, FieldPath(key), min, max);
}

double BalanceJsonReader::Double(const std::string& key, double min, double max,
                                 std::optional<double> fallback) const {
    if (fallback && !Has(key)) {
        return *fallback;
    }
    const auto& value = Member(key);
    if (!value.is_number()) {
        Fail(key, value, "must be a number");
    }
    const double number = value.get<double>();
    if (!std::isfinite(number) || number < min || number > max) {
        Fail(key, value, "must be from " + NumberText(min) + " to " + NumberText(max));
    }
    return number;
}

bool BalanceJsonReader::Bool(const std::string& key, std::optional<bool> fallback) const {
    if (fallback && !Has(key)) {
        return *fallback;
    }
    const auto& value = Member(key);
    if (!value.is_boolean()) {
        Fail(key, value, "must be true or false");
    }
    return value.get<bool>();
}

std::string BalanceJsonReader::String(const std::string& key, std::optional<std::string> fallback) const {
    if (fallback && !Has(key)) {
        return *fallback;
    }
    const auto& value = Member(key);
    if (!value.is_string()) {
        Fail(key, value, "must be a text");
    }
    return value.get<std::string>();
}

std::vector<std::string> BalanceJsonReader::Strings(const std::string& key) const {
    std::vector<std::string> result;
    if (!Has(key)) {
        return result;
    }
    const auto& value = Member(key);
    if (!value.is_array()) {
        Fail(key, value, "must be a list of texts");
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_string()) {
            throw BalanceLoadError(_file, FieldPath(key) + "[" + std::to_string(i) + "]", Describe(value[i]),
                                   "must be a text");
        }
        result.push_back(value[i].get<std::string>());
    }
    return result;
}

const nlohmann::json& BalanceJsonReader::Array(const std::string& key, std::size_t minCount) const {
    const auto& value = Member(key);
    if (!value.is_array()) {
        Fail(key, value, "must be a list");
    }
    if (value.size() < minCount) {
        Fail(key, value, "must hold at least " + std::to_string(minCount) + " entries");
    }
    return value;
}

BalanceJsonReader BalanceJsonReader::Object(const std::string& key) const {
    return BalanceJsonReader(Member(key), _file, FieldPath(key));
}

BalanceJsonReader BalanceJsonReader::Element(const std::string& key, const nlohmann::json& array,
                                             std::size_t index) const {
    return BalanceJsonReader(array.at(index), _file, FieldPath(key) + "[" + std::to_string(index) + "]");
}

void BalanceJsonReader::Fail(const std::string& key, const nlohmann::json& value,
                             const std::string& reason) const {
    throw BalanceLoadError(_file, FieldPath(key), Describe(value), reason);
}

void BalanceJsonReader::FailValue(const std::string& key, const std::string& value,
                                  const std::string& reason) const {
    throw BalanceLoadError(_file, FieldPath(key), value, reason);
}

void BalanceJsonReader::Done() const {
    for (const auto& [key, value] : _node.items()) {
        if (_read->count(key) == 0) {
            Fail(key, value, "is not a field of this record");
        }
    }
}

}  // namespace Velto::Runeclash::Data
