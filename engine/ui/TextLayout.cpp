/*
 * Turns a list of styled characters into lines and character boxes. Measure::Lines cuts the list
 * into spans, MetricsOf sizes each one, and Build then places them from the top down, with y
 * growing upwards. PreferredSize uses the same first two steps without wrapping and skips the
 * placing. Widths are measured run by run throughout, so wrapping, alignment and boxes rest on the
 * same numbers.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string>

namespace engine::ui {
namespace {

// A half-open range of characters. Each span begins where the one before ended, so together they
// cover every character once.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;  // past the line's last character (its line break included)
};

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == 0x3000;
}
// The blanks a line may wrap after. '\n' is left out because Lines() ends the line there itself.
bool IsBreak(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Keeps references to its inputs, which must outlive it.
class Measure {
public:
    Measure(const std::vector<RichTextChar>& chars, const TextLayoutSettings& s, ITextMeasurer& m)
        : _chars(chars), _settings(s), _measurer(m) {}

    const std::string& FontOf(const RichTextChar& c) const {
        return c.bold ? _settings.boldFont : _settings.font;
    }
    static std::string TextOf(const RichTextChar& c) {
        return c.codepoint == U'\t' ? std::string("    ") : c.utf8;
    }

    // Width of [a, b), run by run.
    float Range(std::size_t a, std::size_t b) {
        float w = 0.0f;
        std::size_t i = a;
        while (i < b) {
            std::size_t j = RunEnd(i, b);
            w += RunWidth(i, j);
            i = j;
        }
        return w;
    }
    // Colour doesn't end a run. A '\n' forms a run of its own, and the result is at least i + 1,
    // so loops stepping from run to run always advance.
    std::size_t RunEnd(std::size_t i, std::size_t b) const {
        std::size_t j = i;
        while (j < b && _chars[j].codepoint != U'\n' && _chars[j].size == _chars[i].size &&
               FontOf(_chars[j]) == FontOf(_chars[i])) {
            ++j;
        }
        return std::max(j, i + 1);
    }
    float RunWidth(std::size_t i, std::size_t j) {
        if (_chars[i].codepoint == U'\n') {
            return 0.0f;
        }
        std::string run;
        for (std::size_t k = i; k < j; ++k) {
            run += TextOf(_chars[k]);
        }
        return _measurer.Width(run, FontOf(_chars[i]), _chars[i].size);
    }

    // Greedy wrapping. With width 5 and characters 1 wide, "ab cdef" overflows at 'e' and is cut
    // after the space, giving "ab " and "cdef"; "abcdefg" has no blank and is cut before 'f'.
    std::vector<Span> Lines(bool wrap, float width) {
        std::vector<Span> spans;
        const std::size_t n = _chars.size();
        std::size_t lineStart = 0;
        std::ptrdiff_t lastBreak = -1;
        std::size_t i = 0;
        while (i < n) {
            const char32_t c = _chars[i].codepoint;
            if (c == U'\n') {
                spans.push_back({lineStart, i + 1});
                lineStart = i + 1;
                lastBreak = -1;
                ++i;
                continue;
            }
            // Blanks don't trigger a wrap, so they may hang past the edge. i > lineStart keeps at
            // least one character on a line; without it, a character wider than the line would be
            // retried forever. The small margin absorbs float rounding.
            if (wrap && width > 0.0f && !IsBreak(c) && i > lineStart &&
                Range(lineStart, i + 1) > width + 0.001f) {
                if (lastBreak >= static_cast<std::ptrdiff_t>(lineStart)) {
                    const auto cut = static_cast<std::size_t>(lastBreak) + 1;
                    spans.push_back({lineStart, cut});
                    lineStart = cut;
                } else {
                    spans.push_back({lineStart, i});
                    lineStart = i;
                }
                // The old break now lies before the new line's start and can't be used again.
                lastBreak = -1;
                continue;  // the same character again, on the new line
            }
            if (IsBreak(c)) {
                lastBreak = static_cast<std::ptrdiff_t>(i);
            }
            ++i;
        }
        // Pushed even when empty: "" gives one line and "a\n" gives two.
        spans.push_back({lineStart, n});
        return spans;
    }

    const std::vector<RichTextChar>& _chars;
    const TextLayoutSettings& _settings;
    ITextMeasurer& _measurer;
};

struct LineMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;
    float height = 0.0f;
    float width = 0.0f;
};

LineMetrics MetricsOf(Measure& m, const Span& span) {
    LineMetrics lm;
    const auto& chars = m._chars;
    const auto& s = m._settings;
    // The three maxima are taken separately, so in a mixed line they may come from different
    // fonts.
    auto include = [&](const std::string& font, int size) {
        lm.ascent = std::max(lm.ascent, m._measurer.Ascent(font, size));
        lm.descent = std::max(lm.descent, m._measurer.Descent(font, size));
        lm.height = std::max(lm.height, m._measurer.LineHeight(font, size));
    };
    for (std::size_t k = span.begin; k < span.end; ++k) {
        include(m.FontOf(chars[k]), chars[k].size);
    }
    // Just the last line can be empty, either for an empty text or after a final '\n'.
    if (span.begin == span.end) {
        // An empty line takes the size of the character before it, else the text's own.
        if (span.begin > 0) {
            include(m.FontOf(chars[span.begin - 1]), chars[span.begin - 1].size);
        } else {
            include(s.font, s.fontSize);
        }
    }
    // Trailing blanks are left out of the width, so "ab  " centres like "ab". They still count
    // towards the height above.
    std::size_t visibleEnd = span.end;
    while (visibleEnd > span.begin && IsBlank(chars[visibleEnd - 1].codepoint)) {
        --visibleEnd;
    }
    lm.width = m.Range(span.begin, visibleEnd);
    return lm;
}

}  // namespace

TextInfo TextLayout::Build(const std::vector<RichTextChar>& chars, const TextLayoutSettings& settings,
                           ITextMeasurer& measurer) {
    Measure m(chars, settings, measurer);
    const std::vector<Span> spans = m.Lines(settings.wrap, settings.rect.width);
    std::vector<LineMetrics> metrics;
    float total = 0.0f;
    // All lines are sized before any is placed, because middle and bottom alignment need the total
    // height.
    for (const Span& span : spans) {
        metrics.push_back(MetricsOf(m, span));
        total += metrics.back().height * settings.lineSpacing;
    }

    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    const engine::render::Rect& r = settings.rect;
    float cursor = r.yMax();
    if (row == 1) {
        // With the bottom at -50, height 100 and total 40, the block starts at 20 and ends at -20.
        // A total of 140 runs from 70 to -70, overflowing equally at both ends.
        cursor = r.y + (r.height + total) * 0.5f;
    } else if (row == 2) {
        cursor = r.y + total;
    }

    TextInfo info;
    info.characters.reserve(chars.size());
    for (std::size_t li = 0; li < spans.size(); ++li) {
        const Span& span = spans[li];
        const LineMetrics& lm = metrics[li];
        LineInfo line;
        line.firstCharacter = static_cast<int>(span.begin);
        // Inclusive, so an empty line has a last character one below its first.
        line.lastCharacter = static_cast<int>(span.end) - 1;
        line.width = lm.width;
        line.height = lm.height * settings.lineSpacing;
        line.top = cursor;
        // Taken from the line's largest ascent. Extra line spacing therefore opens below the text:
        // height 20 at spacing 1.5 moves the cursor by 30.
        line.baseline = cursor - lm.ascent;
        cursor -= line.height;

        float x = r.x;
        if (column == 1) {
            x = r.x + (r.width - lm.width) * 0.5f;
        } else if (column == 2) {
            x = r.xMax() - lm.width;
        }
        std::size_t i = span.begin;
        while (i < span.end) {
            const std::size_t j = m.RunEnd(i, span.end);
            const std::string& font = m.FontOf(chars[i]);
            const int size = chars[i].size;
            const float ascent = measurer.Ascent(font, size);
            const float descent = measurer.Descent(font, size);
            // Each box edge is the width of the whole run up to that character, not a sum of
            // single widths. Prefix widths 10, 19 and 30 give boxes 0-10, 10-19 and 19-30, ending
            // at the width RunWidth measures.
            std::string prefix;
            float before = 0.0f;
            for (std::size_t k = i; k < j; ++k) {
                const RichTextChar& c = chars[k];
                float after = before;
                // A line break keeps after equal to before and so gets a box of no width.
                if (c.codepoint != U'\n') {
                    prefix += Measure::TextOf(c);
                    after = measurer.Width(prefix, font, size);
                }
                CharacterInfo ci;
                ci.character = c.codepoint;
                ci.utf8 = c.utf8;
                ci.lineNumber = static_cast<int>(li);
                ci.isVisible = !IsBlank(c.codepoint);
                ci.bottomLeft = {x + before, line.baseline - descent};
                ci.topRight = {x + after, line.baseline + ascent};
                ci.baseline = line.baseline;
                ci.fontSize = size;
                ci.bold = c.bold;
                glm::vec4 color = settings.color;
                // A tag's colour replaces the text's, but the alphas multiply: 0.5 and 0.5 give
                // 0.25, so fading the text fades tagged parts too.
                if (c.color) {
                    color = *c.color;
                    color.a *= settings.color.a;
                }
                ci.vertexColors.fill(color);
                // One entry per input character, in order, which keeps the lines' first and last
                // indices valid here.
                info.characters.push_back(std::move(ci));
                before = after;
            }
            x += before;
            i = j;
        }
        info.size.x = std::max(info.size.x, lm.width);
        info.lines.push_back(line);
    }
    info.size.y = total;
    return info;
}

glm::vec2 TextLayout::PreferredSize(const std::vector<RichTextChar>& chars,
                                    const TextLayoutSettings& settings, ITextMeasurer& measurer) {
    Measure m(chars, settings, measurer);
    glm::vec2 size{0.0f};
    for (const Span& span : m.Lines(false, 0.0f)) {
        const LineMetrics lm = MetricsOf(m, span);
        size.x = std::max(size.x, lm.width);
        size.y += lm.height * settings.lineSpacing;
    }
    return size;
}

}  // namespace engine::ui
