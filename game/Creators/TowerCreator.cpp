/*
 * Builds a tower by handing the template and parent straight to engine::Instantiate.
 */
#include "game/Creators/TowerCreator.h"

#include "engine/core/Instantiate.h"
#include "game/Tower/MainTower.h"

MainTower& TowerCreator::Create(const engine::TemplateRef<MainTower>& prefab, engine::Transform* parent) {
    return engine::Instantiate(prefab, parent);
}
