#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Velto::Runeclash::Data {

// Reads one JSON object of a balance file field by field, checking types and ranges. Every fault
// throws BalanceLoadError with the file, the field's path ("DiceIds[2].Id") and the value.
// Fields not read by the time Done() is called are reported as unknown (a misspelt name).
class BalanceJsonReader {
public:
    BalanceJsonReader(const nlohmann::json& node, std::string file, std::string path);

    // Parses a whole file; a text that is not JSON names the file and the byte where it broke.
    static nlohmann::json Parse(const std::string& file, const std::string& text);
    // A short description of a value for messages (containers are not printed in full).
    static std::string Describe(const nlohmann::json& value);

    const std::string& File() const { return _file; }
    const std::string& Path() const { return _path; }
    const nlohmann::json& Node() const { return _node; }
    std::string FieldPath(const std::string& key) const;

    bool Has(const std::string& key) const;
    // The raw member (must exist); marks it read.
    const nlohmann::json& Member(const std::string& key) const;

    int Int(const std::string& key, int min, int max, std::optional<int> fallback = std::nullopt) const;
    float Float(const std::string& key, float min, float max,
                std::optional<float> fallback = std::nullopt) const;
    double Double(const std::string& key, double min, double max,
                  std::optional<double> fallback = std::nullopt) const;
    bool Bool(const std::string& key, std::optional<bool> fallback = std::nullopt) const;
    std::string String(const std::string& key, std::optional<std::string> fallback = std::nullopt) const;
    // A list of strings; empty when absent.
    std::vector<std::string> Strings(const std::string& key) const;
    // An array member with at least minCount elements.
    const nlohmann::json& Array(const std::string& key, std::size_t minCount) const;
    // A reader of an object member.
    BalanceJsonReader Object(const std::string& key) const;
    // A reader of element `index` of an array member, which must be an object.
    BalanceJsonReader Element(const std::string& key, const nlohmann::json& array, std::size_t index) const;

    // Reads a value that is not a member (an element of an array of numbers).
    static int IntValue(const nlohmann::json& value, const std::string& file, const std::string& path,
                        int min, int max);
    static float FloatValue(const nlohmann::json& value, const std::string& file, const std::string& path,
                            float min, float max);

    [[noreturn]] void Fail(const std::string& key, const nlohmann::json& value,
                           const std::string& reason) const;
    [[noreturn]] void FailValue(const std::string& key, const std::string& value,
                                const std::string& reason) const;

    // Reports the first member that no read asked for.
    void Done() const;

private:
    const nlohmann::json& _node;
    std::string _file;
    std::string _path;
    std::shared_ptr<std::set<std::string>> _read;
};

}  // namespace Velto::Runeclash::Data
