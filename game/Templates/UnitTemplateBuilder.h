#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/TemplateRef.h"
#include "game/Configs/Units/UnitTemplateConfig.h"
#include "game/Templates/UnitClipTimings.h"

class Bullet;
class Unit;

// Builds a unit template from its authored numbers: the unit component (melee or ranged), a navigation agent,
// an animator with the unit's clip timings, the animation driver, the effect list, the anchors (health bar,
// hit spot, bullet spawn) and a model made of primitives in the template's colour.
class UnitTemplateBuilder {
public:
    // The template is named after config.Name. `bullet` is the ranged unit's bullet (ignored for melee).
    static engine::TemplateRef<Unit> Build(const Velto::Runeclash::Data::UnitTemplateConfig& config,
                                           const engine::TemplateRef<Bullet>& bullet,
                                           const UnitClipTimings& timings = {});
    // The animator graph of a unit: Idle, Move, Attack (blow event), Die and Win.
    static engine::anim::AnimatorControllerPtr BuildController(const std::string& name,
                                                               const UnitClipTimings& timings);
};
