/*
 * Keeps a unit's attached effects and reuses them by template name. SpawnVfx looks for an existing
 * instance and either shows it again or takes a new one from the pool and parents it to the unit.
 * The deactivating methods only hide instances, so _vfxs keeps its entries and a later spawn finds
 * them.
 */
#include "game/Vfx/UnitVfxsContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Pool/PoolManager.h"
#include "game/Utils/ParticleController.h"

namespace Velto {

ParticleController* UnitVfxsContainer::GetParticleController(
    const engine::TemplateRef<ParticleController>& template_) const {
    for (ParticleController* vfx : _vfxs) {
        // The match relies on an instance bearing the same name as its template; renaming an
        // instance would make the next spawn create a second one.
        if (vfx->IsAlive() && vfx->gameObject().name() == template_.name()) {
            return vfx;
        }
    }
    return nullptr;
}

ParticleController* UnitVfxsContainer::GetVfx(
    const engine::TemplateRef<ParticleController>& vfxPrefab) const {
    return GetParticleController(vfxPrefab);
}

void UnitVfxsContainer::SpawnVfx(const engine::TemplateRef<ParticleController>& particleController,
                                 const glm::vec3& localPosition) {
    // The lookup includes hidden instances, which is what keeps it to one instance per template.
    if (GetParticleController(particleController) != nullptr) {
        ActivateVfx(particleController, localPosition);
    } else {
        CreateVfx(particleController, localPosition);
    }
}

void UnitVfxsContainer::CreateVfx(const engine::TemplateRef<ParticleController>& template_,
                                  const glm::vec3& localPosition) {
    ParticleController& made = PoolManager::GetPool(template_, transform().position());
    // Marks the effect as held, so ParticleController does not return it to the pool while this
    // list still points to it.
    made.SetHeld(true);
    // Parented first and placed second: localPosition is relative to the unit, so the effect
    // follows it from then on.
    made.transform().SetParent(&transform(), false);
    made.transform().SetLocalPosition(localPosition);
    _vfxs.push_back(&made);
}

void UnitVfxsContainer::ActivateVfx(const engine::TemplateRef<ParticleController>& template_,
                                    const glm::vec3& localPosition) {
    for (ParticleController* vfx : _vfxs) {
        if (vfx->IsAlive() && vfx->gameObject().name() == template_.name()) {
            // Enabling a hidden effect runs ParticleController::OnEnable, which plays it from the
            // start.
            vfx->gameObject().SetActive(true);
            vfx->transform().SetLocalPosition(localPosition);
        }
    }
}

void UnitVfxsContainer::DeactivateVfx(const engine::TemplateRef<ParticleController>& particleController) {
    for (ParticleController* vfx : _vfxs) {
        // Tests the object's own flag rather than its state in the hierarchy, so an effect is also
        // switched off while its unit is hidden and does not reappear with it.
        if (vfx->IsAlive() && vfx->gameObject().activeSelf() &&
            vfx->gameObject().name() == particleController.name()) {
            vfx->gameObject().SetActive(false);
        }
    }
}

// Hides every living effect whatever its template, and keeps them all for reuse.
void UnitVfxsContainer::Deactivate() {
    for (ParticleController* vfx : _vfxs) {
        if (vfx->IsAlive()) {
            vfx->gameObject().SetActive(false);
        }
    }
}

}  // namespace Velto
