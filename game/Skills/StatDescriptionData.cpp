/*
 * Fills a stat's description template with the value for a level. One bracketed span is located
 * first, then each copy of it in the template is replaced by its filled form, optionally inside a
 * colour tag. The helpers turn the number and the colour into text, and the stat's data is left
 * unchanged.
 */
#include "game/Skills/StatDescriptionData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace Velto::Velto_Runeclash::Skills {

namespace {

constexpr const char* kPlaceholder = "(#)";

// Every occurrence of `from` replaced by `to`, left to right; a replacement is not scanned again.
std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to) {
    // `from` must not be empty, or the search would stop advancing; both strings passed here hold
    // at least the placeholder.
    std::string result;
    std::size_t at = 0;
    while (true) {
        const std::size_t found = text.find(from, at);
        if (found == std::string::npos) {
            result.append(text, at, std::string::npos);
            return result;
        }
        result.append(text, at, found - at);
        result += to;
        at = found + from.size();
    }
}

// The shortest text that reads back as the value (25 gives "25", 0.5 gives "0.5").
std::string ValueText(float value) {
    char buffer[32];
    // to_chars writes no terminator, so the end pointer sets the length; 32 bytes are ample for a
    // float.
    const auto end = std::to_chars(buffer, buffer + sizeof(buffer), value).ptr;
    return std::string(buffer, end);
}

// Clamping keeps each channel to two digits, which the 9-byte buffer relies on: (1, 0.5, 0, 1)
// gives "FF8000FF".
std::string HexColour(const glm::vec4& colour) {
    char buffer[9];
    auto byte = [](float c) {
        return static_cast<unsigned>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
    };
    std::snprintf(buffer, sizeof(buffer), "%02X%02X%02X%02X", byte(colour.r), byte(colour.g), byte(colour.b),
                  byte(colour.a));
    return std::string(buffer, 8);
}

}  // namespace

std::string StatDescriptionData::GetDescription(int valueIndex, bool isShort, bool colored) const {
    const std::string& text = isShort ? ShortDescription : Description;

    // Pairs in the order of their '>', each with the latest '<' still open.
    std::vector<std::size_t> opened;
    std::string span;
    for (std::size_t i = 0; i < text.size() && span.empty(); ++i) {
        if (text[i] == '<') {
            opened.push_back(i);
        } else if (text[i] == '>' && !opened.empty()) {
            const std::size_t from = opened.back();
            opened.pop_back();
            std::string pair = text.substr(from, i - from + 1);
            // In "<a <b> (#)>" the inner pair closes first but has no placeholder, so the outer
            // pair becomes the span; with 25 it reads "a b 25".
            if (pair.find(kPlaceholder) != std::string::npos) {
                span = std::move(pair);
            }
        }
    }
    if (span.empty()) {
        return text;
    }

    std::string value = "0";
    if (!ValuesForLevel.empty()) {
        const int last = static_cast<int>(ValuesForLevel.size()) - 1;
        // With three values, index 5 reads the third and index -1 the first.
        value = ValueText(ValuesForLevel[static_cast<std::size_t>(std::clamp(valueIndex, 0, last))]);
    }
    std::string filled = ReplaceAll(span, kPlaceholder, value);
    std::erase(filled, '<');
    std::erase(filled, '>');

    std::string result = text;
    // The tag goes on while the span still has its brackets, because the last step searches for
    // that exact text. For 25 in white, "<(#)>" becomes "<color=#FFFFFFFF><(#)></color>" and then
    // "<color=#FFFFFFFF>25</color>". Stripping brackets from the filled copy alone keeps the tag's
    // own.
    if (colored) {
        result = ReplaceAll(result, span, "<color=#" + HexColour(Color) + ">" + span + "</color>");
    }
    return ReplaceAll(result, span, filled);
}

}  // namespace Velto::Velto_Runeclash::Skills
