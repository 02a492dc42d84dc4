/*
 * Turns tagged text into a flat list of characters, each carrying its own colour, size, bold and
 * italic state. Parse walks the text once and tries a tag at each '<': a recognised tag changes
 * the running style and yields no character, except for a line break, and anything else stays as
 * visible text. Colours and sizes nest on stacks, bold and italic by depth counters, so tags of
 * different kinds may overlap, and an unclosed one lasts to the end.
 */
#include "engine/ui/RichTextParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>

#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

struct NamedColor {
    const char* name;
    unsigned rgba;
};

constexpr std::array kNamedColors{
    NamedColor{"aqua", 0x00FFFFFFu},      NamedColor{"black", 0x000000FFu},
    NamedColor{"blue", 0x0000FFFFu},      NamedColor{"brown", 0xA52A2AFFu},
    NamedColor{"cyan", 0x00FFFFFFu},      NamedColor{"darkblue", 0x0000A0FFu},
    NamedColor{"fuchsia", 0xFF00FFFFu},   NamedColor{"green", 0x008000FFu},
    NamedColor{"grey", 0x808080FFu},      NamedColor{"gray", 0x808080FFu},
    NamedColor{"lightblue", 0xADD8E6FFu}, NamedColor{"lime", 0x00FF00FFu},
    NamedColor{"magenta", 0xFF00FFFFu},   NamedColor{"maroon", 0x800000FFu},
    NamedColor{"navy", 0x000080FFu},      NamedColor{"olive", 0x808000FFu},
    NamedColor{"orange", 0xFFA500FFu},    NamedColor{"purple", 0x800080FFu},
    NamedColor{"red", 0xFF0000FFu},       NamedColor{"silver", 0xC0C0C0FFu},
    NamedColor{"teal", 0x008080FFu},      NamedColor{"white", 0xFFFFFFFFu},
    NamedColor{"yellow", 0xFFFF00FFu},
};

// Red is in the top byte and alpha in the lowest: 0xFFA500FF gives 1, 165/255, 0, 1.
glm::vec4 FromRgba(unsigned v) {
    return {static_cast<float>((v >> 24) & 0xFF) / 255.0f, static_cast<float>((v >> 16) & 0xFF) / 255.0f,
            static_cast<float>((v >> 8) & 0xFF) / 255.0f, static_cast<float>(v & 0xFF) / 255.0f};
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes of non-ASCII text can be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Strips one matching pair only; a lone or mismatched quote stays and makes the value fail to
// parse later.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

// A percentage is taken of the base size, a signed number is added to the current one. With
// current 30 and base 20, "50%" gives 10, "+5" gives 35 and "12px" gives 12.
std::optional<int> ParseSize(std::string_view v, int current, int base) {
    v = Unquote(v);
    if (v.empty()) {
        return std::nullopt;
    }
    bool percent = false;
    if (v.back() == '%') {
        percent = true;
        v.remove_suffix(1);
    } else if (v.size() > 2 && Lower(v.substr(v.size() - 2)) == "px") {
        v.remove_suffix(2);
    }
    int sign = 0;
    // The sign is read by hand because it marks a relative size and std::from_chars does not
    // accept a leading '+'.
    if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
        sign = v.front() == '+' ? 1 : -1;
        v.remove_prefix(1);
    }
    float number = 0.0f;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), number);
    // The end test rejects leftovers such as "12em"; an empty number fails through ec.
    if (ec != std::errc() || end != v.data() + v.size()) {
        return std::nullopt;
    }
    float size = number;
    if (percent) {
        size = static_cast<float>(base) * number / 100.0f;
    } else if (sign != 0) {
        size = static_cast<float>(current) + static_cast<float>(sign) * number;
    }
    // Rounds to the nearest pixel and never goes below 1, so a large negative step cannot give an
    // empty size.
    return std::max(1, static_cast<int>(size + 0.5f));
}

}  // namespace

