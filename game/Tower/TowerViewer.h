#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"
#include "engine/tween/Tween.h"
#include "game/Visual/DamageViewer.h"

namespace engine::render {
class MeshRenderer;
}

class MainTower;
class ParticleController;

// One look of a tower: model 0 standing, model 1 destroyed, a damage pulse, and a see-through fade while
// enemy units stand close to it (followed only while the render system draws).
class TowerViewer final : public engine::Component {
public:
    TowerViewer() = default;

    // Throws std::invalid_argument("died model is null") without a destroyed model.
    void Init(MainTower* enemyTower);
    void Prepare();
    void Restart();
    void AnimateDamageTaked();
    void OnDied();
    void ChangeCurrentTower(int index);

    const std::vector<engine::Transform*>& TowerViewes() const { return _towerViewes; }
    DamageViewer& GetDamageViewer() { return _damageViewer; }
    engine::Transform* CurrentTowerView() const { return _currentTowerView; }
    float CurrentAlpha() const { return _currentAlpha; }

    void Update() override;
    void OnDestroy() override;

private:
    friend class TowerTemplateBuilder;

    // Authored.
    std::vector<engine::Transform*> _towerViewes;
    DamageViewer _damageViewer;
    engine::Transform* _dieEffectSpot = nullptr;
    engine::TemplateRef<ParticleController> _dieEffect;
    float _damageScaleModifier = 1.5f;
    bool _useTransparent = false;
    float _distanceForTransparant = 1.0f;
    float _speedAlphaChange = 5.0f;
    std::vector<engine::render::MeshRenderer*> _renderers;
    float _minAlpha = 0.3f;

    float _currentAlpha = 1.0f;
    engine::Transform* _currentTowerView = nullptr;
    glm::vec3 _defaultScale{1.0f};
    float _duration = 0.1f;
    engine::tween::Tween _tween;
    MainTower* _enemyTower = nullptr;
};
