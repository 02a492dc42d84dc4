/*
 * Looks up game speeds by position, and unit templates and enemies by exact name, the first match
 * winning.
 */
#include "game/Configs/GameBalance.h"

namespace Velto::Runeclash::Data {

float GameBalance::GetGeneralMultiplierSpeed(int index) const {
    // A negative index becomes a huge size_t, so at() throws for it as well.
    return MultiplierSpeedOnGame.at(static_cast<std::size_t>(index)).MultiplierSpeedOnGame;
}

const UnitTemplateConfig* GameBalance::FindUnitTemplate(const std::string& name) const {
    for (const auto& unitTemplate : UnitTemplates) {
        if (unitTemplate.Name == name) {
            return &unitTemplate;
        }
    }
    return nullptr;
}

const EnemyNameAndPrefab* GameBalance::FindEnemy(const std::string& name) const {
    for (const auto& enemy : EnemyPrefabs) {
        if (enemy.Name == name) {
            return &enemy;
        }
    }
    return nullptr;
}

}  // namespace Velto::Runeclash::Data
