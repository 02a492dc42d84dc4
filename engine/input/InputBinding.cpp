/*
 * Filters bindings by using one InputBinding as a mask over another. Matches compares only the
 * fields the mask has set, and takes both group texts apart with GroupList, so the order of groups
 * within the text doesn't matter.
 */
#include "engine/input/InputBinding.h"

#include <algorithm>

namespace engine::input {

// Splits at ';' and drops empty pieces: "a;;b" gives "a" and "b", and an empty text gives no
// groups. Spaces are kept as part of a name.
std::vector<std::string> InputBinding::GroupList() const {
    std::vector<std::string> result;
    std::size_t begin = 0;
    while (begin <= groups.size()) {
        // Without a further ';' the end is the text's size, so begin then passes the size and the
        // loop stops.
        const std::size_t end = std::min(groups.find(';', begin), groups.size());
        if (end > begin) {
            result.emplace_back(groups.substr(begin, end - begin));
        }
        begin = end + 1;
    }
    return result;
}

InputBinding InputBinding::MaskByGroup(std::string group) {
    InputBinding mask;
    mask.groups = std::move(group);
    return mask;
}

bool InputBinding::Matches(const InputBinding& binding) const {
    if (!path.empty() && path != binding.path) {
        return false;
    }
    if (!action.empty() && action != binding.action) {
        return false;
    }
    if (!name.empty() && name != binding.name) {
        return false;
    }
    if (!id.empty() && id != binding.id) {
        return false;
    }
    if (!groups.empty()) {
        const std::vector<std::string> wanted = GroupList();
        const std::vector<std::string> has = binding.GroupList();
        // One shared group is enough: a mask "A;B" matches a binding in "B;C". A mask of
        // separators alone, such as ";", wants no group and so matches nothing.
        const bool shares = std::any_of(wanted.begin(), wanted.end(), [&](const std::string& g) {
            return std::find(has.begin(), has.end(), g) != has.end();
        });
        if (!shares) {
            return false;
        }
    }
    return true;
}

}  // namespace engine::input
