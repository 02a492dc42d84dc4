/*
 * Turns control readings into the started, performed and canceled events of one named action.
 * Enable attaches the action to the current InputSystem and RefreshBindings picks the usable
 * bindings of its map; each Update then reads them and hands over to UpdateValue, UpdateButtonLike
 * or UpdatePassThrough. These notify through Report, which moves _phase and runs the callbacks. A
 * callback may disable the action in the middle of an update, so Report returns whether it is
 * still enabled, and the code that goes on after a report checks this first.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <utility>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"

namespace engine::input {

namespace {

// A press ends only below this share of the press point. With a press point of 0.5 the press
// begins at 0.5 and ends below 0.375, so a trigger wavering around 0.45 does not press and release
// repeatedly.
constexpr float kReleaseFraction = 0.75f;

}  // namespace

// The interactions are parsed from the member, as the parameter has been moved from by then.
// Members initialize in declaration order, so _interactions must be declared before
// _actionInteraction, and that before _interaction.
InputAction::InputAction(InputActionMap& map, std::string name, InputActionType type, std::string id,
                         std::string expectedControlType, std::string interactions, bool initialStateCheck)
    : _map(&map),
      _name(std::move(name)),
      _type(type),
      _id(std::move(id)),
      _expectedControlType(std::move(expectedControlType)),
      _interactions(std::move(interactions)),
      _initialStateCheck(initialStateCheck),
      _actionInteraction(InputInteraction::Parse(_interactions)),
      _interaction(_actionInteraction) {}

// The system must not keep a reference to a dead action. No cancel is reported here; only Disable
// does that.
InputAction::~InputAction() {
    if (_system != nullptr) {
        _system->Unregister(*this);
    }
}

// The parts of a composite directly follow it in the map's list, and that position alone ties them
// to it. A composite at index 2 with parts at 3 to 6 yields those five in order.
std::vector<InputBinding> InputAction::bindings() const {
    std::vector<InputBinding> result;
    const std::vector<InputBinding>& all = _map->bindings();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].action == _name && !all[i].isPartOfComposite) {
            result.push_back(all[i]);
            if (all[i].isComposite) {
                for (std::size_t p = i + 1; p < all.size() && all[p].isPartOfComposite; ++p) {
                    result.push_back(all[p]);
                }
            }
        }
    }
    return result;
}

void InputAction::Enable() {
    if (_enabled) {
        return;
    }
    _enabled = true;
    _phase = InputActionPhase::Waiting;
    _system = InputSystem::TryCurrent();
    if (_system != nullptr) {
        _system->Register(*this);
    }
    // Needs _system in place, because it takes a first reading of each binding it keeps.
    RefreshBindings();
    // The starting point: the controls as they are now, or at rest with the initial state check.
    _driver = -1;
    _value = InputValue{};
    float best = 0.0f;
    for (std::size_t i = 0; i < _active.size(); ++i) {
        ActiveBinding& binding = _active[i];
        // Starting from rest makes a control that is already held look like a change, so the next
        // Update can start the action. Without the check the held value is the baseline, and a
        // Value action waits until it changes.
        if (_initialStateCheck) {
            binding.last = InputValue{glm::vec2(0.0f), binding.composite || binding.control.path.IsVector(),
                                      binding.interaction.pressPoint};
        }
        // The first binding is taken even at rest, later ones only when strictly stronger:
        // magnitudes 0, 0.4, 0.4 make index 1 the driver.
        if (_driver < 0 || binding.last.Magnitude() > best) {
            _driver = static_cast<int>(i);
            best = binding.last.Magnitude();
            _value = binding.last;
        }
    }
    _pressed = _type != InputActionType::PassThrough && _value.Magnitude() >= _value.pressPoint;
}

void InputAction::Disable() {
    if (!_enabled) {
        return;
    }
    // Canceled goes out while the action is still enabled and attached, so its callbacks get the
    // last value and a real time.
    if (inProgress()) {
        Report(InputActionPhase::Canceled);
        if (!_enabled) {
            return;  // a callback disabled it already
        }
    }
    _enabled = false;
    _idle = false;
    _phase = InputActionPhase::Disabled;
    if (_system != nullptr) {
        _system->Unregister(*this);
        _system = nullptr;
    }
    _value = InputValue{};
    _pressed = false;
    _driver = -1;
}

// The three frame queries need an attached system, so an action disabled in the very frame of its
// press answers false from then on.
bool InputAction::WasPressedThisFrame() const {
    return _system != nullptr && _pressedFrame == _system->frame();
}

bool InputAction::WasReleasedThisFrame() const {
    return _system != nullptr && _releasedFrame == _system->frame();
}

bool InputAction::WasPerformedThisFrame() const {
    return _system != nullptr && _performedFrame == _system->frame();
}

std::string InputAction::activeControl() const {
    if (_driver < 0 || _driver >= static_cast<int>(_active.size())) {
        return {};
    }
    // _driver indexes _active, whose bindingIndex points into the map's list, so that list must
    // not change without a RefreshBindings. For a composite this is the path of the composite
    // itself, not of the pressed part.
    return _map->bindings()[_active[static_cast<std::size_t>(_driver)].bindingIndex].path;
}

void InputAction::RefreshBindings() {
    _active.clear();
    _activeDevices = 0;
    // Wakes a sleeping action, so that the next Update reads the new bindings.
    _idle = false;
    const std::vector<InputBinding>& all = _map->bindings();
    const std::optional<InputBinding>& mask = _map->bindingMask();
    const std::optional<std::vector<InputDeviceKind>>& devices = _map->devices();
    // Mask and device list are tested on plain bindings and on each composite part, not on the
    // composite itself. An absent device list admits every device, while a present but empty one
    // admits none.
    auto counts = [&](const InputBinding& binding, const InputControlPath& control) {
        if (!control.IsValid()) {
            return false;
        }
        if (mask && !mask->Matches(binding)) {
            return false;
        }
        return !devices || std::find(devices->begin(), devices->end(), control.device()) != devices->end();
    };
    for (std::size_t i = 0; i < all.size(); ++i) {
        const InputBinding& binding = all[i];
        if (binding.action != _name || binding.isPartOfComposite) {
            continue;
        }
        ActiveBinding active;
        active.bindingIndex = i;
        // Interactions written on a binding replace those of the action; the two are not combined.
        active.interaction =
            binding.interactions.empty() ? _actionInteraction : InputInteraction::Parse(binding.interactions);
        if (binding.isComposite) {
            active.composite = true;
            bool any = false;
            for (std::size_t p = i + 1; p < all.size() && all[p].isPartOfComposite; ++p) {
                const InputControlPath part = InputControlPath::Parse(all[p].path);
                if (!counts(all[p], part)) {
                    continue;
                }
                any = true;
                BoundControl* slot = nullptr;
                if (all[p].name == "up") {
                    slot = &active.up;
                } else if (all[p].name == "down") {
                    slot = &active.down;
                } else if (all[p].name == "left") {
                    slot = &active.left;
                } else if (all[p].name == "right") {
                    slot = &active.right;
                }
                if (slot != nullptr) {
                    *slot = Bind(part);
                    active.devices |= InputSystem::DeviceBit(part.device());
                }
            }
            // One usable part is enough to keep the composite; it is dropped only when the filters
            // reject all its parts.
            if (!any) {
                continue;
            }
        } else {
            const InputControlPath control = InputControlPath::Parse(binding.path);
            if (!counts(binding, control)) {
                continue;
            }
            active.control = Bind(control);
            active.devices = InputSystem::DeviceBit(control.device());
        }
        active.last = Read(active);
        _activeDevices |= active.devices;
        _active.push_back(std::move(active));
    }
    // The list may have shrunk below the old driver's index.
    if (_driver >= static_cast<int>(_active.size())) {
        _driver = -1;
    }
}

InputAction::BoundControl InputAction::Bind(const InputControlPath& path) {
    BoundControl bound;
    bound.path = path;
    // path keeps what was bound, while read is the control actually polled; ReadControl may
    // redirect read for a KeyShowing path.
    bound.read = path;
    return bound;
}

InputValue InputAction::ReadControl(BoundControl& control) {
    if (control.path.control() == InputControlPath::Control::KeyShowing) {
        const Keyboard& keyboard = _system->keyboard();
        // The key showing a character is looked up again only when the layout version changes. For
        // the character 'a', going from QWERTY to AZERTY moves read to the key that showed 'q',
        // while path still holds the character for the next change.
        if (control.layoutVersion != keyboard.layoutVersion()) {
            control.layoutVersion = keyboard.layoutVersion();
            control.read =
                InputControlPath::OfKey(keyboard.FindKeyByDisplayName(control.path.shownCharacter()));
        }
    }
    return _system->ReadControl(control.read);
}

InputValue InputAction::Read(ActiveBinding& binding) {
    InputValue value;
    value.pressPoint = binding.interaction.pressPoint;
    value.isVector = binding.composite || binding.control.path.IsVector();
    // No device of the binding is present: it reads as zero, without looking at any control.
    if (_system == nullptr || (binding.devices & _system->deviceMask()) == 0) {
        return value;
    }
    if (binding.composite) {
        auto level = [&](BoundControl& part) {
            return part.path.IsValid() ? ReadControl(part).Magnitude() : 0.0f;
        };
        // Opposite directions cancel: left and right both at 1 give x = 0.
        glm::vec2 v(level(binding.right) - level(binding.left), level(binding.up) - level(binding.down));
        // Any non-zero direction gets length 1: right and up give (0.71, 0.71), and a lone right
        // at 0.5 gives (1, 0). Normalizing a zero vector would divide by zero, and the resulting
        // NaN would compare as changed in each update.
        if (glm::length(v) > 0.0f) {
            v = glm::normalize(v);
        }
        value.vector = v;
        return value;
    }
    // Only the vector is taken over, so the press point stays the one of the binding's
    // interaction.
    value.vector = ReadControl(binding.control).vector;
    return value;
}

// With no device present the action keeps updating until a pass reports nothing, then sleeps until
// a device returns or the bindings are refreshed. If a gamepad vanishes while a Value action is in
// progress, the first pass reads zero and reports Canceled, and the second reports nothing and
// sets _idle. A Started phase prevents sleep, because CheckTimeout may still have to end a hold or
// tap.
void InputAction::Update() {
    if (!_enabled || _system == nullptr) {
        return;
    }
    const bool noDevice = !AnyDevicePresent();
    if (_idle && noDevice) {
        return;
    }
    const unsigned reportsBefore = _reports;
    UpdateFromControls();
    _idle = noDevice && _enabled && _reports == reportsBefore && _phase != InputActionPhase::Started;
}

bool InputAction::AnyDevicePresent() const {
    return (_system->deviceMask() & _activeDevices) != 0;
}

void InputAction::UpdateFromControls() {
    if (_type == InputActionType::PassThrough) {
        UpdatePassThrough();
        return;
    }
    int best = -1;
    float bestLevel = 0.0f;
    for (std::size_t i = 0; i < _active.size(); ++i) {
        _active[i].last = Read(_active[i]);
        const float level = _active[i].last.Magnitude();
        // The strongest binding drives the action, and on a tie the earlier one: levels 0.6, 1, 1
        // select index 1.
        if (level > bestLevel) {
            best = static_cast<int>(i);
            bestLevel = level;
        }
    }
    // With everything at rest the previous driver stays, so a release is reported with the control
    // and interaction that caused the press.
    if (best < 0) {
        best = _driver >= 0 ? _driver : (_active.empty() ? -1 : 0);
    }
    InputValue value = best >= 0 ? _active[static_cast<std::size_t>(best)].last : InputValue{};
    const InputInteraction driverInteraction =
        best >= 0 ? _active[static_cast<std::size_t>(best)].interaction : _actionInteraction;
    // Must be compared before _value is overwritten below.
    const bool changed = value.vector != _value.vector;
    _driver = best;
    _value = value;

    bool rose = false;
    bool fell = false;
    const float level = value.Magnitude();
    if (!_pressed && level >= value.pressPoint) {
        _pressed = true;
        rose = true;
        _pressedFrame = Frame();
    } else if (_pressed && level < value.pressPoint * kReleaseFraction) {
        _pressed = false;
        fell = true;
        _releasedFrame = Frame();
    }

    if (_type == InputActionType::Value && driverInteraction.kind == InputInteraction::Kind::None) {
        UpdateValue(value, changed);
    } else {
        // The interaction is fixed at the press, so another binding that becomes stronger midway
        // cannot turn a hold into a tap.
        if (rose && _phase == InputActionPhase::Waiting) {
            _interaction = driverInteraction;
        }
        UpdateButtonLike(rose, fell);
    }
    // Runs after the release has been handled, so a tap let go in this update is judged by
    // UpdateButtonLike first.
    if (_enabled) {
        CheckTimeout();
    }
}

// Reports each changed binding by itself instead of choosing the strongest: two controls that move
// in one update give two Performed reports.
void InputAction::UpdatePassThrough() {
    for (std::size_t i = 0; i < _active.size(); ++i) {
        const InputValue value = Read(_active[i]);
        if (value.vector == _active[i].last.vector) {
            continue;
        }
        _active[i].last = value;
        _driver = static_cast<int>(i);
        _value = value;
        const float level = value.Magnitude();
        if (!_pressed && level >= value.pressPoint) {
            _pressed = true;
            _pressedFrame = Frame();
        } else if (_pressed && level < value.pressPoint * kReleaseFraction) {
            _pressed = false;
            _releasedFrame = Frame();
        }
        if (!Report(InputActionPhase::Performed)) {
            return;
        }
    }
}

// Any magnitude above zero counts here; the press point plays no part. Readings of 0, 0.3, 0.3,
// 0.5, 0 give Started and Performed, then nothing, then Performed, then Canceled.
void InputAction::UpdateValue(const InputValue& value, bool changed) {
    const bool actuated = value.Magnitude() > 0.0f;
    if (_phase == InputActionPhase::Waiting) {
        if (actuated && changed && Report(InputActionPhase::Started)) {
            Report(InputActionPhase::Performed);
        }
    } else if (inProgress()) {
        if (!actuated) {
            Report(InputActionPhase::Canceled);
        } else if (changed) {
            Report(InputActionPhase::Performed);
        }
    }
}

void InputAction::UpdateButtonLike(bool rose, bool fell) {
    using Kind = InputInteraction::Kind;
    const Kind kind = _interaction.kind;
    // For Press, 0 performs on press and cancels on release, 1 performs on release only, and other
    // values perform on both.
    const int behavior = kind == Kind::Press ? _interaction.behavior : 0;
    if (rose && _phase == InputActionPhase::Waiting) {
        if (!Report(InputActionPhase::Started)) {
            return;
        }
        if ((kind == Kind::None || kind == Kind::Press) && behavior != 1) {
            Report(InputActionPhase::Performed);
        }
        return;
    }
    if (!fell || !inProgress()) {
        return;
    }
    switch (kind) {
        case Kind::None:
        case Kind::Hold:
            // Release cancels a hold whether or not it has already performed.
            Report(InputActionPhase::Canceled);
            break;
        case Kind::Press:
            if (behavior == 0) {
                Report(InputActionPhase::Canceled);
            } else if (Report(InputActionPhase::Performed)) {
                // Report leaves the phase at Performed, and a new press is accepted only from
                // Waiting. A false result skips this, so the Disabled phase is not overwritten.
                _phase = InputActionPhase::Waiting;  // the release ends it
            }
            break;
        case Kind::Tap:
            if (Now() - _startTime <= _interaction.duration) {
                if (Report(InputActionPhase::Performed)) {
                    _phase = InputActionPhase::Waiting;
                }
            } else {
                // Reached when the release arrives in the same update that first passes the limit.
                // With a duration of 0.2 and updates at 0.19 and 0.25, CheckTimeout had not yet
                // canceled the tap.
                Report(InputActionPhase::Canceled);
            }
            break;
    }
}

// Ends a hold or tap by time alone, with no change of input. Hold performs at exactly its
// duration, and leaving Started keeps it from performing again; Tap cancels only beyond its
// duration, matching the <= test on release.
void InputAction::CheckTimeout() {
    if (_phase != InputActionPhase::Started) {
        return;
    }
    const double held = Now() - _startTime;
    if (_interaction.kind == InputInteraction::Kind::Hold && held >= _interaction.duration) {
        Report(InputActionPhase::Performed);
    } else if (_interaction.kind == InputInteraction::Kind::Tap && held > _interaction.duration) {
        Report(InputActionPhase::Canceled);
    }
}

// Sets _phase before the callbacks run, so they see the new state and a Disable made inside one is
// not overwritten.
bool InputAction::Report(InputActionPhase phase) {
    ++_reports;
    InputCallbackContext context;
    context.action = this;
    context.phase = phase;
    context.value = _value;
    context.time = Now();
    if (phase == InputActionPhase::Started) {
        // Only Started moves the start time, so later reports of the same gesture carry the moment
        // it began.
        _startTime = context.time;
    }
    context.startTime = _startTime;
    context.controlPath = activeControl();
    context.interaction = _interaction.kind;
    switch (phase) {
        case InputActionPhase::Started:
            _phase = InputActionPhase::Started;
            started.Invoke(context);
            break;
        case InputActionPhase::Performed:
            _phase = InputActionPhase::Performed;
            _performedFrame = Frame();
            performed.Invoke(context);
            break;
        case InputActionPhase::Canceled:
            _phase = InputActionPhase::Canceled;
            canceled.Invoke(context);
            // Returns to Waiting only if no callback has disabled the action or moved the phase
            // on.
            if (_enabled && _phase == InputActionPhase::Canceled) {
                _phase = InputActionPhase::Waiting;
            }
            break;
        default:
            break;
    }
    return _enabled;
}

// A callback that disables the action detaches the system, so Frame and Now need a fallback.
int InputAction::Frame() const {
    return _system != nullptr ? _system->frame() : -1;
}

double InputAction::Now() const {
    return _system != nullptr ? _system->time() : 0.0;
}

}  // namespace engine::input
