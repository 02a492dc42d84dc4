#pragma once

#include <vector>

#include "engine/ui/ITextMeasurer.h"
#include "engine/ui/RichTextChar.h"
#include "engine/ui/TextInfo.h"
#include "engine/ui/TextLayoutSettings.h"

namespace engine::ui {

// Places styled characters in a rectangle: lines break at line breaks and, when wrapping, at the last blank
// before the width runs out (inside a word too long for a line). Each line is as tall as its tallest font;
// characters of different sizes share the line's baseline. Lines align left, centre or right by their width
// without trailing blanks; the block aligns to the top, middle or bottom. Character x positions are the
// widths of the line's text before them, measured run by run (a run: neighbours of one font and size).
class TextLayout {
public:
    static TextInfo Build(const std::vector<RichTextChar>& chars, const TextLayoutSettings& settings,
                          ITextMeasurer& measurer);
    // The size the text wants without wrapping.
    static glm::vec2 PreferredSize(const std::vector<RichTextChar>& chars, const TextLayoutSettings& settings,
                                   ITextMeasurer& measurer);
};

}  // namespace engine::ui
