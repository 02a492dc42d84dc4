#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/input/Key.h"

namespace engine::input {

// Which keys are held, and the character each key shows in the current layout. A binding can name a key by
// its place ("<Keyboard>/y") or by what it shows ("<Keyboard>/#(W)"); the latter follows the layout, so
// "#(Е)" is the T key under a Russian layout and no key under a Latin one.
class Keyboard {
public:
    Keyboard();

    bool IsDown(Key key) const { return _down[Index(key)]; }
    bool AnyKeyDown() const;
    void SetKey(Key key, bool down);
    void ReleaseAll() { _down = {}; }

    const std::string& DisplayName(Key key) const { return _display[Index(key)]; }
    // Empty names are ignored.
    void SetDisplayName(Key key, std::string_view name);
    // The key showing that character (letter case ignored, Latin and Cyrillic); Key::None when none does.
    Key FindKeyByDisplayName(std::string_view name) const;
    // Goes up whenever a key's display name changes, so bindings by character know when to look again.
    int layoutVersion() const { return _layoutVersion; }

    // The control name of a key in binding paths ("a", "escape", "leftShift"), and back (case ignored;
    // Key::None for an unknown name).
    static std::string_view ControlName(Key key);
    static Key KeyFromControlName(std::string_view name);
    // Upper case for ASCII and basic Cyrillic letters, so display names compare regardless of case.
    static std::string NormalizeDisplayName(std::string_view name);

private:
    static constexpr std::size_t kCount = static_cast<std::size_t>(Key::Count);
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    std::array<bool, kCount> _down{};
    std::array<std::string, kCount> _display;
    int _layoutVersion = 0;
};

}  // namespace engine::input
