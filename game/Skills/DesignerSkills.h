#pragma once

#include <string>
#include <vector>

#include "game/Skills/SkillType.h"

namespace Velto::Velto_Runeclash::Skills {

class OpenSkillManager;
class SelectedSkillsManager;
class SkillManager;

// Skills a designer opens for a run from the command line ("38:2,40:1": type:level), gained as a player
// would gain them, so they are owned and saved like any other.
class DesignerSkills {
public:
    struct Entry {
        SkillType type = SkillType::MidasTouch;
        int level = 1;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // Throws std::invalid_argument, the text naming the option, for anything but a list of distinct
    // type:level pairs with types 1 to 49 and levels 1 to 5.
    static std::vector<Entry> Parse(const std::string& text, const std::string& option = "--skills");
    // Gains each skill until it stands at its level at least (a higher level stays).
    static void Apply(const std::vector<Entry>& entries, SkillManager& skills, OpenSkillManager& openSkills);
    // Selects each skill for the round, in the listed order, as a pick would (a type already selected stays
    // as it is). The round's restart empties the selection, so a caller selects again for every round.
    static void Select(const std::vector<Entry>& entries, SkillManager& skills,
                       SelectedSkillsManager& selected);
};

}  // namespace Velto::Velto_Runeclash::Skills
