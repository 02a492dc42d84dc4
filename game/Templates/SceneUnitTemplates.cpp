/*
 * Hands the balance's unit templates to the base library; the null check sits in a helper because
 * the base is initialised before the constructor body runs.
 */
#include "game/Templates/SceneUnitTemplates.h"

#include "engine/di/ArgumentNullException.h"
#include "game/Configs/GameBalance.h"

namespace {

const std::vector<Velto::Runeclash::Data::UnitTemplateConfig>& TemplatesOf(
    Velto::Runeclash::Data::GameBalance* balance) {
    if (balance == nullptr) {
        throw engine::di::ArgumentNullException("balance");
    }
    return balance->UnitTemplates;
}

}  // namespace

SceneUnitTemplates::SceneUnitTemplates(Velto::Runeclash::Data::GameBalance* balance)
    : UnitTemplateLibrary(TemplatesOf(balance)) {}