std::optional<glm::vec4> RichTextParser::ParseColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        unsigned v = 0;
        const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
        if (ec != std::errc() || end != hex.data() + hex.size()) {
            return std::nullopt;
        }
        switch (hex.size()) {
            case 8:
                return FromRgba(v);
            case 6:
                // Six digits carry no alpha, so they move up one byte and become opaque.
                return FromRgba((v << 8) | 0xFFu);
            case 3:
            case 4: {
                const unsigned n = static_cast<unsigned>(hex.size());
                unsigned out = 0;
                // Each digit is doubled by the factor 17 (8 becomes 0x88), and a missing fourth
                // digit counts as F. "#F80" becomes 0xFF8800FF.
                for (unsigned k = 0; k < 4; ++k) {
                    const unsigned nibble = k < n ? (v >> (4 * (n - 1 - k))) & 0xF : 0xF;
                    out = (out << 8) | (nibble * 17);
                }
                return FromRgba(out);
            }
            default:
                return std::nullopt;
        }
    }
    const std::string name = Lower(value);
    for (const NamedColor& c : kNamedColors) {
        if (name == c.name) {
            return FromRgba(c.rgba);
        }
    }
    return std::nullopt;
}

std::vector<RichTextChar> RichTextParser::Parse(std::string_view text, int baseSize, bool richText) {
    std::vector<RichTextChar> out;
    std::vector<glm::vec4> colors;
    std::vector<int> sizes;
    int boldDepth = 0;
    int italicDepth = 0;
    auto push = [&](char32_t cp) {
        RichTextChar c;
        c.codepoint = cp;
        c.utf8 = Utf8::Encode(cp);
        if (!colors.empty()) {
            c.color = colors.back();
        }
        c.size = sizes.empty() ? baseSize : sizes.back();
        c.bold = boldDepth > 0;
        c.italic = italicDepth > 0;
        out.push_back(std::move(c));
    };
    // Reads the tag at `i` ('<'); true when it was one, with `i` past it.
    auto tryTag = [&](std::size_t& i) {
        // A '<' with no '>' after it cannot be a tag and is kept as text.
        const std::size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) {
            return false;
        }
        const std::string_view body = text.substr(i + 1, close - i - 1);
        const std::size_t eq = body.find('=');
        // Without '=' eq is npos, and substr then takes the whole body as the name.
        const std::string name = Lower(body.substr(0, eq));
        const std::string_view value =
            eq == std::string_view::npos ? std::string_view() : body.substr(eq + 1);
        bool known = true;
        if (name == "color" && eq != std::string_view::npos) {
            const auto c = ParseColor(value);
            // A value that cannot be read makes the whole tag unknown: nothing is pushed and its
            // text is shown.
            known = c.has_value();
            if (known) {
                colors.push_back(*c);
            }
        } else if (name == "/color" && !colors.empty()) {
            // Reached only with a colour open; a stray closing tag falls through to the unknown
            // case and is shown.
            colors.pop_back();
        } else if (name == "size" && eq != std::string_view::npos) {
            // Relative sizes build on the enclosing size tag, percentages on baseSize.
            const auto s = ParseSize(value, sizes.empty() ? baseSize : sizes.back(), baseSize);
            known = s.has_value();
            if (known) {
                sizes.push_back(*s);
            }
        } else if (name == "/size" && !sizes.empty()) {
            sizes.pop_back();
        } else if (name == "b" && eq == std::string_view::npos) {
            ++boldDepth;
        } else if (name == "/b" && boldDepth > 0) {
            --boldDepth;
        } else if (name == "i" && eq == std::string_view::npos) {
            ++italicDepth;
        } else if (name == "/i" && italicDepth > 0) {
            --italicDepth;
        } else if ((name == "br" || name == "br/") && eq == std::string_view::npos) {
            push(U'\n');
        } else {
            known = false;
        }
        if (known) {
            i = close + 1;
        }
        return known;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        // tryTag moves i only on success, so after a failure the '<' itself is pushed below.
        if (richText && text[i] == '<' && tryTag(i)) {
            continue;
        }
        // Carriage returns are dropped, so "\r\n" gives a single line break.
        if (text[i] == '\r') {
            ++i;
            continue;
        }
        // The loop relies on Decode to move i past the character it reads.
        push(Utf8::Decode(text, i));
    }
    return out;
}

}  // namespace engine::ui
