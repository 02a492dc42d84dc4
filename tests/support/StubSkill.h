#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "game/Skills/ISkill.h"

namespace testing_support {

// A skill for tests: a plain configuration of the given type, trigger and category, open at level 1 unless a
// test changes LevelValue or Opened, and wraps that pass everything through (a test's subclass overrides
// what it records). Copies share their events.
class StubSkill : public Velto::Velto_Runeclash::Skills::ISkill {
public:
    StubSkill(Velto::Velto_Runeclash::Skills::SkillType type,
              Velto::Velto_Runeclash::Skills::SkillTriggerType trigger,
              Velto::Velto_Runeclash::Skills::SkillCategoryType category =
                  Velto::Velto_Runeclash::Skills::SkillCategoryType::General)
        : _config(std::to_string(static_cast<int>(type)), trigger, type, category) {}

    const std::string& UId() const override { return _config.UId(); }
    const Velto::Velto_Runeclash::Skills::SkillConfigBase& SkillConfig() const override { return _config; }

    std::shared_ptr<UnitSystem::IAction> WrapAction(std::shared_ptr<UnitSystem::IAction> action,
                                                    ComponentContainer) override {
        return action;
    }
    std::shared_ptr<IDamagable> WrapDamagable(std::shared_ptr<IDamagable> damagable,
                                              ComponentContainer) override {
        return damagable;
    }
    void WrapPassiveBuff(ComponentContainer) override {}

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

protected:
    Velto::Velto_Runeclash::Skills::SkillConfigBase _config;

private:
    std::shared_ptr<engine::Event<>> _levelIncreased = std::make_shared<engine::Event<>>();
    std::shared_ptr<engine::Event<>> _opened = std::make_shared<engine::Event<>>();
};

}  // namespace testing_support
