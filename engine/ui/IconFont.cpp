/*
 * Maps icon names to code points of the icon font and turns a code point into text. One constant
 * table backs both lookups: Find searches it for a single name and Names lists its names in table
 * order. Drawing an icon takes two steps, Find for the code point and then ToUtf8 for the string
 * to print. Nothing here changes at run time, so there is no setup and no order of calls to keep.
 */
#include "engine/ui/IconFont.h"

#include <array>
#include <utility>

#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

// One name for one glyph. Several entries may share a code point, as "gem" and "diamond" both do
// with 0xF219, so a glyph cannot be traced back to a single name. A new alias is just another
// entry.
struct IconEntry {
    // Points at a string literal, so it stays valid for the whole run and the table needs no
    // allocation.
    const char* name;
    char32_t codepoint;
};

// Game-facing names first, then the font's own names for the same glyphs where they differ.
constexpr std::array kIcons{
    IconEntry{"star", 0xF005},          IconEntry{"star-empty", 0xF006},   IconEntry{"lock", 0xF023},
    IconEntry{"unlock", 0xF09C},        IconEntry{"heart", 0xF004},        IconEntry{"gem", 0xF219},
    IconEntry{"coins", 0xF0D6},         IconEntry{"dollar", 0xF155},       IconEntry{"settings", 0xF013},
    IconEntry{"shop", 0xF07A},          IconEntry{"bag", 0xF290},          IconEntry{"book", 0xF02D},
    IconEntry{"play", 0xF04B},          IconEntry{"pause", 0xF04C},        IconEntry{"fast-forward", 0xF050},
    IconEntry{"close", 0xF00D},         IconEntry{"check", 0xF00C},        IconEntry{"arrow-left", 0xF060},
    IconEntry{"arrow-right", 0xF061},   IconEntry{"chevron-left", 0xF053}, IconEntry{"chevron-right", 0xF054},
    IconEntry{"chevron-up", 0xF077},    IconEntry{"chevron-down", 0xF078}, IconEntry{"trophy", 0xF091},
    IconEntry{"gift", 0xF06B},          IconEntry{"chest", 0xF187},        IconEntry{"bolt", 0xF0E7},
    IconEntry{"shield", 0xF132},        IconEntry{"question", 0xF128},     IconEntry{"info", 0xF129},
    IconEntry{"home", 0xF015},          IconEntry{"volume", 0xF028},       IconEntry{"volume-off", 0xF026},
    IconEntry{"music", 0xF001},         IconEntry{"refresh", 0xF021},      IconEntry{"repeat", 0xF01E},
    IconEntry{"plus", 0xF067},          IconEntry{"minus", 0xF068},        IconEntry{"fire", 0xF06D},
    IconEntry{"drop", 0xF043},          IconEntry{"flask", 0xF0C3},        IconEntry{"magic", 0xF0D0},
    IconEntry{"clock", 0xF017},         IconEntry{"hourglass", 0xF254},    IconEntry{"hand-pointer", 0xF25A},
    IconEntry{"hand", 0xF256},          IconEntry{"user", 0xF007},         IconEntry{"users", 0xF0C0},
    IconEntry{"level-up", 0xF148},      IconEntry{"cube", 0xF1B2},         IconEntry{"cubes", 0xF1B3},
    IconEntry{"menu", 0xF0C9},          IconEntry{"circle", 0xF111},       IconEntry{"square", 0xF0C8},
    IconEntry{"flag", 0xF024},          IconEntry{"bell", 0xF0A2},         IconEntry{"key", 0xF084},
    IconEntry{"map", 0xF279},           IconEntry{"rocket", 0xF135},       IconEntry{"bomb", 0xF1E2},
    IconEntry{"eye", 0xF06E},           IconEntry{"more", 0xF141},         IconEntry{"certificate", 0xF0A3},
    IconEntry{"trash", 0xF1F8},         IconEntry{"gamepad", 0xF11B},      IconEntry{"ticket", 0xF145},
    IconEntry{"target", 0xF140},        IconEntry{"crosshairs", 0xF05B},   IconEntry{"leaf", 0xF06C},
    IconEntry{"snowflake", 0xF2DC},     IconEntry{"speed", 0xF0E4},        IconEntry{"grid", 0xF00A},
    IconEntry{"signal", 0xF012},        IconEntry{"wrench", 0xF0AD},       IconEntry{"paw", 0xF1B0},
    IconEntry{"heartbeat", 0xF21E},     IconEntry{"vibration", 0xF21E},    IconEntry{"diamond", 0xF219},
    IconEntry{"money", 0xF0D6},         IconEntry{"cog", 0xF013},          IconEntry{"gear", 0xF013},
    IconEntry{"shopping-cart", 0xF07A}, IconEntry{"times", 0xF00D},        IconEntry{"archive", 0xF187},
    IconEntry{"tint", 0xF043},          IconEntry{"bullseye", 0xF140},     IconEntry{"tachometer", 0xF0E4},
};

}  // namespace

// Scans the table from the start and returns the first exact match, so if a name were entered
// twice the earlier entry would win. The comparison covers the full length and is case-sensitive:
// "star" does not match "star-empty", and "Star" finds nothing. An unknown or empty name gives
// nullopt, which callers must check before they use the value.
std::optional<char32_t> IconFont::Find(std::string_view name) {
    for (const IconEntry& e : kIcons) {
        if (name == e.name) {
            return e.codepoint;
        }
    }
    return std::nullopt;
}

// Copies the names into strings the caller owns. Aliases are listed too, so the result can be
// longer than the number of different glyphs.
std::vector<std::string> IconFont::Names() {
    std::vector<std::string> names;
    names.reserve(kIcons.size());
    for (const IconEntry& e : kIcons) {
        names.emplace_back(e.name);
    }
    return names;
}

// The table's code points all lie between 0xF001 and 0xF2DC, where UTF-8 takes three bytes, so an
// icon is one character but not one byte of the string.
std::string IconFont::ToUtf8(char32_t c) {
    return Utf8::Encode(c);
}

}  // namespace engine::ui
