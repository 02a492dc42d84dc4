/*
 * Builds an animator's graph through chained calls and turns the names used in it into indices.
 * The Add calls append to vectors and nothing here removes or reorders entries, so an index stays
 * valid once resolved. Speed parameters are looked up again after each added state or parameter,
 * so those two may come in either order. A transition is resolved once, when it is added, and
 * needs its states and parameters to be there already.
 */
#include "engine/anim/AnimatorController.h"

#include <stdexcept>

namespace engine::anim {

AnimatorController& AnimatorController::AddBool(const std::string& name, bool defaultValue) {
    Parameter parameter;
    parameter.name = name;
    parameter.type = AnimatorParameterType::Bool;
    parameter.defaultBool = defaultValue;
    _parameters.push_back(std::move(parameter));
    ResolveSpeedParameters();
    return *this;
}

AnimatorController& AnimatorController::AddFloat(const std::string& name, float defaultValue) {
    Parameter parameter;
    parameter.name = name;
    parameter.type = AnimatorParameterType::Float;
    parameter.defaultFloat = defaultValue;
    _parameters.push_back(std::move(parameter));
    ResolveSpeedParameters();
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(const std::string& name) {
    Parameter parameter;
    parameter.name = name;
    parameter.type = AnimatorParameterType::Trigger;
    _parameters.push_back(std::move(parameter));
    ResolveSpeedParameters();
    return *this;
}

AnimatorController& AnimatorController::AddState(State state) {
    _states.push_back(std::move(state));
    ResolveSpeedParameters();
    return *this;
}

void AnimatorController::ResolveSpeedParameters() {
    // The animator reads the speed by index every advance; a name of another kind counts as unknown.
    for (State& state : _states) {
        // Clears any index the caller's State came with, so a name that fails the check below ends
        // at -1.
        state.speedParameterIndex = -1;
        if (state.speedParameter.empty()) {
            continue;
        }
        // The first parameter of that name decides: with a bool "Speed" at 0 and a float "Speed"
        // at 1, the lookup gives 0, the type check fails and the index stays -1.
        const int index = FindParameter(state.speedParameter);
        if (index >= 0 && _parameters[static_cast<std::size_t>(index)].type == AnimatorParameterType::Float) {
            state.speedParameterIndex = index;
        }
    }
}

AnimatorController& AnimatorController::AddTransition(Transition transition) {
    // -1 means any state when `from` is empty but an unknown name otherwise, so the check below
    // tests the name as well.
    transition.fromIndex = transition.from.empty() ? -1 : FindState(transition.from);
    transition.toIndex = FindState(transition.to);
    if ((!transition.from.empty() && transition.fromIndex < 0) || transition.toIndex < 0) {
        throw std::invalid_argument("Unknown state in a transition of '" + _name + "'");
    }
    for (auto& condition : transition.conditions) {
        // Indices go into the by-value parameter, so a throw here leaves the controller unchanged.
        condition.parameterIndex = FindParameter(condition.parameter);
        if (condition.parameterIndex < 0) {
            throw std::invalid_argument("Unknown parameter '" + condition.parameter + "' in '" + _name + "'");
        }
    }
    _hasExitTime = _hasExitTime || transition.exitTime;
    _transitions.push_back(std::move(transition));
    return *this;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace engine::anim
