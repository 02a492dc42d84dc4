/*
 * Declares the component that ties a battle sound to the main tower's death.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class MainTower;

// Plays the tower's explosion at its fall.
class TowerSfx final : public engine::Component {
public:
    TowerSfx() = default;

    std::string _explosion = "TowerExplosion";

    int PlayedCount() const { return _played; }

    void Awake() override;
    void OnDestroy() override;

private:
    MainTower* _mainTower = nullptr;
    engine::EventHandlerId _handler = 0;
    // Deaths heard, which may exceed the sounds really played.
    int _played = 0;
};
