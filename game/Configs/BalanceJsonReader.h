#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/Configs/BalanceFieldPath.h"
#include "game/Configs/BalanceValue.h"

namespace Velto::Runeclash::Data {

// Reads one record of a balance file field by field, checking types and ranges. Every fault
// throws BalanceLoadError with the file, the field's path ("DiceIds[2].Id") and the value.
// Fields not read by the time Done() is called are reported as unknown (a misspelt name; of several, the
// first by name).
// A reader refers to its node, its file's name and its path without copying them: they must outlive it
// (readers of members point at their parent's path, so a reader is neither copied nor moved).
class BalanceJsonReader {
public:
    BalanceJsonReader(const BalanceValue& node, const std::string& file, BalanceFieldPath path);
    BalanceJsonReader(const BalanceJsonReader&) = delete;
    BalanceJsonReader& operator=(const BalanceJsonReader&) = delete;

    // A short description of a value for messages (containers are not printed in full).
    static std::string Describe(const BalanceValue& value);
    static std::string Describe(const nlohmann::json& value);

    const std::string& File() const { return _file; }
    const BalanceFieldPath& Path() const { return _path; }
    const BalanceValue& Node() const { return _node; }
    // The path of a member; `key` must outlive the result.
    BalanceFieldPath FieldPath(std::string_view key) const { return BalanceFieldPath(&_path, key); }

    bool Has(std::string_view key) const;
    // The raw member (must exist); marks it read.
    const BalanceValue& Member(std::string_view key) const;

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
    const BalanceValue& Array(std::string_view key, std::size_t minCount) const;
    // A reader of an object member.
    BalanceJsonReader Object(std::string_view key) const;

    // Reads a value that is not a member (an element of an array of numbers).
    static int IntValue(const BalanceValue& value, const std::string& file, const BalanceFieldPath& path,
                        int min, int max);
    static float FloatValue(const BalanceValue& value, const std::string& file, const BalanceFieldPath& path,
                            float min, float max);

    [[noreturn]] void Fail(std::string_view key, const BalanceValue& value, const std::string& reason) const;
    [[noreturn]] void Fail(std::string_view key, const nlohmann::json& value,
                           const std::string& reason) const;
    [[noreturn]] void FailValue(std::string_view key, const std::string& value,
                                const std::string& reason) const;

    // Reports the first member that no read asked for.
    void Done() const;

private:
    // The member, marked read; none when absent. Records are mostly read in their file's order: the member
    // after the last one found is tried first, in line, and only then the whole record.
    const BalanceValue* Find(std::string_view key) const {
        if (_next < _node.Size()) {
            const BalanceValue::Member& member = _node.Members()[_next];
            if (member.keySize == key.size() &&
                BalanceValue::SameText(member.keyText, key.data(), key.size())) {
                MarkRead(_next);
                ++_next;
                return &member.value;
            }
        }
        return Search(key);
    }
    // A required member that is not there (out of line: the readers' own frames stay small).
    [[noreturn, gnu::noinline, gnu::cold]] void FailMissing(std::string_view key) const;
    // Find past the member after the last one found.
    [[gnu::noinline]] const BalanceValue* Search(std::string_view key) const;
    void MarkRead(std::size_t index) const {
        const std::uint64_t bit = std::uint64_t{1} << (index % 64);
        std::uint64_t& word =
            index < kInlineWords * 64 ? _read[index / 64] : _moreRead[index / 64 - kInlineWords];
        if ((word & bit) == 0) {
            word |= bit;
            ++_readCount;
        }
    }
    bool WasRead(std::size_t index) const;

    const BalanceValue& _node;
    const std::string& _file;
    BalanceFieldPath _path;
    // Where the next search starts: the member after the last one found.
    mutable std::size_t _next = 0;
    // A bit per member read so far; records have a few dozen fields at most, so most fit inline.
    static constexpr std::size_t kInlineWords = 2;
    mutable std::array<std::uint64_t, kInlineWords> _read{};
    mutable std::vector<std::uint64_t> _moreRead;
    mutable std::size_t _readCount = 0;
};

}  // namespace Velto::Runeclash::Data
