/*
 * Keeps which keys are down and what each key shows in the current layout, both in arrays indexed
 * by Key. Control names are fixed and name a key by its place; display names change through
 * SetDisplayName, which normalizes them so that FindKeyByDisplayName can compare plainly.
 * InputControlPath uses the same normalization and the control name lookup when it parses keyboard
 * paths.
 */
#include "engine/input/Keyboard.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine::input {

namespace {

// Indexed by Key, so the order must follow the enum exactly: "a" is at 1, "0" at 27 and "escape"
// at 37. Entry 0 is empty and belongs to Key::None.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kControlNames = {
    "",        "a",         "b",         "c",          "d",        "e",         "f",       "g",
    "h",       "i",         "j",         "k",          "l",        "m",         "n",       "o",
    "p",       "q",         "r",         "s",          "t",        "u",         "v",       "w",
    "x",       "y",         "z",         "0",          "1",        "2",         "3",       "4",
    "5",       "6",         "7",         "8",          "9",        "escape",    "space",   "enter",
    "tab",     "backspace", "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt",
    "upArrow", "downArrow", "leftArrow", "rightArrow",
};

// Display names for the keys from Escape on, in enum order; the constructor subtracts Escape's
// index to find them.
constexpr std::array<std::string_view, 15> kNamedDisplay = {
    "Escape",     "Space",    "Enter",     "Tab",      "Backspace",  "Left Shift", "Right Shift", "Left Ctrl",
    "Right Ctrl", "Left Alt", "Right Alt", "Up Arrow", "Down Arrow", "Left Arrow", "Right Arrow",
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

Keyboard::Keyboard() {
    // Starts at 1 to leave Key::None without a display name.
    for (std::size_t i = 1; i < kCount; ++i) {
        const Key key = static_cast<Key>(i);
        // Relies on the letters and digits lying together in the enum, from A to Digit9. Their
        // control names double as display names once upper-cased, so "w" shows as "W".
        if (key >= Key::A && key <= Key::Digit9) {
            _display[i] = NormalizeDisplayName(kControlNames[i]);
        } else {
            _display[i] = std::string(kNamedDisplay[i - Index(Key::Escape)]);
        }
    }
}

bool Keyboard::AnyKeyDown() const {
    return std::any_of(_down.begin(), _down.end(), [](bool down) { return down; });
}

void Keyboard::SetKey(Key key, bool down) {
    // None and Count are ignored; Count would index one past the end of the array.
    if (key != Key::None && key != Key::Count) {
        _down[Index(key)] = down;
    }
}

void Keyboard::SetDisplayName(Key key, std::string_view name) {
    if (key != Key::None && key != Key::Count && !name.empty()) {
        std::string normalized = NormalizeDisplayName(name);
        // The layout version rises only on a real change. Key events that repeat a known name,
        // such as "w" when "W" is stored, leave it as it is.
        if (normalized != _display[Index(key)]) {
            _display[Index(key)] = std::move(normalized);
            ++_layoutVersion;
        }
    }
}

Key Keyboard::FindKeyByDisplayName(std::string_view name) const {
    const std::string wanted = NormalizeDisplayName(name);
    // If several keys show the same name, the first in enum order wins.
    for (std::size_t i = 1; i < kCount; ++i) {
        if (_display[i] == wanted) {
            return static_cast<Key>(i);
        }
    }
    return Key::None;
}

std::string_view Keyboard::ControlName(Key key) {
    // Key::None gives an empty name as well, through entry 0 of the table.
    return key == Key::Count ? std::string_view() : kControlNames[Index(key)];
}

Key Keyboard::KeyFromControlName(std::string_view name) {
    if (name.empty()) {
        return Key::None;
    }
    // Accepts "digit5" as another spelling of "5"; only names of exactly six characters are
    // shortened this way.
    if (name.size() == 6 && EqualsIgnoringCase(name.substr(0, 5), "digit")) {
        name = name.substr(5);
    }
    for (std::size_t i = 1; i < kCount; ++i) {
        if (EqualsIgnoringCase(kControlNames[i], name)) {
            return static_cast<Key>(i);
        }
    }
    return Key::None;
}

// Upper-cases ASCII letters and the Russian letters in UTF-8, without depending on a locale that
// knows Cyrillic. The length in bytes never changes, so the text can be rewritten in place.
std::string Keyboard::NormalizeDisplayName(std::string_view name) {
    std::string out(name);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c < 0x80) {
            out[i] = static_cast<char>(std::toupper(c));
            continue;
        }
        // A non-ASCII byte at the very end has no partner and is left unchanged.
        if (i + 1 >= out.size()) {
            break;
        }
        // Two-byte UTF-8: а..п (D0 B0..BF) -> А..П (D0 90..9F), р..я (D1 80..8F) -> Р..Я (D0 A0..AF),
        // ё (D1 91) -> Ё (D0 81).
        auto& lead = reinterpret_cast<unsigned char&>(out[i]);
        auto& next = reinterpret_cast<unsigned char&>(out[i + 1]);
        if (lead == 0xD0 && next >= 0xB0 && next <= 0xBF) {
            next = static_cast<unsigned char>(next - 0x20);
        } else if (lead == 0xD1 && next >= 0x80 && next <= 0x8F) {
            lead = 0xD0;
            // Both bytes change here because these letters cross a lead byte boundary: "р" is D1
            // 80 and becomes D0 A0.
            next = static_cast<unsigned char>(next + 0x20);
        } else if (lead == 0xD1 && next == 0x91) {
            lead = 0xD0;
            next = 0x81;
        }
        // Steps over the second byte of the pair, which the loop would otherwise take for the
        // start of a new character.
        ++i;
    }
    return out;
}

}  // namespace engine::input
