#include "game/Skills/SkillImplementation/ShieldWallSkill.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/UI/UIHandler.h"
#include "game/Unit/Behavior/ShieldWallBehaviour.h"
#include "game/Unit/Unit.h"

namespace Velto::Velto_Runeclash::Skills {

HealthBarsContainer* ShieldWallSkill::HealthBars() {
    // The battle canvas's bars, from the screen shell of the running scene.
    auto* handler = engine::World::Current().Scenes().FindObjectOfType<Velto::Runeclash::UI::UIHandler>();
    return handler != nullptr ? handler->HealthBars() : nullptr;
}

std::shared_ptr<IDamagable> ShieldWallSkill::WrapDamagable(std::shared_ptr<IDamagable> currentAction,
                                                           ComponentContainer container) {
    const float value = _config.GetValue(Level());
    auto behaviour = std::make_shared<UnitSystem::ShieldWallBehaviour>(std::move(currentAction), container,
                                                                       _config, value, HealthBars());
    // With a charge the tower binds no bar to this life; the last charge binds it.
    if (behaviour->ShieldCount() > 0 && container.TransformUnit != nullptr) {
        if (auto* unit = container.TransformUnit->gameObject().GetComponent<Unit>()) {
            unit->SetHealthBarHeld(true);
        }
    }
    return behaviour;
}

}  // namespace Velto::Velto_Runeclash::Skills
