/*
 * Feeds queued raw events to the device states and lets the enabled actions react after each one.
 * Update runs in the world's input phase: it starts a new frame on the devices, updates the
 * actions, then takes the events one by one through Apply, eventProcessed and UpdateActions.
 * Actions read the devices through ReadControl, and the device mask decides which devices count as
 * present. Callbacks may queue events or enable and disable actions while this runs, so both the
 * queue and the action list are built to change during a walk.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/FramePhase.h"
#include "engine/core/World.h"
#include "engine/input/InputAction.h"

namespace engine::input {

InputSystem::InputSystem(engine::World& world) : _world(world) {
    // The handler captures this, so the destructor has to remove it before the object goes away.
    _phaseHandler = _world.AddPhaseHandler(engine::FramePhase::Input, [this] { Update(); });
}

InputSystem::~InputSystem() {
    _world.RemovePhaseHandler(engine::FramePhase::Input, _phaseHandler);
    // Actions still enabled are told to let go, since they may outlive this system.
    for (InputAction* action : _actions) {
        if (action != nullptr) {
            action->DetachFromSystem();
        }
    }
}

InputSystem& InputSystem::Current() {
    return engine::World::Current().Extension<InputSystem>();
}

// The world is checked first because the extension can only be asked of an existing world.
InputSystem* InputSystem::TryCurrent() {
    engine::World* world = engine::World::TryCurrent();
    return world != nullptr ? &world->Extension<InputSystem>() : nullptr;
}

void InputSystem::QueueEvent(InputEvent event) {
    _queue.push_back(std::move(event));
}

void InputSystem::Update() {
    // The per-frame values must be reset before the first update of the actions, or last frame's
    // movement would be seen again.
    _mouse.BeginFrame();
    _touchscreen.BeginFrame();
    UpdateActions();
    // Only the events that were waiting when the frame's input began.
    _processing.clear();
    // The swap leaves _queue empty and ready for events queued by callbacks, which wait for the
    // next Update. It also keeps the loop below valid, since pushing to _queue can't move the
    // elements being walked.
    _processing.swap(_queue);
    for (const InputEvent& event : _processing) {
        Apply(event);
        eventProcessed.Invoke(event);
        // Updating after each event, not once per frame, keeps short input visible: a press and
        // release queued in the same frame are seen as two changes.
        UpdateActions();
    }
    _processing.clear();
}

// Every kind but FocusLost marks its device as present before the state changes, because
// ReadControl returns zero for a missing device.
void InputSystem::Apply(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::MouseMove:
            AddDevice(InputDeviceKind::Mouse);
            _mouse.MoveTo(event.position);
            break;
        case InputEvent::Type::MouseButton:
            AddDevice(InputDeviceKind::Mouse);
            // The move comes before the button, so whoever reacts to the press already reads the
            // position where it happened.
            _mouse.MoveTo(event.position);
            _mouse.SetButton(event.button, event.down);
            break;
        case InputEvent::Type::MouseScroll:
            AddDevice(InputDeviceKind::Mouse);
            _mouse.AddScroll(event.scroll);
            break;
        case InputEvent::Type::Touch:
            AddDevice(InputDeviceKind::Touchscreen);
            _touchscreen.Apply(event.fingerId, event.touchPhase, event.position);
            break;
        case InputEvent::Type::Key:
            AddDevice(InputDeviceKind::Keyboard);
            // The name goes in before the key state, so a binding by shown character already
            // resolves to this key when the actions update.
            _keyboard.SetDisplayName(event.key, event.keyDisplayName);
            _keyboard.SetKey(event.key, event.down);
            break;
        case InputEvent::Type::FocusLost:
            // Losing focus releases what is held but leaves the device mask alone: the devices
            // stay present.
            _mouse.ReleaseAll();
            _keyboard.ReleaseAll();
            _touchscreen.ReleaseAll();
            break;
    }
}

void InputSystem::UpdateActions() {
    // The count is fixed up front, so an action registered by a callback isn't visited in this
    // walk. Access is by index because such a registration can reallocate the vector.
    const std::size_t count = _actions.size();
    // While this is above zero, Unregister only blanks slots, which keeps the indices of every
    // running walk valid. It is a counter and not a flag so that a nested walk doesn't compact the
    // list under the outer one.
    ++_walking;
    for (std::size_t i = 0; i < count; ++i) {
        if (InputAction* action = _actions[i]; action != nullptr && action->NeedsUpdate(_deviceMask)) {
            action->Update();
        }
    }
    // Only the outermost walk removes the blanked slots, and only if there are any.
    if (--_walking == 0 && _holes) {
        std::erase(_actions, nullptr);
        _holes = false;
    }
}

// The result follows the fixed order of the list below, not the order in which the devices
// appeared.
std::vector<InputDeviceKind> InputSystem::devices() const {
    std::vector<InputDeviceKind> result;
    for (const InputDeviceKind kind :
         {InputDeviceKind::Mouse, InputDeviceKind::Keyboard, InputDeviceKind::Touchscreen}) {
        if (HasDevice(kind)) {
            result.push_back(kind);
        }
    }
    return result;
}

bool InputSystem::HasDevice(InputDeviceKind kind) const {
    return (_deviceMask & DeviceBit(kind)) != 0;
}

void InputSystem::AddDevice(InputDeviceKind kind) {
    _deviceMask |= DeviceBit(kind);
}

void InputSystem::RemoveDevice(InputDeviceKind kind) {
    // Only this device's bit is cleared. With Mouse as 0, Keyboard as 1 and Touchscreen as 2,
    // removing the keyboard turns mask 0b111 into 0b101. The release that follows keeps a held key
    // from reappearing when the device is added again.
    _deviceMask &= ~DeviceBit(kind);
    switch (kind) {
        case InputDeviceKind::Mouse:
            _mouse.ReleaseAll();
            break;
        case InputDeviceKind::Keyboard:
            _keyboard.ReleaseAll();
            break;
        case InputDeviceKind::Touchscreen:
            _touchscreen.ReleaseAll();
            break;
    }
}

InputValue InputSystem::ReadControl(const InputControlPath& control) const {
    using Control = InputControlPath::Control;
    InputValue value;
    // Set before the early return, so a vector control of a missing device still reads as a
    // vector, with zero length.
    value.isVector = control.IsVector();
    if (!control.IsValid() || !HasDevice(control.device())) {
        return value;
    }
    // Buttons carry their level in x: 1 when down, 0 when up. That puts a held button above the
    // default press point of 0.5.
    auto button = [&](bool down) { value.vector = glm::vec2(down ? 1.0f : 0.0f, 0.0f); };
    switch (control.device()) {
        case InputDeviceKind::Mouse:
            switch (control.control()) {
                case Control::Position:
                    value.vector = _mouse.position();
                    break;
                case Control::Delta:
                    value.vector = _mouse.delta();
                    break;
                case Control::Scroll:
                    value.vector = _mouse.scroll();
                    break;
                case Control::LeftButton:
                    button(_mouse.IsDown(MouseButton::Left));
                    break;
                case Control::RightButton:
                    button(_mouse.IsDown(MouseButton::Right));
                    break;
                case Control::MiddleButton:
                    button(_mouse.IsDown(MouseButton::Middle));
                    break;
                default:
                    break;
            }
            break;
        case InputDeviceKind::Touchscreen:
            switch (control.control()) {
                case Control::Position:
                    value.vector = _touchscreen.primaryPosition();
                    break;
                case Control::Delta:
                    value.vector = _touchscreen.primaryDelta();
                    break;
                case Control::Press:
                    button(_touchscreen.primaryPressed());
                    break;
                default:
                    break;
            }
            break;
        case InputDeviceKind::Keyboard:
            switch (control.control()) {
                case Control::Key:
                    button(_keyboard.IsDown(control.key()));
                    break;
                case Control::KeyShowing: {
                    // The lookup runs at each read, so the binding follows the layout's current
                    // display names. If no key shows the character, the control reads as up.
                    const Key key = _keyboard.FindKeyByDisplayName(control.shownCharacter());
                    button(key != Key::None && _keyboard.IsDown(key));
                    break;
                }
                case Control::AnyKey:
                    button(_keyboard.AnyKeyDown());
                    break;
                default:
                    break;
            }
            break;
    }
    return value;
}

int InputSystem::frame() const {
    return _world.GetClock().frameCount();
}

double InputSystem::time() const {
    return _world.GetClock().realtimeSinceStartup();
}

// Registering twice has no effect and keeps the first place in the order. An action that left
// during a walk and comes back is appended at the end, because its old slot is already blank.
void InputSystem::Register(InputAction& action) {
    if (std::find(_actions.begin(), _actions.end(), &action) == _actions.end()) {
        _actions.push_back(&action);
    }
}

void InputSystem::Unregister(InputAction& action) {
    const auto it = std::find(_actions.begin(), _actions.end(), &action);
    if (it == _actions.end()) {
        return;
    }
    // Erasing during a walk would shift later actions down by one, and the walk would skip one of
    // them.
    if (_walking > 0) {
        *it = nullptr;
        _holes = true;
    } else {
        _actions.erase(it);
    }
}

// Blanked slots are left out, so the count is also right when asked from within a callback.
int InputSystem::enabledActionCount() const {
    return static_cast<int>(
        std::count_if(_actions.begin(), _actions.end(), [](InputAction* a) { return a != nullptr; }));
}

}  // namespace engine::input
