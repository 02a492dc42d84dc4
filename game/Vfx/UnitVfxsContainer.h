#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"

class ParticleController;

namespace Velto {

// The looping effects attached to a unit (buff and skill auras), recognised by their template's name; a unit
// never holds two instances of one template. Hidden instances stay under the unit for its whole life.
class UnitVfxsContainer final : public engine::Component {
public:
    UnitVfxsContainer() = default;

    void SpawnVfx(const engine::TemplateRef<ParticleController>& particleController,
                  const glm::vec3& localPosition);
    void DeactivateVfx(const engine::TemplateRef<ParticleController>& particleController);
    void Deactivate();
    ParticleController* GetVfx(const engine::TemplateRef<ParticleController>& vfxPrefab) const;
    ParticleController* GetParticleController(const engine::TemplateRef<ParticleController>& template_) const;

    const std::vector<ParticleController*>& Vfxs() const { return _vfxs; }

private:
    void CreateVfx(const engine::TemplateRef<ParticleController>& template_, const glm::vec3& localPosition);
    void ActivateVfx(const engine::TemplateRef<ParticleController>& template_,
                     const glm::vec3& localPosition);

    std::vector<ParticleController*> _vfxs;
};

}  // namespace Velto
