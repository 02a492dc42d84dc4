#pragma once

namespace Velto::Velto_Runeclash::Skills {

// When a skill acts on a unit; the unit applies a skill by this value (no value 0).
enum class SkillTriggerType {
    OnDamageTake = 1,
    OnCrit = 2,
    OnAttack = 3,
    OnLevelComplete = 4,
    PassiveBuff = 5,
};

}  // namespace Velto::Velto_Runeclash::Skills
