/*
 * Turns the callbacks of an input action into a list of phase words that a test can compare, and
 * gives tests a fixture that reaches the current input system.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "tests/support/WorldFixture.h"

namespace input_test {

// Writes "started", "performed" or "canceled" for every callback of an action.
inline std::string PhaseName(engine::input::InputActionPhase phase) {
    switch (phase) {
        case engine::input::InputActionPhase::Started:
            return "started";
        case engine::input::InputActionPhase::Performed:
            return "performed";
        case engine::input::InputActionPhase::Canceled:
            return "canceled";
        default:
            return "other";
    }
}

// The handlers hold log by reference and are not removed here, so log must outlive every later
// callback of the action. Words from the three events land in one list, in call order.
inline void Record(engine::input::InputAction& action, std::vector<std::string>& log) {
    auto write = [&log](const engine::input::InputCallbackContext& c) { log.push_back(PhaseName(c.phase)); };
    action.started.Add(write);
    action.performed.Add(write);
    action.canceled.Add(write);
}

class InputFixture : public testing_support::WorldFixture {
protected:
    engine::input::InputSystem& input() { return engine::input::InputSystem::Current(); }
};

}  // namespace input_test
