/*
 * Runs an animator's state machine: parameter values, transitions between states, and the events
 * of the playing clip. Setters clear _settled, which makes the next Advance call ApplyTransition;
 * that enters at most one new state. Advance then moves the time and calls RaiseEvents when an
 * event may be due, and NoteQuiet records how far the time can run before the next search.
 * _settled and _quietUntil are caches, so code that changes the values, state or time must reset
 * them. _values runs parallel to the controller's parameters, index for index.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine::anim {

namespace {
// currentStateName returns a reference, so the empty name needs storage that outlasts the call.
const std::string kNoState;
}

// Restarts from the default state even when given the same controller again. Event handlers stay
// registered.
void Animator::SetController(AnimatorControllerPtr controller) {
    _controller = std::move(controller);
    Rebind();
}

void Animator::SetBool(const std::string& name, bool value) {
    if (!_controller) {
        return;
    }
    const int index = _controller->FindParameter(name);
    if (index >= 0 &&
        _controller->parameters()[static_cast<std::size_t>(index)].type == AnimatorParameterType::Bool) {
        _values[static_cast<std::size_t>(index)].flag = value;
        // Cleared even if the value is the same as before; that costs one more transition search
        // and nothing else.
        _settled = false;
    }
}

void Animator::SetFloat(const std::string& name, float value) {
    if (!_controller) {
        return;
    }
    const int index = _controller->FindParameter(name);
    if (index >= 0 &&
        _controller->parameters()[static_cast<std::size_t>(index)].type == AnimatorParameterType::Float) {
        _values[static_cast<std::size_t>(index)].number = value;
        _settled = false;
    }
}

void Animator::SetTrigger(const std::string& name) {
    if (!_controller) {
        return;
    }
    const int index = _controller->FindParameter(name);
    if (index >= 0 &&
        _controller->parameters()[static_cast<std::size_t>(index)].type == AnimatorParameterType::Trigger) {
        // Stays set over any number of advances until a transition that tests it is taken, or
        // until ResetTrigger or Rebind.
        _values[static_cast<std::size_t>(index)].flag = true;
        _settled = false;
    }
}

void Animator::ResetTrigger(const std::string& name) {
    if (!_controller) {
        return;
    }
    const int index = _controller->FindParameter(name);
    if (index >= 0 &&
        _controller->parameters()[static_cast<std::size_t>(index)].type == AnimatorParameterType::Trigger) {
        _values[static_cast<std::size_t>(index)].flag = false;
        _settled = false;
    }
}

bool Animator::GetBool(const std::string& name) const {
    if (!_controller) {
        return false;
    }
    const int index = _controller->FindParameter(name);
    return index >= 0 &&
           _controller->parameters()[static_cast<std::size_t>(index)].type == AnimatorParameterType::Bool &&
           _values[static_cast<std::size_t>(index)].flag;
}

float Animator::GetFloat(const std::string& name) const {
    if (!_controller) {
        return 0.0f;
    }
    const int index = _controller->FindParameter(name);
    if (index < 0 ||
        _controller->parameters()[static_cast<std::size_t>(index)].type != AnimatorParameterType::Float) {
        return 0.0f;
    }
    return _values[static_cast<std::size_t>(index)].number;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    if (!_controller) {
        return false;
    }
    const int index = _controller->FindParameter(name);
    return index >= 0 &&
           _controller->parameters()[static_cast<std::size_t>(index)].type ==
               AnimatorParameterType::Trigger &&
           _values[static_cast<std::size_t>(index)].flag;
}

const std::string& Animator::currentStateName() const {
    if (!_controller || _state < 0) {
        return kNoState;
    }
    return _controller->states()[static_cast<std::size_t>(_state)].name;
}

float Animator::normalizedTime() const {
    if (!_controller || _state < 0) {
        return 0.0f;
    }
    const float length = _controller->states()[static_cast<std::size_t>(_state)].clip.length;
    // Not wrapped for looping clips: 5 s into a 2 s clip gives 2.5. A clip without length gives 0
    // and avoids the division.
    return length > 0.0f ? _stateTime / length : 0.0f;
}

void Animator::SetEventHandler(const std::string& function, std::function<void()> handler) {
    for (Handler& entry : _handlers) {
        if (entry.function == function) {
            // Replaced in place, which keeps one entry per name; Raise stops at the first match.
            entry.callback = std::move(handler);
            return;
        }
    }
    _handlers.push_back(Handler{function, std::move(handler)});
}

void Animator::RemoveEventHandler(const std::string& function) {
    std::erase_if(_handlers, [&](const Handler& entry) { return entry.function == function; });
}

// Leaves the handlers alone and rebuilds everything else. Without a controller the animator ends
// up with no state, and Advance returns at once.
void Animator::Rebind() {
    _values.clear();
    _settled = false;
    _quietUntil = -std::numeric_limits<double>::infinity();
    _state = -1;
    _current = nullptr;
    _stateTime = 0.0f;
    if (!_controller) {
        return;
    }
    for (const auto& parameter : _controller->parameters()) {
        Value value;
        value.number = parameter.defaultFloat;
        // Triggers start unset, whatever defaultBool says.
        value.flag = parameter.type == AnimatorParameterType::Bool && parameter.defaultBool;
        _values.push_back(value);
    }
    if (!_controller->states().empty()) {
        // The default state is the first one in the controller's list.
        _state = 0;
        _current = &_controller->states().front();
    }
}

// Bools and triggers share the flag field, so If and Trigger read the same thing. Greater and Less
// are strict: a value equal to the threshold meets neither.
bool Animator::Holds(const AnimatorController::Condition& condition) const {
    const Value& value = _values[static_cast<std::size_t>(condition.parameterIndex)];
    switch (condition.mode) {
        case AnimatorController::ConditionMode::If:
        case AnimatorController::ConditionMode::Trigger:
            return value.flag;
        case AnimatorController::ConditionMode::IfNot:
            return !value.flag;
        case AnimatorController::ConditionMode::Greater:
            return value.number > condition.threshold;
        case AnimatorController::ConditionMode::Less:
            return value.number < condition.threshold;
    }
    return false;
}

void Animator::Enter(int state) {
    _state = state;
    _current = &_controller->states()[static_cast<std::size_t>(state)];
    // Time beyond the old clip's end is not carried over: leaving a 1 s clip at 1.3 s starts the
    // new state at 0.
    _stateTime = 0.0f;
    _settled = false;
    _quietUntil = -std::numeric_limits<double>::infinity();
}

void Animator::ApplyTransition() {
    // No handler runs here, so the controller stays put.
    const AnimatorController& controller = *_controller;
    const auto& states = controller.states();
    const auto& parameters = controller.parameters();
    // Transitions from the current state first, then those from any state.
    bool switched = false;
    for (int pass = 0; pass < 2 && !switched; ++pass) {
        for (const auto& transition : controller.transitions()) {
            const bool fromAny = transition.fromIndex < 0;
            if ((pass == 0 && (fromAny || transition.fromIndex != _state)) || (pass == 1 && !fromAny)) {
                continue;
            }
            // Without this, a transition from any state whose conditions go on holding would
            // restart its own target at every advance.
            if (fromAny && transition.toIndex == _state && !transition.canTransitionToSelf) {
                continue;
            }
            // Waits for one full clip length. State time is not wrapped, so on a looping clip this
            // stays passed after the first cycle.
            if (transition.exitTime && _stateTime < states[static_cast<std::size_t>(_state)].clip.length) {
                continue;
            }
            // A transition without conditions applies as soon as the checks above let it through.
            bool holds = true;
            for (const auto& condition : transition.conditions) {
                if (!Holds(condition)) {
                    holds = false;
                    break;
                }
            }
            if (!holds) {
                continue;
            }
            // Triggers are consumed only once all conditions hold; a transition that fails on
            // another condition leaves its trigger set for later.
            for (const auto& condition : transition.conditions) {
                const auto index = static_cast<std::size_t>(condition.parameterIndex);
                if (parameters[index].type == AnimatorParameterType::Trigger) {
                    _values[index].flag = false;
                }
            }
            Enter(transition.toIndex);
            switched = true;
            break;
        }
    }
    if (!switched) {
        // With exit times in the controller, the passing of time alone can make a transition
        // apply, so the search must run at every advance. After a switch, Enter has left _settled
        // false, so the new state's transitions are looked at next time.
        _settled = !controller.hasExitTime();
    }
}

void Animator::RaiseEvents(const AnimationClip& clip, float from, float to) {
    // Afterwards, for whatever state the handlers have left playing.
    struct Quiet {
        // A destructor covers every return below. NoteQuiet reads the controller and state afresh,
        // because handlers may have changed both and `clip` may no longer be the playing one.
        Animator& animator;
        ~Quiet() { animator.NoteQuiet(); }
    } quiet{*this};
    if (clip.events.empty() || clip.length <= 0.0f) {
        return;
    }
    const std::vector<AnimationEvent>& events = clip.events;
    // Held from the first event raised on: its handler may replace the controller while its clip is being
    // read. Most advances raise none and so touch no reference count.
    AnimatorControllerPtr keep;
    const auto raise = [&](const std::string& function) {
        if (!keep) {
            keep = _controller;
        }
        Raise(function);
    };
    if (!clip.loop) {
        for (const auto& event : events) {
            // The interval excludes `from` and includes `to`, so an event on the boundary of two
            // advances is raised once. An event at time 0 can never pass the strict test; the
            // second branch raises it on the advance that starts at 0.
            if (from < event.time && event.time <= to) {
                raise(event.function);
            } else if (from == 0.0f && event.time == 0.0f) {
                raise(event.function);
            }
        }
        return;
    }
    // Cycle by cycle, so each event fires once per cycle passed.
    const double length = clip.length;
    // With length 1, an event at 0.5 and an advance from 0.8 to 2.3, cycles 0 to 2 are visited and
    // the event's times are 0.5, 1.5 and 2.5; only 1.5 lies in the interval.
    auto cycle = static_cast<long long>(std::floor(static_cast<double>(from) / length));
    const auto lastCycle = static_cast<long long>(std::floor(static_cast<double>(to) / length));
    for (; cycle <= lastCycle; ++cycle) {
        const double base = static_cast<double>(cycle) * length;
        for (const auto& event : events) {
            const double at = base + event.time;
            const bool crossed = (static_cast<double>(from) < at && at <= static_cast<double>(to)) ||
                                 (from == 0.0f && at == 0.0);
            if (crossed) {
                raise(event.function);
            }
        }
    }
}

void Animator::NoteQuiet() {
    _quietUntil = -std::numeric_limits<double>::infinity();
    if (!_controller || _state < 0) {
        return;
    }
    const AnimationClip& clip = _controller->states()[static_cast<std::size_t>(_state)].clip;
    if (clip.events.empty() || clip.length <= 0.0f) {
        // Nothing can ever be raised in this state, so no later advance needs the search.
        _quietUntil = std::numeric_limits<double>::infinity();
        return;
    }
    // The time only grows until the state changes (which clears the bound), so an event time at or
    // below `now` is behind for good, and a later advance starts at `now` or beyond.
    const double now = _stateTime;
    double bound = std::numeric_limits<double>::infinity();
    if (!clip.loop) {
        for (const auto& event : clip.events) {
            if (now < event.time) {
                bound = std::min(bound, static_cast<double>(event.time));
            }
        }
        // Stays infinite once the last event of a clip that does not loop is behind.
        _quietUntil = bound;
        return;
    }
    // The times RaiseEvents works out for this cycle and the next, in the same way; those of later cycles
    // are never smaller than the next cycle's.
    const double length = clip.length;
    const double cycles = now / length;
    // Written as negations so that a not-a-number time also ends here. The bound then stays at
    // minus infinity, and each advance searches; the limit also keeps the conversion to long long
    // in range.
    if (!(now >= 0.0) || !(cycles < 4.0e15)) {
        return;
    }
    const auto cycle = static_cast<long long>(std::floor(cycles));
    const double base = static_cast<double>(cycle) * length;
    const double nextBase = static_cast<double>(cycle + 1) * length;
    // With length 1, an event at 0.3 and now at 0.5, this cycle's time 0.3 has passed and the next
    // is 1.3, so advances ending below 1.3 skip RaiseEvents.
    for (const auto& event : clip.events) {
        const double at = base + event.time;
        if (now < at) {
            bound = std::min(bound, at);
        }
        const double next = nextBase + event.time;
        if (next < bound) {
            bound = next;
        }
    }
    _quietUntil = bound;
}

void Animator::Raise(const std::string& function) {
    for (const Handler& entry : _handlers) {
        if (entry.function == function) {
            // Copied: the handler may replace itself.
            const std::function<void()> callback = entry.callback;
            // Calling an empty std::function would throw, so a handler registered empty is passed
            // over.
            if (callback) {
                callback();
            }
            // The loop must not go on: the callback may have added or removed handlers, which
            // invalidates the iteration.
            return;
        }
    }
}

void Animator::Awake() {
    // The constructor only stores the controller; its values and first state are set up here.
    if (_values.empty()) {
        Rebind();
    }
    gameObject().world().Extension<AnimationSystem>().Register(*this);
}

void Animator::OnEnable() {
    // A pooled object starts fresh.
    Rebind();
}

void Animator::OnDestroy() {
    if (_registered) {
        // TryExtension, so that destroying an animator does not create a system just to leave it.
        if (auto* system = gameObject().world().TryExtension<AnimationSystem>()) {
            system->Unregister(*this);
        }
    }
}

}  // namespace engine::anim
