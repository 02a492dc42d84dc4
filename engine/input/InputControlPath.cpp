/*
 * Turns the text of a binding path into a device and a control, so that reading a control later
 * needs no string work on the path. Parse splits at the first slash, has ParseDevice name the
 * device and then tries the control names that device knows. Whatever isn't recognised leaves the
 * control at None, which is what IsValid tests; nothing is thrown.
 */
#include "engine/input/InputControlPath.h"

#include <algorithm>
#include <cctype>

#include "engine/input/Keyboard.h"

namespace engine::input {

namespace {

bool Same(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which a plain char can hold for bytes
               // above 0x7F, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// The angle brackets are part of the comparison, so "Mouse" without them gives nullopt.
std::optional<InputDeviceKind> InputControlPath::ParseDevice(std::string_view devicePath) {
    if (Same(devicePath, "<Mouse>")) {
        return InputDeviceKind::Mouse;
    }
    if (Same(devicePath, "<Keyboard>")) {
        return InputDeviceKind::Keyboard;
    }
    if (Same(devicePath, "<Touchscreen>")) {
        return InputDeviceKind::Touchscreen;
    }
    return std::nullopt;
}

// None and Count stand for no real key and give an invalid path, so a failed key lookup can be
// passed in directly.
InputControlPath InputControlPath::OfKey(engine::input::Key key) {
    InputControlPath result;
    if (key != Key::None && key != Key::Count) {
        result._device = InputDeviceKind::Keyboard;
        result._control = Control::Key;
        result._key = key;
    }
    return result;
}

InputControlPath InputControlPath::Parse(std::string_view path) {
    InputControlPath result;
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        return result;
    }
    const std::optional<InputDeviceKind> device = ParseDevice(path.substr(0, slash));
    if (!device) {
        return result;
    }
    std::string_view control = path.substr(slash + 1);
    // The device is set before the control is known, so a path with a known device and an unknown
    // control still reports that device. Validity rests on the control alone.
    result._device = *device;
    switch (*device) {
        case InputDeviceKind::Mouse:
            if (Same(control, "position")) {
                result._control = Control::Position;
            } else if (Same(control, "delta")) {
                result._control = Control::Delta;
            } else if (Same(control, "scroll")) {
                result._control = Control::Scroll;
            } else if (Same(control, "press") || Same(control, "leftButton")) {
                result._control = Control::LeftButton;
            } else if (Same(control, "rightButton")) {
                result._control = Control::RightButton;
            } else if (Same(control, "middleButton")) {
                result._control = Control::MiddleButton;
            }
            break;
        case InputDeviceKind::Touchscreen:
            // "primaryTouch/" is 13 characters long. The size test asks for more than that, so
            // something is left to name the control after the prefix is cut.
            if (control.size() > 13 && Same(control.substr(0, 13), "primaryTouch/")) {
                control = control.substr(13);
            }
            if (Same(control, "position")) {
                result._control = Control::Position;
            } else if (Same(control, "delta")) {
                result._control = Control::Delta;
            } else if (Same(control, "press")) {
                result._control = Control::Press;
            }
            break;
        case InputDeviceKind::Keyboard:
            // At least one character must stand between the brackets: "#(w)" has size 4, and
            // substr(2, 1) gives "w", stored as "W". The character is normalized here because the
            // keyboard keeps its reported display names in the same form. Which key shows it is
            // looked up at each read, so the path survives a change of layout.
            if (control.size() > 3 && control.substr(0, 2) == "#(" && control.back() == ')') {
                result._control = Control::KeyShowing;
                result._shown = Keyboard::NormalizeDisplayName(control.substr(2, control.size() - 3));
            } else if (Same(control, "anyKey")) {
                result._control = Control::AnyKey;
            } else if (const Key key = Keyboard::KeyFromControlName(control); key != Key::None) {
                result._control = Control::Key;
                result._key = key;
            }
            break;
    }
    return result;
}

}  // namespace engine::input
