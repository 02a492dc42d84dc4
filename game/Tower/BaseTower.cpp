/*
 * Assembles a tower from shared properties, health, damage intake and a buff receiver, then passes
 * changes of health on to the tower's own events and its current look. Damage enters through the
 * intake, reaches the health, and comes back through the health's events to OnDamageTaked and
 * OnDied. Init has to come first: InitTowerViewer hands the look the enemy tower stored there, and
 * Restart and Upgrade throw without a health.
 */
#include "game/Tower/BaseTower.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Buff/TowerBuffReceiver.h"
#include "game/Skills/SelectedSkillsManager.h"
#include "game/Tower/MainTower.h"
#include "game/Tower/TowerDamageHandler.h"
#include "game/Tower/TowerHealth.h"
#include "game/Tower/TowerViewer.h"
#include "game/Unit/UnitProperties.h"

BaseTower::BaseTower() = default;

BaseTower::~BaseTower() = default;

void BaseTower::Init(int health, ::PlayerType playerType, MainTower* enemyTower,
                     Velto::Velto_Runeclash::Skills::SelectedSkillsManager* skillsManager) {
    // Runs before the fields below are replaced, because it unsubscribes from the old health and
    // the old selection. Otherwise a second Init would leave the earlier skill handler attached
    // and the tower would hear each selection twice.
    StopListening();
    _skillsManager = skillsManager;
    _playerType = playerType;
    _enemyTower = enemyTower;
    _properties = std::make_shared<UnitProperties>(gameObject().name());
    _properties->MaxHealth = static_cast<float>(health);
    // Set before the damage handler is built, since that copies the distance once in its
    // constructor.
    _properties->OffsetDistance = _offsetDistance;
    _health = std::make_shared<TowerHealth>(_properties);
    _damagable = std::make_shared<TowerDamageHandler>(_properties, _attackTarget, _health);
    _buffReceiver = std::make_shared<Velto::TowerBuffReceiver>();
    _diedHandler = _health->Died().Add([this] { OnDied(); });
    _changeHandler = _health->OnChangeHealth().Add([this](float damage) { OnDamageTaked(damage); });
    if (_skillsManager) {
        // Guarded: the selection may outlive the tower, or go first when the scene ends.
        engine::Ref<BaseTower> self(this);
        _skillHandler =
            _skillsManager->AddedNewSkill().Add([self](Velto::Velto_Runeclash::Skills::ISkill& skill) {
                if (BaseTower* tower = self.Get()) {
                    tower->OnSelectedNewSkill(skill);
                }
            });
    }
}

void BaseTower::InitTowerViewer(int index) {
    for (TowerViewer* look : _towerViews) {
        look->gameObject().SetActive(false);
    }
    // A negative index turns into a huge size_t, so at() throws for it as well.
    _currentTowerViewer = _towerViews.at(static_cast<std::size_t>(index));
    _currentTowerViewer->gameObject().SetActive(true);
    _currentTowerViewer->Init(_enemyTower);
}

void BaseTower::Prepare() {
    if (_currentTowerViewer != nullptr) {
        _currentTowerViewer->ChangeCurrentTower(0);
    }
}

void BaseTower::Restart() {
    if (!_health) {
        throw std::logic_error("The tower has not been initialised");
    }
    _health->Restart();
    if (_currentTowerViewer != nullptr) {
        _currentTowerViewer->Restart();
    }
}

void BaseTower::Upgrade(float value) {
    if (!_health) {
        throw std::logic_error("The tower has not been initialised");
    }
    // The health was built on these same properties, so the new maximum must be in place before
    // Restart refills to it.
    _properties->MaxHealth = value;
    _health->Restart();
}

void BaseTower::OnSelectedNewSkill(Velto::Velto_Runeclash::Skills::ISkill&) {}

// A hit below one point still raises the event: 12.9 arrives as 12, and 0.6 as 0.
void BaseTower::OnDamageTaked(float damage) {
    // The light haptic of a hit plays where the haptics service is wired in.
    _damageTaked.Invoke(static_cast<int>(std::trunc(damage)));
    if (_currentTowerViewer != nullptr) {
        _currentTowerViewer->AnimateDamageTaked();
    }
}

void BaseTower::OnDied() {
    _died.Invoke(*this);
    if (_currentTowerViewer != nullptr) {
        _currentTowerViewer->OnDied();
    }
}

void BaseTower::StopListening() {
    if (_health) {
        _health->Died().Remove(_diedHandler);
        _health->OnChangeHealth().Remove(_changeHandler);
    }
    if (_skillsManager) {
        _skillsManager->AddedNewSkill().Remove(_skillHandler);
    }
    // Zeroed so that an id from the former health or selection is not used on its successor.
    _diedHandler = _changeHandler = _skillHandler = 0;
}

void BaseTower::OnDestroy() {
    // The selection is left alone: it may already be gone, and its handler does nothing once the tower is.
    _skillsManager = nullptr;
    StopListening();
}
