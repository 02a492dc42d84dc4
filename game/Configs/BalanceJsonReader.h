#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Configs/BalanceFieldPath.h"

namespace Velto::Runeclash::Data {

// Reads one JSON object of a balance file field by field, checking types and ranges. Every fault
// throws BalanceLoadError with the file, the field's path ("DiceIds[2].Id") and the value.
// Fields not read by the time Done() is called are reported as unknown (a misspelt name).
// A reader refers to its node, its file's name and its path without copying them: they must outlive it
// (readers of members point at their parent's path, so a reader is neither copied nor moved).
class BalanceJsonReader {
public:
    BalanceJsonReader(const nlohmann::json& node, const std::string& file, BalanceFieldPath path);
    BalanceJsonReader(const BalanceJsonReader&) = delete;
    BalanceJsonReader& operator=(const BalanceJsonReader&) = delete;

    // Parses a whole file; a text that is not JSON names the file and the byte where it broke (or the
    // number no double holds).
    static nlohmann::json Parse(const std::string& file, const std::string& text);
    // A short description of a value for messages (containers are not printed in full).
    static std::string Describe(const nlohmann::json& value);

    const std::string& File() const { return _file; }
    const BalanceFieldPath& Path() const { return _path; }
    const nlohmann::json& Node() const { return _node; }
    // The path of a member; `key` must outlive the result.
    BalanceFieldPath FieldPath(std::string_view key) const { return BalanceFieldPath(&_path, key); }

    bool Has(std::string_view key) const;
    // The raw member (must exist); marks it read.
    const nlohmann::json& Member(std::string_view key) const;

    int Int(std::string_view key, int min, int max, std::optional<int> fallback = std::nullopt) const;
    float Float(std::string_view key, float min, float max,
                std::optional<float> fallback = std::nullopt) const;
    double Double(std::string_view key, double min, double max,
                  std::optional<double> fallback = std::nullopt) const;
    bool Bool(std::string_view key, std::optional<bool> fallback = std::nullopt) const;
    std::string String(std::string_view key, std::optional<std::string> fallback = std::nullopt) const;
    // A list of strings; empty when absent.
    std::vector<std::string> Strings(std::string_view key) const;
    // An array member with at least minCount elements.
    const nlohmann::json& Array(std::string_view key, std::size_t minCount) const;
    // A reader of an object member.
    BalanceJsonReader Object(std::string_view key) const;

    // Reads a value that is not a member (an element of an array of numbers).
    static int IntValue(const nlohmann::json& value, const std::string& file, const BalanceFieldPath& path,
                        int min, int max);
    static float FloatValue(const nlohmann::json& value, const std::string& file,
                            const BalanceFieldPath& path, float min, float max);

    [[noreturn]] void Fail(std::string_view key, const nlohmann::json& value,
                           const std::string& reason) const;
    [[noreturn]] void FailValue(std::string_view key, const std::string& value,
                                const std::string& reason) const;

    // Reports the first member that no read asked for.
    void Done() const;

private:
    // The member, marked read; none when absent.
    const nlohmann::json* Find(std::string_view key) const;
    void MarkRead(const nlohmann::json* member) const;
    bool WasRead(const nlohmann::json* member) const;

    const nlohmann::json& _node;
    const std::string& _file;
    BalanceFieldPath _path;
    // The members read so far; records have a few dozen fields at most, so most fit inline.
    static constexpr std::size_t kInlineReads = 32;
    mutable std::array<const nlohmann::json*, kInlineReads> _read{};
    mutable std::size_t _readCount = 0;
    mutable std::vector<const nlohmann::json*> _moreRead;
};

}  // namespace Velto::Runeclash::Data
