/*
 * Switches a tower between its standing and destroyed models, pulses it on damage and fades it
 * near units. Init must run first: it picks model 0 and records the scale that every later switch
 * and pulse goes back to. Until then, model changes and pulses do nothing. Update runs the fade
 * apart from the models, easing one shared alpha and writing it to the listed renderers.
 */
#include "game/Tower/TowerViewer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"
#include "game/Pool/PoolManager.h"
#include "game/Tower/MainTower.h"
#include "game/Unit/Unit.h"
#include "game/Utils/ParticleController.h"

void TowerViewer::Init(MainTower* enemyTower) {
    _enemyTower = enemyTower;
    // The models are checked before the first one is read.
    if (_towerViewes.size() < 2 || _towerViewes[1] == nullptr) {
        throw std::invalid_argument("died model is null");
    }
    if (_towerViewes[0] == nullptr) {
        throw std::invalid_argument("standing model is null");
    }
    _currentTowerView = _towerViewes[0];
    // Taken from model 0 only, yet ChangeCurrentTower applies it to whichever model it shows.
    _defaultScale = _currentTowerView->localScale();
}

void TowerViewer::ChangeCurrentTower(int index) {
    if (_currentTowerView == nullptr) {
        return;
    }
    // A pulse still running would go on scaling the model being hidden, so it is stopped before
    // the scale is restored.
    _tween.Kill();
    _currentTowerView->gameObject().SetActive(false);
    _currentTowerView->SetLocalScale(_defaultScale);
    // The index is checked by at(), which throws std::out_of_range for one outside the list; a
    // negative index turns into a huge one and throws too.
    _currentTowerView = _towerViewes.at(static_cast<std::size_t>(index));
    _currentTowerView->gameObject().SetActive(true);
    _currentTowerView->SetLocalScale(_defaultScale);
}

void TowerViewer::Prepare() {
    ChangeCurrentTower(0);
}

void TowerViewer::Restart() {
    ChangeCurrentTower(0);
    _damageViewer.Reset();
}

void TowerViewer::AnimateDamageTaked() {
    _tween.Kill();
    if (_currentTowerView == nullptr) {
        return;
    }
    // A hit during a pulse must start from the default scale; otherwise the new pulse would begin,
    // and end, partly swollen.
    _currentTowerView->SetLocalScale(_defaultScale);
    // Swells and returns in twice the duration.
    _tween = engine::tween::ScaleTo(*_currentTowerView, _defaultScale * _damageScaleModifier, _duration)
                 .SetEase(engine::tween::Ease::Linear)
                 .SetLoops(2, engine::tween::LoopType::Yoyo);
    _damageViewer.Blink();
}

void TowerViewer::OnDied() {
    if (_dieEffect && _dieEffectSpot != nullptr) {
        PoolManager::GetPool(_dieEffect, _dieEffectSpot->position(),
                             engine::Transform::LookRotation(_dieEffectSpot->forward()));
    }
    // The model changes even when no effect or spot is set.
    ChangeCurrentTower(1);
}

void TowerViewer::Update() {
    if (!_useTransparent) {
        return;
    }
    // Only the drawing shows the fade: with the render system off the field is not searched each frame,
    // and once drawing resumes the fade eases to what it should be.
    const auto* render = gameObject().world().TryExtension<engine::render::RenderSystem>();
    if (render != nullptr && !render->enabled()) {
        return;
    }
    float wanted = 1.0f;
    if (_enemyTower != nullptr) {
        const glm::vec3 position = transform().position();
        for (const Unit* unit : _enemyTower->Units()) {
            if (glm::distance(unit->transform().position(), position) < _distanceForTransparant) {
                wanted = _minAlpha;
                break;
            }
        }
    }
    const float dt = gameObject().world().GetClock().deltaTime();
    // Moves a share of the remaining distance each frame. At speed 5 and a 0.02 s frame the share
    // is 0.1, so 1.0 heading for 0.3 becomes 0.93. The clamp keeps a long frame from overshooting.
    _currentAlpha += (wanted - _currentAlpha) * std::clamp(dt * _speedAlphaChange, 0.0f, 1.0f);
    if (std::abs(_currentAlpha - wanted) <= 0.05f) {
        return;  // close enough: the materials keep the last written alpha
    }
    for (engine::render::MeshRenderer* renderer : _renderers) {
        if (renderer == nullptr || !renderer->IsAlive()) {
            continue;
        }
        engine::render::Material& material = renderer->material();
        engine::render::Color color = material.color();
        color.a = _currentAlpha;
        material.SetColor(color);
    }
}

void TowerViewer::OnDestroy() {
    _tween.Kill();
}
