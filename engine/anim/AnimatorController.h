#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorParameterType.h"

namespace engine::anim {

// The graph an animator plays: parameters with their defaults, states (a clip each) and transitions guarded
// by conditions on the parameters. Shared by every animator of one template; never changed while in use.
class AnimatorController {
public:
    struct Parameter {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Bool;
        float defaultFloat = 0.0f;
        bool defaultBool = false;
    };

    struct State {
        std::string name;
        AnimationClip clip;
        float speed = 1.0f;
        // When set, the state also plays at the speed of this float parameter (multiplied with `speed`).
        std::string speedParameter;
        // The index of speedParameter among the parameters when it names a float one, resolved by the
        // controller as states and parameters are added (-1: none, unknown or not a float, so the speed is
        // 0).
        int speedParameterIndex = -1;
    };

    enum class ConditionMode { If, IfNot, Greater, Less, Trigger };

    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
        int parameterIndex = -1;  // resolved by AddTransition
    };

    // From a state (or from any state when `from` is empty) to another when every condition holds. A
    // transition with exitTime waits until the state's clip has played to its end once more.
    struct Transition {
        std::string from;
        std::string to;
        std::vector<Condition> conditions;
        bool exitTime = false;
        // A transition from any state does not fire while its target is already playing unless this is set.
        bool canTransitionToSelf = false;
        int fromIndex = -1;  // resolved by AddTransition (-1: any state)
        int toIndex = -1;
    };

    explicit AnimatorController(std::string name = "Controller") : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

    AnimatorController& AddBool(const std::string& name, bool defaultValue = false);
    AnimatorController& AddFloat(const std::string& name, float defaultValue = 0.0f);
    AnimatorController& AddTrigger(const std::string& name);
    // The first state added is the default state.
    AnimatorController& AddState(State state);
    // Add parameters and states first: names are resolved here. Throws std::invalid_argument for an unknown
    // state or parameter.
    AnimatorController& AddTransition(Transition transition);

    const std::vector<Parameter>& parameters() const { return _parameters; }
    const std::vector<State>& states() const { return _states; }
    const std::vector<Transition>& transitions() const { return _transitions; }
    // -1 when unknown.
    int FindParameter(const std::string& name) const;
    int FindState(const std::string& name) const;
    // Some transition waits for the end of its state's clip (so time alone can make it apply).
    bool hasExitTime() const { return _hasExitTime; }

private:
    void ResolveSpeedParameters();

    std::string _name;
    std::vector<Parameter> _parameters;
    std::vector<State> _states;
    std::vector<Transition> _transitions;
    bool _hasExitTime = false;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine::anim
