#pragma once

#include <memory>

#include "game/Unit/ComponentContainer.h"
#include "game/Unit/Interfaces/IDamagable.h"

namespace Velto::Velto_Runeclash::Skills {
class DefendersShieldSkillConfig;
}

namespace Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior {

// A Block buff of round(v) seconds from the wrapping on; while it is active every hit is dropped. Made
// through Create: the buff watches this intake, so it must be shared first.
class DefendersShieldBehaviour final : public IDamagable {
public:
    static std::shared_ptr<DefendersShieldBehaviour> Create(
        std::shared_ptr<IDamagable> previous, const ComponentContainer& container,
        const ::Velto::Velto_Runeclash::Skills::DefendersShieldSkillConfig& config, float value);

    DefendersShieldBehaviour(std::shared_ptr<IDamagable> previous, const ComponentContainer& container);

    float OffsetDistance() const override;
    float HealthPercentage() const override;
    glm::vec3 GetPosition(const glm::vec3& from) const override;
    void TakeDamage(float damage, const std::string& icon = {},
                    const engine::Gradient* color = nullptr) override;

private:
    std::shared_ptr<IDamagable> _previous;
    engine::Transform* _unitTransform;
    std::shared_ptr<Velto::IBuffable> _buffReceiver;
};

}  // namespace Velto::Assets::Velto_Runeclash::Scripts::Unit::Behavior
