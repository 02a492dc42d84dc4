/*
 * Turns a text list of skills into checked entries, then applies them to the game's managers.
 * Parse throws on the first bad item, so no partial list comes back. Apply raises levels and
 * Select puts skills among the selected ones; each takes the same entries and can be called
 * without the other.
 */
#include "game/Skills/DesignerSkills.h"

#include <set>
#include <sstream>
#include <stdexcept>

#include "game/Skills/OpenSkillManager.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Skills/SkillImplementation/SkillBase.h"
#include "game/Skills/SkillManager.h"

namespace Velto::Velto_Runeclash::Skills {

namespace {

// Parse casts numbers up to this bound straight to SkillType, so it has to agree with that enum.
constexpr int kTypeCount = 49;

// A whole decimal number in [min, max], or none.
bool ReadNumber(const std::string& text, int min, int max, int& out) {
    // Three digits at most keep the sum below 1000, so it cannot overflow. Leading zeros count:
    // "007" reads as 7, "0007" is refused.
    if (text.empty() || text.size() > 3) {
        return false;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    if (value < min || value > max) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace

std::vector<DesignerSkills::Entry> DesignerSkills::Parse(const std::string& text, const std::string& option) {
    const std::string usage = " (a list of type:level, such as 38:2,40:1, types 1 to " +
                              std::to_string(kTypeCount) + ", levels 1 to " +
                              std::to_string(SkillBase::kMaxLevel) + ")";
    if (text.empty()) {
        throw std::invalid_argument(option + " needs skills" + usage);
    }
    std::vector<Entry> entries;
    std::set<int> seen;
    std::stringstream list(text);
    std::string item;
    // An empty item between two commas has no colon and is refused in the loop.
    while (std::getline(list, item, ',')) {
        const std::size_t colon = item.find(':');
        int type = 0;
        int level = 0;
        // The split is at the first colon, so in "38:2:1" the level text is "2:1", which fails on
        // its second character.
        if (colon == std::string::npos || !ReadNumber(item.substr(0, colon), 1, kTypeCount, type) ||
            !ReadNumber(item.substr(colon + 1), 1, SkillBase::kMaxLevel, level)) {
            throw std::invalid_argument(option + ": '" + item + "' is not a skill type:level" + usage);
        }
        if (!seen.insert(type).second) {
            throw std::invalid_argument(option + ": the skill " + std::to_string(type) + " is named twice");
        }
        entries.push_back(Entry{static_cast<SkillType>(type), level});
    }
    // getline yields no empty item after a final comma, so "38:2," would otherwise pass as "38:2".
    if (text.back() == ',') {
        throw std::invalid_argument(option + ": the list ends with a comma" + usage);
    }
    return entries;
}

void DesignerSkills::Apply(const std::vector<Entry>& entries, SkillManager& skills,
                           OpenSkillManager& openSkills) {
    for (const Entry& entry : entries) {
        const auto skill = skills.GetSpellByType(entry.type);
        // Levels are only raised: a skill at level 1 with 3 asked for takes two steps if each adds
        // one, and a skill already at 3 is left alone. The loop relies on AddOpenSkill raising
        // Level().
        while (skill->Level() < entry.level) {
            openSkills.AddOpenSkill(skill.get());
        }
    }
}

void DesignerSkills::Select(const std::vector<Entry>& entries, SkillManager& skills,
                            SelectedSkillsManager& selected) {
    for (const Entry& entry : entries) {
        // Skills selected earlier are passed over, so repeating the call does not add them again.
        if (selected.IsSkillSelected(entry.type)) {
            continue;
        }
        // A type for which the manager returns no skill is passed over without an error.
        if (std::shared_ptr<ISkill> skill = skills.GetSpellByType(entry.type)) {
            selected.AddSkill(std::move(skill));
        }
    }
}

}  // namespace Velto::Velto_Runeclash::Skills
