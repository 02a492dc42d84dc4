#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Velto {

// Finds one key's entry in the save file's text, for tools that look at the text itself.
class SaveKeyFinder {
public:
    // The text of key's entry: from the quoted key through the brace that closes the first "{" after
    // it, plus one comma right after that brace. Empty when the quoted key or a brace after it is not
    // in the text.
    std::string GetStringByKey(const std::string& rawStr, const std::string& key) const;

    // From startIndex: every (open, close) pair of matching braces, in the order they closed, up to the
    // brace that closes the first "{".
    std::vector<std::pair<int, int>> GetPairIndexBrackets(const std::string& inputStr, int startIndex) const;
};

}  // namespace Velto
