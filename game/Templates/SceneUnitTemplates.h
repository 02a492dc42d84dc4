#pragma once

#include "engine/di/Args.h"
#include "game/Templates/UnitTemplateLibrary.h"

namespace Velto::Runeclash::Data {
class GameBalance;
}

// The game scene's unit templates, built from the balance by the scene's container (and resolved as
// UnitTemplateLibrary by the sides that spawn units).
class SceneUnitTemplates final : public UnitTemplateLibrary {
public:
    using Inject = engine::di::Args<Velto::Runeclash::Data::GameBalance*>;

    explicit SceneUnitTemplates(Velto::Runeclash::Data::GameBalance* balance);
};
