#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputDeviceKind.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputValue.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

namespace engine {
class World;
}

namespace engine::input {

class InputAction;

// The world's input: the devices' state and the enabled actions. One per world (world.Extension), made on
// first use. Raw events are queued (by the window's event adapter, or by tests) and processed in
// FramePhase::Input, at the start of each frame:
//  1. the frame's input begins: mouse delta and scroll and the touch delta go back to zero, and every enabled
//     action updates (reporting the reset, and initial state checks);
//  2. each queued event, in order: the device takes it, eventProcessed is raised, and every enabled action
//     updates (so callbacks run right there, in enabling order);
//  3. time-outs of hold and tap interactions are checked.
// Events queued during the processing wait for the next frame. A device appears with its first event (or
// AddDevice); until then its controls read as zero, as they would anyway, and actions skip the bindings that
// have no device present without reading them. A headless world fed no events has no device at all.
class InputSystem {
public:
    explicit InputSystem(engine::World& world);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The current world's input system; throws std::logic_error without a world.
    static InputSystem& Current();
    // nullptr without a world.
    static InputSystem* TryCurrent();

    void QueueEvent(InputEvent event);
    void QueueMouseMove(glm::vec2 position) { QueueEvent(InputEvent::MouseMove(position)); }
    void QueueMouseButton(MouseButton button, bool down, glm::vec2 position) {
        QueueEvent(InputEvent::MouseButtonEvent(button, down, position));
    }
    void QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
        QueueEvent(InputEvent::TouchEvent(fingerId, phase, position));
    }
    void QueueKey(Key key, bool down) { QueueEvent(InputEvent::KeyEvent(key, down)); }
    int queuedEventCount() const { return static_cast<int>(_queue.size()); }

    // What FramePhase::Input runs.
    void Update();

    const Mouse& mouse() const { return _mouse; }
    const Touchscreen& touchscreen() const { return _touchscreen; }
    const Keyboard& keyboard() const { return _keyboard; }
    // For the keyboard layout's display names.
    Keyboard& keyboard() { return _keyboard; }

    std::vector<InputDeviceKind> devices() const;
    bool HasDevice(InputDeviceKind kind) const;
    // One bit per present device (DeviceBit).
    std::uint32_t deviceMask() const { return _deviceMask; }
    static constexpr std::uint32_t DeviceBit(InputDeviceKind kind) {
        return 1u << static_cast<std::uint32_t>(kind);
    }
    // Controls of a missing device read as zero.
    void AddDevice(InputDeviceKind kind);
    void RemoveDevice(InputDeviceKind kind);

    // A control's value now (zero for a missing device or an invalid path).
    InputValue ReadControl(const InputControlPath& control) const;

    // Raised after each raw event has reached its device (for the UI's pointer handling).
    engine::Event<const InputEvent&> eventProcessed;

    // The world's frame and real time, which actions stamp their changes with.
    int frame() const;
    double time() const;

    // Actions register while enabled.
    void Register(InputAction& action);
    void Unregister(InputAction& action);
    int enabledActionCount() const;

private:
    void Apply(const InputEvent& event);
    void UpdateActions();

    engine::World& _world;
    engine::EventHandlerId _phaseHandler = 0;
    std::vector<InputEvent> _queue;
    std::vector<InputEvent> _processing;  // the frame's events, swapped out of _queue; keeps its storage
    Mouse _mouse;
    Touchscreen _touchscreen;
    Keyboard _keyboard;
    std::uint32_t _deviceMask = 0;
    // Enabling order; nullptr for actions that left while the list was being walked.
    std::vector<InputAction*> _actions;
    int _walking = 0;
    bool _holes = false;
};

}  // namespace engine::input
