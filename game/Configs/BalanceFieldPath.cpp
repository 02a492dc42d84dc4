/*
 * Builds the text of a path recursively, the outermost link first, so that keys and indexes come
 * out in reading order.
 */
#include "game/Configs/BalanceFieldPath.h"

namespace Velto::Runeclash::Data {

std::string BalanceFieldPath::Text() const {
    std::string out;
    Append(out);
    return out;
}

bool BalanceFieldPath::IsFile() const {
    return _key.empty() && _index == kNoIndex && (_parent == nullptr || _parent->IsFile());
}

void BalanceFieldPath::Append(std::string& out) const {
    if (_parent != nullptr) {
        _parent->Append(out);
    }
    if (!_key.empty()) {
        // A first key gets no dot: "DiceIds" with index 2, then "Id", gives "DiceIds[2].Id".
        if (!out.empty()) {
            out += '.';
        }
        out += _key;
    }
    if (_index != kNoIndex) {
        out += '[';
        out += std::to_string(_index);
        out += ']';
    }
}

}  // namespace Velto::Runeclash::Data
