#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/Unit/Interfaces/ITargetable.h"
#include "game/Unit/PlayerType.h"

namespace engine {
class Transform;
}
namespace Velto::Velto_Runeclash::Skills {
class ISkill;
class SelectedSkillsManager;
}  // namespace Velto::Velto_Runeclash::Skills

class MainTower;
class TowerViewer;
class UnitProperties;

// A side's tower as a target: health, the damage intake that defines where attackers aim, its looks (one per
// environment), and its fall. A fallen tower stays fallen until Restart.
class BaseTower : public engine::Component, public ITargetable {
public:
    ~BaseTower() override;

    // Builds the tower's parts at full `health` and listens to its health and to the skill selection.
    void Init(int health, ::PlayerType playerType, MainTower* enemyTower,
              Velto::Velto_Runeclash::Skills::SelectedSkillsManager* skillsManager);
    // Shows the look for an environment index (throws std::out_of_range for an index past the looks).
    void InitTowerViewer(int index);
    // The current look shows the standing model.
    void Prepare();
    // Full health, standing model, damage flash reset.
    void Restart();
    // MaxHealth = value, then full health.
    void Upgrade(float value);

    // Raised once at the fall.
    engine::Event<BaseTower&>& Died() { return _died; }
    // Each non-lethal hit, with the damage truncated towards zero.
    engine::Event<int>& DamageTaked() { return _damageTaked; }

    // --- ITargetable ---
    std::shared_ptr<IDamagable> Damagable() const override { return _damagable; }
    IDamagable* PeekDamagable() const override { return _damagable.get(); }
    std::shared_ptr<IHealth> Health() const override { return _health; }
    std::shared_ptr<Velto::IBuffable> BuffReceiver() const override { return _buffReceiver; }
    int Workload() const override { return _workload; }
    engine::Object* TargetObject() override { return this; }
    void SetWorkload(int value) override { _workload = value; }

    ::PlayerType GetPlayerType() const { return _playerType; }
    MainTower* EnemyTower() const { return _enemyTower; }
    TowerViewer* CurrentTowerViewer() const { return _currentTowerViewer; }
    const std::vector<TowerViewer*>& TowerViews() const { return _towerViews; }
    engine::Transform* AttackTarget() const { return _attackTarget; }
    const std::shared_ptr<UnitProperties>& Properties() const { return _properties; }
    // The round's skills (none allowed); it must outlive the tower.
    Velto::Velto_Runeclash::Skills::SelectedSkillsManager* SkillsManager() const { return _skillsManager; }

    void OnDestroy() override;

protected:
    BaseTower();

    virtual void OnSelectedNewSkill(Velto::Velto_Runeclash::Skills::ISkill& skill);
    virtual void OnDied();

    // Authored.
    std::vector<TowerViewer*> _towerViews;
    engine::Transform* _attackTarget = nullptr;
    float _offsetDistance = 5.0f;

private:
    friend class TowerTemplateBuilder;

    void OnDamageTaked(float damage);
    void StopListening();

    std::shared_ptr<UnitProperties> _properties;
    TowerViewer* _currentTowerViewer = nullptr;
    Velto::Velto_Runeclash::Skills::SelectedSkillsManager* _skillsManager = nullptr;
    MainTower* _enemyTower = nullptr;
    std::shared_ptr<IDamagable> _damagable;
    std::shared_ptr<IHealth> _health;
    std::shared_ptr<Velto::IBuffable> _buffReceiver;
    int _workload = 0;
    ::PlayerType _playerType = ::PlayerType::None;
    engine::Event<BaseTower&> _died;
    engine::Event<int> _damageTaked;
    engine::EventHandlerId _diedHandler = 0;
    engine::EventHandlerId _changeHandler = 0;
    engine::EventHandlerId _skillHandler = 0;
};
