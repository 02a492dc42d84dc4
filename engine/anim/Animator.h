#pragma once

#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine::anim {

class AnimationSystem;

// Plays an AnimatorController on its object. Animators advance in the NavigationAnimation step of the frame,
// in creation order, by the frame's game dt (see AnimationSystem). One advance:
//  1. the first transition that applies (those from the current state first, then those from any state, each
//     in the order added) switches the state at once and consumes the triggers it tested; the new state
//     starts at time 0;
//  2. the state's time moves on by dt * speed (the state's speed times its speed parameter, if any);
//  3. every event of the clip whose time was passed in this advance is raised, in time order (a looping clip
//     raises an event once per cycle passed; an event at time t is raised when the time goes from below t to
//     t or beyond). Raising an event calls the handler registered under its function name; events without a
//     handler are ignored.
// Parameters are set by name; unknown names are ignored, as are values of the wrong kind. Enabling the
// object again puts the animator back into the default state with the default values (a pooled object starts
// fresh).
class Animator final : public Component {
public:
    Animator() = default;
    explicit Animator(AnimatorControllerPtr controller) : _controller(std::move(controller)) {}

    const AnimatorControllerPtr& controller() const { return _controller; }
    void SetController(AnimatorControllerPtr controller);

    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetBool(const std::string& name) const;    // false for an unknown name
    float GetFloat(const std::string& name) const;  // 0 for an unknown name
    bool IsTriggerSet(const std::string& name) const;

    // A multiplier on every state's speed.
    float speed = 1.0f;

    // The state playing now; empty without a controller.
    const std::string& currentStateName() const;
    // Seconds into the current state (at its own speed, so cycles of a looping clip add up).
    float stateTime() const { return _stateTime; }
    // Played time over the clip length.
    float normalizedTime() const;

    // The callback of an animation event (one per function name; a new one replaces the old).
    void SetEventHandler(const std::string& function, std::function<void()> handler);
    void RemoveEventHandler(const std::string& function);

    // Back to the default state and parameter values.
    void Rebind();
    // One advance by dt; called by the frame loop, or by hand in tests.
    void Advance(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class AnimationSystem;

    struct Value {
        float number = 0.0f;
        bool flag = false;
    };
    // The parameter values, held inside the animator for the usual few: the advance of every frame reads
    // them, and a separate block would cost a cache miss per animator.
    class Values {
    public:
        static constexpr std::size_t InlineCount = 8;
        Value& operator[](std::size_t i) { return _count <= InlineCount ? _inline[i] : _more[i]; }
        const Value& operator[](std::size_t i) const { return _count <= InlineCount ? _inline[i] : _more[i]; }
        bool empty() const { return _count == 0; }
        void clear() {
            _count = 0;
            _more.clear();
        }
        void push_back(const Value& value) {
            if (_count < InlineCount) {
                _inline[_count] = value;
            } else {
                if (_count == InlineCount) {
                    _more.assign(_inline.begin(), _inline.end());
                }
                _more.push_back(value);
            }
            ++_count;
        }

    private:
        std::array<Value, InlineCount> _inline {};
        std::vector<Value> _more;  // all of them, once there are more than InlineCount
        std::size_t _count = 0;
    };
    struct Handler {
        std::string function;
        std::function<void()> callback;
    };

    bool Holds(const AnimatorController::Condition& condition) const;
    void Enter(int state);
    // Step 1 of an advance; kept out of line, as a settled advance skips it.
    [[gnu::noinline]] void ApplyTransition();
    void RaiseEvents(const AnimationClip& clip, float from, float to);
    void Raise(const std::string& function);
    // Sets _quietUntil for the current state and time.
    void NoteQuiet();

    AnimatorControllerPtr _controller;
    Values _values;
    std::vector<Handler> _handlers;
    // The playing state of _controller (index _state), or nullptr when none: what each advance reads first.
    const AnimatorController::State* _current = nullptr;
    int _state = -1;
    float _stateTime = 0.0f;
    // No event of the current state can be raised by an advance that starts after 0 and ends below this
    // time: a lower bound on the clip's event times still ahead. Most advances raise nothing, and this lets
    // them skip the search. Minus infinity (no bound known) after entering a state.
    double _quietUntil = -std::numeric_limits<double>::infinity();
    bool _settled = false;  // see Advance
    bool _registered = false;
    int _slot = -1;
};

// Inline: the frame's step calls it for every animator, and most advances are short.
inline void Animator::Advance(float dt) {
    if (_current == nullptr) {
        return;
    }
    // Transitions are looked at only while not settled: no transition applied last time, and neither the
    // values nor the state have changed since (the time matters only to transitions that wait for the
    // clip's end). Most advances are settled, so the search is kept out of this path.
    if (!_settled) {
        ApplyTransition();
    }
    const auto& state = *_current;
    float stateSpeed = state.speed * speed;
    if (!state.speedParameter.empty()) {
        stateSpeed *= state.speedParameterIndex >= 0
                          ? _values[static_cast<std::size_t>(state.speedParameterIndex)].number
                          : 0.0f;
    }
    const float advance = dt * stateSpeed;
    if (advance <= 0.0f) {
        return;
    }
    const float from = _stateTime;
    _stateTime = from + advance;
    if (!state.clip.events.empty() && !(static_cast<double>(_stateTime) < _quietUntil && from != 0.0f)) {
        RaiseEvents(state.clip, from, _stateTime);
    }
}

}  // namespace engine::anim
