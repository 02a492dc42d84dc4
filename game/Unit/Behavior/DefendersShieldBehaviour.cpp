/*
 * Wraps a unit's damage intake so that hits are swallowed while a Block buff is active on the
 * unit's buff receiver. Create builds the wrapper and adds the buff; TakeDamage then asks the
 * receiver at each hit and passes the damage inward when no Block is active. Health and offset
 * queries go straight to the wrapped intake, while the position comes from the unit's transform.
 */
#include "game/Unit/Behavior/DefendersShieldBehaviour.h"

#include "engine/core/Transform.h"
#include "game/Buff/BlockBuff.h"
#include "game/Buff/IBuffable.h"
#include "game/Skills/SkillConfigs/DefendersShieldSkillConfig.h"
#include "game/Unit/Behavior/SkillBehaviourTools.h"

namespace Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior {

using UnitSystem::SkillBehaviourTools;

// The buff needs a shared pointer to this object, which the constructor cannot supply, so it is
// added here afterwards. Without a receiver the wrapper is returned with no buff and lets hits
// through.
std::shared_ptr<DefendersShieldBehaviour> DefendersShieldBehaviour::Create(
    std::shared_ptr<IDamagable> previous, const ComponentContainer& container,
    const ::Velto::Velto_Runeclash::Skills::DefendersShieldSkillConfig& config, float value) {
    auto behaviour = std::make_shared<DefendersShieldBehaviour>(std::move(previous), container);
    if (behaviour->_buffReceiver != nullptr) {
        behaviour->_buffReceiver->Add(std::make_shared<Velto::BlockBuff>(
            Velto::EBuff::Block, behaviour, SkillBehaviourTools::RoundHalfEven(value),
            SkillBehaviourTools::Effect(config.Vfx)));
    }
    return behaviour;
}

DefendersShieldBehaviour::DefendersShieldBehaviour(std::shared_ptr<IDamagable> previous,
                                                   const ComponentContainer& container)
    : _previous(std::move(previous)),
      _unitTransform(container.TransformUnit),
      _buffReceiver(container.BuffReceiver) {}

float DefendersShieldBehaviour::OffsetDistance() const {
    return _previous->OffsetDistance();
}

float DefendersShieldBehaviour::HealthPercentage() const {
    return _previous->HealthPercentage();
}

glm::vec3 DefendersShieldBehaviour::GetPosition(const glm::vec3& /*from*/) const {
    return _unitTransform != nullptr ? _unitTransform->position() : glm::vec3(0.0f);
}

void DefendersShieldBehaviour::TakeDamage(float damage, const std::string& icon,
                                          const engine::Gradient* color) {
    if (HealthPercentage() <= 0.0f) {
        return;
    }
    // The question is about the kind of buff, not the instance added in Create, so a Block from
    // another source drops the hit as well.
    if (_buffReceiver != nullptr && _buffReceiver->IsActiveBuff(Velto::EBuff::Block)) {
        return;
    }
    _previous->TakeDamage(damage, icon, color);
}

}  // namespace Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior
