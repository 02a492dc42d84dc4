/*
 * Cuts one key's entry out of the save text by matching braces, without parsing the JSON.
 * GetStringByKey finds the quoted key and takes the last pair from GetPairIndexBrackets as the
 * entry's end.
 */
#include "game/Saves/SaveKeyFinder.h"

#include <stack>

namespace Velto {

std::string SaveKeyFinder::GetStringByKey(const std::string& rawStr, const std::string& key) const {
    const std::size_t start = rawStr.find('"' + key + '"');
    if (start == std::string::npos) {
        return {};
    }
    const auto pairs = GetPairIndexBrackets(rawStr, static_cast<int>(start));
    if (pairs.empty()) {
        return {};
    }
    std::size_t end = static_cast<std::size_t>(pairs.back().second);
    if (end + 1 < rawStr.size() && rawStr[end + 1] == ',') {
        ++end;
    }
    return rawStr.substr(start, end - start + 1);
}

// A negative startIndex counts as 0, and closing braces met before an opening one are skipped.
std::vector<std::pair<int, int>> SaveKeyFinder::GetPairIndexBrackets(const std::string& inputStr,
                                                                     int startIndex) const {
    std::vector<std::pair<int, int>> pairs;
    std::stack<int> open;
    for (int i = startIndex < 0 ? 0 : startIndex; i < static_cast<int>(inputStr.size()); ++i) {
        if (inputStr[i] == '{') {
            open.push(i);
        } else if (inputStr[i] == '}' && !open.empty()) {
            // Inner pairs close first: "K":{"a":{}} scanned from 0 gives (9, 10) and then (4, 11).
            pairs.emplace_back(open.top(), i);
            open.pop();
            if (open.empty()) {
                break;
            }
        }
    }
    return pairs;
}

}  // namespace Velto
