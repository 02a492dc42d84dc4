/*
 * Test doubles that show how often a skill was applied and an attack carried out. FakeSkill adds
 * one to Wraps in its three wrap methods. WrapAction also puts a CountingAction around the attack,
 * which counts each Execute and then forwards it.
 */
#pragma once

#include <memory>
#include <string>

#include "game/Unit/ComponentContainer.h"
#include "game/Unit/Interfaces/IAction.h"
#include "support/StubSkill.h"

namespace units_test {

// An attack wrapper that counts its blows and passes them on.
class CountingAction final : public UnitSystem::IAction {
public:
    // Inner must not be null, since the forwarding methods call through it unchecked.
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
class FakeSkill final : public testing_support::StubSkill {
public:
    FakeSkill(Velto::Velto_Runeclash::Skills::SkillType type,
              Velto::Velto_Runeclash::Skills::SkillTriggerType trigger)
        : StubSkill(type, trigger) {}

    std::shared_ptr<UnitSystem::IAction> WrapAction(std::shared_ptr<UnitSystem::IAction> currentAction,
                                                    ComponentContainer) override {
        ++Wraps;
        // Wrapping twice nests two counters, and one blow then raises both.
        return std::make_shared<CountingAction>(std::move(currentAction));
    }
    std::shared_ptr<IDamagable> WrapDamagable(std::shared_ptr<IDamagable> currentAction,
                                              ComponentContainer) override {
        ++Wraps;
        // Handed back as it came, so damage handling stays unchanged.
        return currentAction;
    }
    void WrapPassiveBuff(ComponentContainer) override { ++Wraps; }

    int Wraps = 0;
};

}  // namespace units_test
