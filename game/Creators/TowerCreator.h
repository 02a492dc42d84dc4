#pragma once

#include "game/Creators/Creator.h"

class MainTower;

// Instantiates a tower template under a parent.
class TowerCreator final : public Creator<MainTower> {
public:
    MainTower& Create(const engine::TemplateRef<MainTower>& prefab, engine::Transform* parent) override;
};
