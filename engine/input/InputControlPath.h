#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/InputDeviceKind.h"
#include "engine/input/Key.h"

namespace engine::input {

// A control named by a binding path: "<Device>/control". Known paths:
// - <Mouse>/position, /delta, /scroll (vectors), /press and /leftButton, /rightButton, /middleButton;
// - <Touchscreen>/primaryTouch/position, /primaryTouch/delta, /primaryTouch/press (also without
//   "primaryTouch/");
// - <Keyboard>/<key> by place ("a", "1", "escape", "space", "leftShift", ...), <Keyboard>/#(<character>) by
//   what the key shows, <Keyboard>/anyKey.
// Device and control names ignore case. Any other path names no control and reads as zero.
class InputControlPath {
public:
    enum class Control {
        None,
        Position,
        Delta,
        Scroll,
        Press,
        LeftButton,
        RightButton,
        MiddleButton,
        Key,
        KeyShowing,
        AnyKey
    };

    InputControlPath() = default;
    static InputControlPath Parse(std::string_view path);
    // The control of one key by its place (what a KeyShowing control resolves to in the current layout).
    static InputControlPath OfKey(engine::input::Key key);
    // "<Touchscreen>" -> Touchscreen; nullopt for anything else.
    static std::optional<InputDeviceKind> ParseDevice(std::string_view devicePath);

    bool IsValid() const { return _control != Control::None; }
    bool IsVector() const {
        return _control == Control::Position || _control == Control::Delta || _control == Control::Scroll;
    }
    InputDeviceKind device() const { return _device; }
    Control control() const { return _control; }
    engine::input::Key key() const { return _key; }
    // The character of a KeyShowing control.
    const std::string& shownCharacter() const { return _shown; }

private:
    InputDeviceKind _device = InputDeviceKind::Mouse;
    Control _control = Control::None;
    engine::input::Key _key = engine::input::Key::None;
    std::string _shown;
};

}  // namespace engine::input
