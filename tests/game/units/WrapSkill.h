/*
 * Lets a test inject wrap behaviour as a plain function instead of writing a new skill class. The
 * constructor chosen fixes both the trigger and the one wrap function that is filled; the matching
 * Wrap method forwards to it and returns its result unchanged. Level, opening and passive buffs
 * are fixed answers or do nothing.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/Skills/ISkill.h"

namespace units_test {

// A skill whose wrap builds the given behaviour: the unit applies it by trigger as it applies any skill.
class WrapSkill final : public Velto::Velto_Runeclash::Skills::ISkill {
public:
    using ActionWrap = std::function<std::shared_ptr<UnitSystem::IAction>(
        std::shared_ptr<UnitSystem::IAction>, const ComponentContainer&)>;
    using DamageWrap =
        std::function<std::shared_ptr<IDamagable>(std::shared_ptr<IDamagable>, const ComponentContainer&)>;

    // An action wrap is tied to OnAttack. _damage stays empty, so calling WrapDamagable on such a
    // skill throws std::bad_function_call.
    explicit WrapSkill(ActionWrap wrap)
        : _config("wrap", Velto::Velto_Runeclash::Skills::SkillTriggerType::OnAttack,
                  Velto::Velto_Runeclash::Skills::SkillType{}),
          _action(std::move(wrap)) {}
    // The reverse pairing: OnDamageTake with _action left empty, so only WrapDamagable may be
    // called.
    explicit WrapSkill(DamageWrap wrap)
        : _config("wrap", Velto::Velto_Runeclash::Skills::SkillTriggerType::OnDamageTake,
                  Velto::Velto_Runeclash::Skills::SkillType{}),
          _damage(std::move(wrap)) {}

    const std::string& UId() const override { return _config.UId(); }
    const Velto::Velto_Runeclash::Skills::SkillConfigBase& SkillConfig() const override { return _config; }
    std::shared_ptr<UnitSystem::IAction> WrapAction(std::shared_ptr<UnitSystem::IAction> action,
                                                    ComponentContainer container) override {
        return _action(std::move(action), container);
    }
    std::shared_ptr<IDamagable> WrapDamagable(std::shared_ptr<IDamagable> damagable,
                                              ComponentContainer container) override {
        return _damage(std::move(damagable), container);
    }
    void WrapPassiveBuff(ComponentContainer) override {}
    int Level() const override { return 1; }
    void IncreaseLevel() override {}
    // Shares one event with OpenedEvent. Nothing in this class raises it, since IncreaseLevel and
    // Open are empty.
    engine::Event<>& LevelIncreasedEvent() override { return _event; }
    bool IsOpen() const override { return true; }
    engine::Event<>& OpenedEvent() override { return _event; }
    void Open() override {}

private:
    Velto::Velto_Runeclash::Skills::SkillConfigBase _config;
    ActionWrap _action;
    DamageWrap _damage;
    engine::Event<> _event;
};

}  // namespace units_test
