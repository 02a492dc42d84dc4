#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/InputActionPhase.h"
#include "engine/input/InputActionType.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputCallbackContext.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputInteraction.h"
#include "engine/input/InputValue.h"

namespace engine::input {

class InputActionMap;
class InputSystem;

// One action of a map, driven by the map's bindings that name it. While enabled it is updated by the current
// world's InputSystem in FramePhase::Input: once when the frame's input begins and again after every raw
// event, so a press and a release within one frame both reach the callbacks.
//
// Phases (see InputActionType and InputInteraction): Waiting -> Started -> Performed -> back to Waiting, with
// Canceled reported when an actuation ends without (or after) being performed. Disabling an action in
// progress reports Canceled. Button and Value actions follow the most actuated control (the first on ties);
// PassThrough actions follow whichever control changed last.
//
// When enabled, an action takes its controls' current state as its starting point, so a key already held does
// not press it; with initialStateCheck it starts from rest instead and reacts to controls already actuated at
// the next update.
class InputAction {
public:
    // The map owns its actions: see InputActionMap::AddAction.
    InputAction(InputActionMap& map, std::string name, InputActionType type, std::string id,
                std::string expectedControlType, std::string interactions, bool initialStateCheck);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return _name; }
    const std::string& id() const { return _id; }
    InputActionType type() const { return _type; }
    const std::string& expectedControlType() const { return _expectedControlType; }
    const std::string& interactions() const { return _interactions; }
    bool initialStateCheck() const { return _initialStateCheck; }
    InputActionMap& actionMap() const { return *_map; }
    // The map's bindings of this action, in order (composites with their parts).
    std::vector<InputBinding> bindings() const;

    void Enable();
    void Disable();
    bool enabled() const { return _enabled; }
    InputActionPhase phase() const { return _phase; }
    bool inProgress() const {
        return _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
    }

    engine::Event<const InputCallbackContext&> started;
    engine::Event<const InputCallbackContext&> performed;
    engine::Event<const InputCallbackContext&> canceled;

    // The current value (zero while disabled): float, glm::vec2 or bool (see InputValue).
    template <class T>
    T ReadValue() const {
        return _value.As<T>();
    }
    float ReadValueAsFloat() const { return _value.Magnitude(); }
    // Actuated past the press point (released below 75 % of it).
    bool IsPressed() const { return _pressed; }
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;
    bool triggered() const { return WasPerformedThisFrame(); }
    // The path of the binding that drives the action now (a composite's own path; "" when none).
    std::string activeControl() const;

    // --- Used by InputActionMap and InputSystem ---
    // Re-reads which bindings count (after the mask or the device list changed).
    void RefreshBindings();
    void Update();
    // False when Update would do nothing: disabled, detached, or idle with none of its devices present
    // (deviceMask is the system's). Inline, so a frame without devices calls no idle action.
    bool NeedsUpdate(std::uint32_t deviceMask) const {
        return _enabled && _system != nullptr && !(_idle && (deviceMask & _activeDevices) == 0);
    }
    void DetachFromSystem() { _system = nullptr; }

private:
    // A binding's control, parsed when the bindings are refreshed. A control by the character a key shows
    // is resolved to the key by its place, again only when the keyboard's layout changes.
    struct BoundControl {
        InputControlPath path;
        InputControlPath read;  // what is read: path itself, or the key showing path's character
        int layoutVersion = -1;
    };
    struct ActiveBinding {
        std::size_t bindingIndex = 0;  // in the map
        bool composite = false;
        std::uint32_t devices = 0;  // InputSystem::DeviceBit of every device its controls are on
        BoundControl control;
        BoundControl up, down, left, right;
        InputInteraction interaction;
        InputValue last;
    };

    static BoundControl Bind(const InputControlPath& path);
    InputValue ReadControl(BoundControl& control);
    InputValue Read(ActiveBinding& binding);
    // Whether a device that one of the bindings reads is there.
    bool AnyDevicePresent() const;
    void UpdateFromControls();
    void UpdatePassThrough();
    void UpdateValue(const InputValue& value, bool changed);
    void UpdateButtonLike(bool rose, bool fell);
    void CheckTimeout();
    // Reports a phase; false when a callback disabled the action meanwhile.
    bool Report(InputActionPhase phase);
    int Frame() const;
    double Now() const;

    InputActionMap* _map;
    std::string _name;
    InputActionType _type;
    std::string _id;
    std::string _expectedControlType;
    std::string _interactions;
    bool _initialStateCheck;
    InputInteraction _actionInteraction;

    InputSystem* _system = nullptr;
    std::vector<ActiveBinding> _active;
    std::uint32_t _activeDevices = 0;  // every device an active binding reads
    // The last update read no device, reported nothing and left no timed phase: while no device of the
    // bindings is there, another update would change nothing, so it is skipped.
    bool _idle = false;
    unsigned _reports = 0;  // phases reported so far
    int _driver = -1;       // index into _active
    bool _enabled = false;
    InputActionPhase _phase = InputActionPhase::Disabled;
    InputValue _value;
    InputInteraction _interaction;  // of the press in progress
    bool _pressed = false;
    double _startTime = 0.0;
    int _pressedFrame = -1;
    int _releasedFrame = -1;
    int _performedFrame = -1;
};

}  // namespace engine::input
