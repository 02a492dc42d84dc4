/*
 * Translates SDL events into calls on an InputSystem, which queues them. Events reach Handle
 * either from a direct caller or through the event stream given to the second constructor. Handle
 * picks a branch by event type, drops duplicates and key repeats, and uses the helpers above it to
 * turn SDL codes into engine keys, names and buttons. Mouse and finger positions pass through
 * ToScreen first, so both arrive in the same pixel space.
 */
#include "engine/input/SdlInputSource.h"

#include <SDL.h>

#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"

namespace engine::input {

namespace {

Key FromScancode(SDL_Scancode code) {
    // SDL numbers its letter scancodes consecutively, so an offset is enough as long as Key also
    // lists A to Z in order: SDL_SCANCODE_C is 2 past A and gives Key::A + 2.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    }
    // SDL places 0 after 9, not before 1, so this range stops at 9 and the switch handles 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    }
    switch (code) {
        case SDL_SCANCODE_0:
            return Key::Digit0;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:  // a phone's back button
            return Key::Escape;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightCtrl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        case SDL_SCANCODE_UP:
            return Key::UpArrow;
        case SDL_SCANCODE_DOWN:
            return Key::DownArrow;
        case SDL_SCANCODE_LEFT:
            return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return Key::RightArrow;
        default:
            return Key::None;
    }
}

// The character a printable key shows in the current layout; empty for the others, which keep theirs.
std::string DisplayName(SDL_Keycode sym) {
    // SDL sets the mask bit on keycodes that have no character, such as F1 and the arrows. Codes
    // below 0x21 are control characters and space. The letter a is 0x61 and passes.
    if ((sym & SDLK_SCANCODE_MASK) != 0 || sym < 0x21 || sym == SDLK_DELETE) {
        return {};
    }
    // SDL may reuse the returned buffer on its next call, so the name is copied at once.
    const char* name = SDL_GetKeyName(sym);
    return name != nullptr ? std::string(name) : std::string();
}

MouseButton FromSdlButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return MouseButton::Left;
    }
}

}  // namespace

SdlInputSource::SdlInputSource(InputSystem& system) : _system(system) {
    // Touch devices are known only once SDL's video part runs. A device found here is announced
    // before any finger touches it.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetNumTouchDevices() > 0) {
        _system.AddDevice(InputDeviceKind::Touchscreen);
    }
}

SdlInputSource::SdlInputSource(InputSystem& system, engine::Event<const SDL_Event&>& events)
    : SdlInputSource(system) {
    _events = &events;
    // The lambda holds this, so the id is kept for the destructor to remove the handler before the
    // object is gone.
    _handler = events.Add([this](const SDL_Event& event) { Handle(event); });
}

SdlInputSource::~SdlInputSource() {
    // Null after the one-argument constructor, which listens to nothing.
    if (_events != nullptr) {
        _events->Remove(_handler);
    }
}

void SdlInputSource::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                _system.QueueMouseMove(ToScreen(event.motion.windowID, static_cast<float>(event.motion.x),
                                                static_cast<float>(event.motion.y), false));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) {
                // The press carries its own position, so it does not depend on a motion event
                // having come first.
                _system.QueueMouseButton(FromSdlButton(event.button.button),
                                         event.type == SDL_MOUSEBUTTONDOWN,
                                         ToScreen(event.button.windowID, static_cast<float>(event.button.x),
                                                  static_cast<float>(event.button.y), false));
            }
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                _system.QueueEvent(InputEvent::MouseScroll(
                    glm::vec2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y))));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                break;  // made up from the mouse, which is counted already
            }
            const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
            _system.QueueTouch(static_cast<int>(event.tfinger.fingerId), phase,
                               ToScreen(event.tfinger.windowID, event.tfinger.x, event.tfinger.y, true));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // SDL sends further key-down events while a key is held; only the first one counts as
            // a press.
            if (event.key.repeat != 0) {
                break;
            }
            // The scancode tells where the key sits and the keycode what it shows. The key
            // therefore stays the same across layouts while its display name changes. Keys that
            // FromScancode does not map, such as F1, are dropped.
            const Key key = FromScancode(event.key.keysym.scancode);
            if (key != Key::None) {
                _system.QueueEvent(
                    InputEvent::KeyEvent(key, event.type == SDL_KEYDOWN, DisplayName(event.key.keysym.sym)));
            }
            break;
        }
        case SDL_WINDOWEVENT:
            // Keys let go while another window has the focus send no key-up here, so without this
            // they would stay held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                _system.QueueEvent(InputEvent::FocusLostEvent());
            }
            break;
        default:
            break;
    }
}

// SDL counts y downwards from the top, so y is flipped. In a 400x300 window with an 800x600
// drawable, a mouse at (100, 50) is scaled by 2 and becomes (200, 600 - 100) = (200, 500).
glm::vec2 SdlInputSource::ToScreen(unsigned int windowId, float x, float y, bool normalized) const {
    glm::ivec2 windowSize = _fallbackSize;
    glm::ivec2 drawable = _fallbackSize;
    // For an unknown window both sizes stay at the fallback, so the scale is 1 and only the flip
    // applies.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        SDL_GetWindowSize(window, &windowSize.x, &windowSize.y);
        SDL_GL_GetDrawableSize(window, &drawable.x, &drawable.y);
        if (drawable.x <= 0 || drawable.y <= 0) {
            drawable = windowSize;
        }
    }
    // Finger positions are fractions of the window, so the window's size is not needed: (0.25,
    // 0.25) on an 800x600 drawable gives (200, 450).
    if (normalized) {
        return {x * static_cast<float>(drawable.x), (1.0f - y) * static_cast<float>(drawable.y)};
    }
    // A window size of zero keeps the scale at 1 instead of dividing by zero.
    const float sx =
        windowSize.x > 0 ? static_cast<float>(drawable.x) / static_cast<float>(windowSize.x) : 1.0f;
    const float sy =
        windowSize.y > 0 ? static_cast<float>(drawable.y) / static_cast<float>(windowSize.y) : 1.0f;
    return {x * sx, static_cast<float>(drawable.y) - y * sy};
}

}  // namespace engine::input
