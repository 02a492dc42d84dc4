#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::input {

// One binding of an action to a control. A composite binding ("2DVector") has no control of its own; the
// bindings right after it that are part of the composite give its parts ("up", "down", "left", "right").
// Groups are the control schemes the binding belongs to, separated by ';'.
struct InputBinding {
    std::string name;  // the part's name for a part of a composite, else free
    std::string id;
    std::string path;
    std::string interactions;
    std::string groups;
    std::string action;  // the action's name within its map
    bool isComposite = false;
    bool isPartOfComposite = false;

    std::vector<std::string> GroupList() const;

    // A mask that matches the bindings of one group (control scheme).
    static InputBinding MaskByGroup(std::string group);
    // As a mask: every field that is set must match (path exactly, groups by sharing a group, action and name
    // and id exactly); flags are ignored. An empty mask matches everything.
    bool Matches(const InputBinding& binding) const;
};

}  // namespace engine::input
