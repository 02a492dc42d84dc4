#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/Configs/BalanceValue.h"

namespace Velto::Runeclash::Data {

// A parsed balance file: its text and every value of it in a few blocks, read in one pass without a tree
// of separately allocated nodes. Plain files (ASCII text, the one-letter escapes, integers of up to 18
// digits, finite decimals, nesting up to kMaxDepth) are read straight from the text; anything else goes
// through the library, which also names the byte of every fault. The values are those the library reads.
class BalanceDocument {
public:
    static constexpr int kMaxDepth = 200;
    // The library's tree is taken over up to this nesting; a file nested deeper is refused.
    static constexpr int kMaxLibraryDepth = 2000;

    // A text that is not JSON throws BalanceLoadError naming the file and the byte where it broke (or the
    // number no double holds).
    static std::unique_ptr<BalanceDocument> Parse(const std::string& file, std::string text);
    // The plain reading alone: nothing, and no error, for a text only the library reads (or that is not
    // JSON).
    static std::unique_ptr<BalanceDocument> TryParsePlain(std::string text);

    BalanceDocument(const BalanceDocument&) = delete;
    BalanceDocument& operator=(const BalanceDocument&) = delete;

    const BalanceValue& Root() const { return _root; }

private:
    class Reader;

    BalanceDocument() = default;

    // Room for `count` values of T (trivially copied) that lives as long as the document.
    template <typename T>
    T* Take(std::size_t count);
    BalanceValue FromJson(const std::string& file, const nlohmann::json& value, int depth);
    const char* Keep(const char* text, std::size_t size);

    std::string _text;
    std::vector<std::unique_ptr<std::byte[]>> _blocks;
    std::byte* _free = nullptr;
    std::size_t _left = 0;
    BalanceValue _root;
};

}  // namespace Velto::Runeclash::Data
