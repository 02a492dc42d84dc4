#pragma once

#include <memory>
#include <string>

#include "game/Skills/ISkill.h"
#include "game/Unit/Interfaces/IAction.h"

namespace units_test {

// An attack wrapper that counts its blows and passes them on.
class CountingAction final : public UnitSystem::IAction {
public:
    explicit CountingAction(std::shared_ptr<UnitSystem::IAction> inner) : Inner(std::move(inner)) {}
    void SetTarget(ITargetable* target) override { Inner->SetTarget(target); }
    bool CheckDistance() override { return Inner->CheckDistance(); }
    void Execute() override {
        ++Executions;
        Inner->Execute();
    }
    std::shared_ptr<UnitSystem::IAction> Inner;
    int Executions = 0;
};

// A skill of any type and trigger whose wraps are recorded.
class FakeSkill final : public Velto::Velto_Runeclash::Skills::ISkill {
public:
    FakeSkill(Velto::Velto_Runeclash::Skills::SkillType type,
              Velto::Velto_Runeclash::Skills::SkillTriggerType trigger)
        : _config(std::to_string(static_cast<int>(type)), trigger, type) {}

    const std::string& UId() const override { return _config.UId(); }
    const Velto::Velto_Runeclash::Skills::SkillConfigBase& SkillConfig() const override { return _config; }

    std::shared_ptr<UnitSystem::IAction> WrapAction(std::shared_ptr<UnitSystem::IAction> currentAction,
                                                    ComponentContainer) override {
        ++Wraps;
        return std::make_shared<CountingAction>(std::move(currentAction));
    }
    std::shared_ptr<IDamagable> WrapDamagable(std::shared_ptr<IDamagable> currentAction,
                                              ComponentContainer) override {
        ++Wraps;
        return currentAction;
    }
    void WrapPassiveBuff(ComponentContainer) override { ++Wraps; }

    int Level() const override { return LevelValue; }
    void IncreaseLevel() override {
        ++LevelValue;
        _levelIncreased->Invoke();
    }
    engine::Event<>& LevelIncreasedEvent() override { return *_levelIncreased; }
    bool IsOpen() const override { return Opened; }
    engine::Event<>& OpenedEvent() override { return *_opened; }
    void Open() override { Opened = true; }

    int LevelValue = 1;
    bool Opened = true;

    int Wraps = 0;

private:
    Velto::Velto_Runeclash::Skills::SkillConfigBase _config;
    // Shared, so that a copied skill stays copyable.
    std::shared_ptr<engine::Event<>> _levelIncreased = std::make_shared<engine::Event<>>();
    std::shared_ptr<engine::Event<>> _opened = std::make_shared<engine::Event<>>();
};

}  // namespace units_test
