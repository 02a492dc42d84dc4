/*
 * Holds a string with its style, lays it out on demand and draws it as overlay texts. Setters just
 * mark what is out of date: _charsStale for the parsed characters, _stale for the layout built
 * from them. textInfo() is the gate that rebuilds when needed, and drawing and the per-character
 * colour setters go through it. The preferred sizes share the parsed characters but measure apart
 * from the stored layout. Laying out needs a UiSystem in the world, since it supplies the
 * measurer.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

ITextMeasurer& MeasurerOf(const engine::Component& c) {
    return c.gameObject().world().Extension<UiSystem>().textMeasurer();
}

// Part of the layout key, so a new version makes textInfo() lay out again. A world without a
// UiSystem counts as version 0.
int MeasurerVersionOf(const engine::Component& c) {
    const UiSystem* ui = c.gameObject().world().TryExtension<UiSystem>();
    return ui != nullptr ? ui->measurerVersion() : 0;
}

}  // namespace

void Text::SetText(std::string value) {
    // Setting the same string again keeps the layout, and with it any colours set per character.
    if (value != _text) {
        _text = std::move(value);
        _charsStale = true;
        _stale = true;
    }
}

void Text::SetFont(std::string value) {
    _font = std::move(value);
    // The parser takes just the string, the size and the rich-text flag, so a font change leaves
    // the parsed characters valid.
    _stale = true;
}

void Text::SetBoldFont(std::string value) {
    _boldFont = std::move(value);
    _stale = true;
}

void Text::SetFontSize(int value) {
    if (value != _fontSize) {
        _fontSize = value;
        // Each parsed character carries its own size, derived with the text's size as input, so
        // the string must be parsed again.
        _charsStale = true;
        _stale = true;
    }
}

void Text::SetAlignment(TextAnchor value) {
    _alignment = value;
    _stale = true;
}

void Text::SetWrap(bool value) {
    _wrap = value;
    _stale = true;
}

void Text::SetRichText(bool value) {
    if (value != _richText) {
        _richText = value;
        _charsStale = true;
        _stale = true;
    }
}

void Text::SetLineSpacing(float value) {
    _lineSpacing = value;
    _stale = true;
}

// Parses on first use after a change. The cache is mutable because the const preferred-size
// methods need it too.
const std::vector<RichTextChar>& Text::Chars() const {
    if (_charsStale) {
        _chars = RichTextParser::Parse(_text, _fontSize, _richText);
        _charsStale = false;
    }
    return _chars;
}

TextLayoutSettings Text::Settings() const {
    TextLayoutSettings s;
    s.font = _font;
    s.boldFont = _boldFont;
    s.fontSize = _fontSize;
    s.alignment = _alignment;
    s.wrap = _wrap;
    s.lineSpacing = _lineSpacing;
    s.rect = rectTransform().rect();
    s.color = color();
    return s;
}

// Size and pivot are compared on each textInfo() call instead of being reported by a setter. The
// pivot counts because the layout's coordinates are relative to it.
Text::Key Text::CurrentKey() const {
    const RectTransform& rt = rectTransform();
    const glm::vec2 size = rt.size();
    return Key{size.x, size.y, rt.pivot().x, rt.pivot().y, MeasurerVersionOf(*this)};
}

void Text::Rebuild() {
    _info = TextLayout::Build(Chars(), Settings(), MeasurerOf(*this));
    // Stored together with the layout it describes; a key left behind would make textInfo()
    // rebuild on every call and wipe the characters' colours.
    _key = CurrentKey();
    _stale = false;
}

const TextInfo& Text::textInfo() {
    if (_stale || !(CurrentKey() == _key)) {
        Rebuild();
    }
    return _info;
}

int Text::characterCount() {
    return textInfo().characterCount();
}

void Text::ForceMeshUpdate() {
    Rebuild();
}

void Text::SetCharacterColors(int index, const std::array<glm::vec4, 4>& colors) {
    // Fetching through textInfo() runs any pending rebuild first. Otherwise the index would be
    // checked against an old layout and the next rebuild would discard the colours.
    TextInfo& info = const_cast<TextInfo&>(textInfo());
    if (index < 0 || index >= info.characterCount()) {
        throw std::out_of_range("character index out of range");
    }
    info.characters[static_cast<std::size_t>(index)].vertexColors = colors;
}

void Text::SetCharacterAlpha(int index, float alpha) {
    TextInfo& info = const_cast<TextInfo&>(textInfo());
    if (index < 0 || index >= info.characterCount()) {
        throw std::out_of_range("character index out of range");
    }
    for (glm::vec4& c : info.characters[static_cast<std::size_t>(index)].vertexColors) {
        // Replaces the alpha, tag's and text's included, and leaves red, green and blue as they
        // are.
        c.a = alpha;
    }
}

float Text::preferredWidth() const {
    return TextLayout::PreferredSize(Chars(), Settings(), MeasurerOf(*this)).x;
}

float Text::preferredHeight() const {
    // At the current width: wrapping makes a narrower text taller.
    return TextLayout::Build(Chars(), Settings(), MeasurerOf(*this)).size.y;
}

// Joins neighbouring characters of one line, font, size and colour into runs and adds one overlay
// text per run. With "cd" in another colour, "ab cd" becomes "ab " and "cd".
void Text::Populate(const UiDrawContext& ctx) {
    const TextInfo& info = textInfo();
    const glm::vec2 scale = ctx.mapping.Scale();
    // Tint and group alpha are multiplied in at drawing time; the layout's colours don't contain
    // them.
    const glm::vec4 tintAlpha = tint() * glm::vec4(1.0f, 1.0f, 1.0f, ctx.alpha);
    ITextMeasurer& measurer = MeasurerOf(*this);

    struct Run {
        std::string text;
        std::string font;
        int size = 0;
        glm::vec4 color{0.0f};
        float left = 0.0f;
        float right = 0.0f;
        float baseline = 0.0f;
    };
    // Emits the run and empties it for the next one. A fully transparent run adds nothing but is
    // still emptied.
    auto flush = [&](Run& run) {
        if (run.text.empty()) {
            return;
        }
        const glm::vec4 color = run.color * tintAlpha;
        if (color.a > 0.0f) {
            const float ascent = measurer.Ascent(run.font, run.size);
            const float descent = measurer.Descent(run.font, run.size);
            const glm::vec2 topLeft = ctx.mapping.ToScreen({run.left, run.baseline + ascent});
            engine::render::OverlayText t;
            t.text = run.text;
            t.font = run.font;
            // Rounded to whole units and kept at 1 or more: size 24 at scale 1.5 draws at 36.
            t.fontSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(run.size) * scale.y)));
            t.color = color;
            const float height = (ascent + descent) * scale.y;
            // A little slack: the run is measured at its own size, drawn at the screen's.
            t.rect = {topLeft.x, topLeft.y - height, (run.right - run.left) * scale.x + 4.0f, height};
            t.alignment = engine::render::TextAnchor::UpperLeft;
            t.wrap = false;
            // The size follows the height; a turned text is narrowed to its width on screen.
            t.scaleX = scale.y > 0.0f ? std::min(scale.x / scale.y, 1.0f) : 1.0f;
            ctx.Add(std::move(t));
        }
        run = Run{};
    };

    Run run;
    int runLine = -1;
    for (const CharacterInfo& c : info.characters) {
        // No flush is needed here: the next character has another line number and so can't join.
        if (c.character == U'\n') {
            continue;
        }
        const std::string& font = c.bold ? _boldFont : _font;
        glm::vec4 color{0.0f};
        for (const glm::vec4& v : c.vertexColors) {
            color += v * 0.25f;
        }
        // A blank joins whatever its colour, since it shows none; this keeps a differently
        // coloured space from splitting a run.
        const bool blank = !c.isVisible;
        const bool joins = !run.text.empty() && runLine == c.lineNumber && run.font == font &&
                           run.size == c.fontSize && (blank || run.color == color);
        if (!joins) {
            flush(run);
            if (blank) {
                // A run never starts with a blank: it would only move the next glyphs.
                continue;
            }
            run.font = font;
            run.size = c.fontSize;
            run.color = color;
            run.left = c.bottomLeft.x;
            run.baseline = c.baseline;
            runLine = c.lineNumber;
        }
        // Four spaces for a tab, as TextLayout measures it, so the drawn text fits the run's box.
        run.text += c.character == U'\t' ? std::string("    ") : c.utf8;
        run.right = c.topRight.x;
    }
    // The last run has no following character to flush it.
    flush(run);
}

}  // namespace engine::ui
