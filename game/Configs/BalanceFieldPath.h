#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Velto::Runeclash::Data {

// Where a value sits in its balance file ("DiceIds[2].Id"). Kept as a link to the enclosing path, a key
// and an index, so that the text is only built when a fault is reported. A path refers to its parent and
// to its key's characters without owning them: both must outlive it.
class BalanceFieldPath {
public:
    static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

    // The file itself.
    BalanceFieldPath() = default;
    // `parent`'s member `key` (none: `parent` itself), then its element `index` when given.
    BalanceFieldPath(const BalanceFieldPath* parent, std::string_view key, std::size_t index = kNoIndex)
        : _parent(parent), _key(key), _index(index) {}

    // Empty for the file itself.
    std::string Text() const;
    bool IsFile() const;

private:
    void Append(std::string& out) const;

    const BalanceFieldPath* _parent = nullptr;
    std::string_view _key;
    std::size_t _index = kNoIndex;
};

}  // namespace Velto::Runeclash::Data
