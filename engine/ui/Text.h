#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichTextChar.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextInfo.h"
#include "engine/ui/TextLayoutSettings.h"

namespace engine::ui {

// A block of text with rich-text tags (see RichTextParser), laid out by TextLayout in its rectangle with the
// font library's metrics, the same headless as in the window. Text running past the rectangle still draws.
//
// Per-character access: textInfo() holds every character (tags removed; blanks and line breaks included)
// with its box and four vertex colours. The layout is rebuilt when anything it depends on changes, which
// also puts the colours back to those of the text and its tags; ForceMeshUpdate rebuilds at once. Colours
// changed with SetCharacterColors then show until the next rebuild. A character whose four colours differ
// is drawn with their mean. Texts follow their element's position and scale on screen, not its rotation in
// the screen's plane; turned about the vertical axis they draw narrowed by the cosine, and not at all past 90
// degrees.
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string value);
    const std::string& font() const { return _font; }
    void SetFont(std::string value);
    const std::string& boldFont() const { return _boldFont; }
    void SetBoldFont(std::string value);
    int fontSize() const { return _fontSize; }
    void SetFontSize(int value);
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor value);
    bool wrap() const { return _wrap; }
    void SetWrap(bool value);
    bool richText() const { return _richText; }
    void SetRichText(bool value);
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float value);

    // The current layout (rebuilt first when stale).
    const TextInfo& textInfo();
    int characterCount();
    // Lays the text out again now; vertex colours return to the text's and its tags'.
    void ForceMeshUpdate();
    // Throws std::out_of_range for an index outside [0, characterCount()).
    void SetCharacterColors(int index, const std::array<glm::vec4, 4>& colors);
    void SetCharacterAlpha(int index, float alpha);

    void Populate(const UiDrawContext& context) override;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;

protected:
    void OnColorChanged() override { _stale = true; }

private:
    struct Key {
        float width = 0.0f;
        float height = 0.0f;
        float pivotX = 0.0f;
        float pivotY = 0.0f;
        int measurerVersion = -1;
        bool operator==(const Key&) const = default;
    };

    TextLayoutSettings Settings() const;
    Key CurrentKey() const;
    const std::vector<RichTextChar>& Chars() const;
    void Rebuild();

    std::string _text;
    std::string _font = "Default";
    std::string _boldFont = "Bold";
    int _fontSize = 24;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = true;
    bool _richText = true;
    float _lineSpacing = 1.0f;

    mutable std::vector<RichTextChar> _chars;
    mutable bool _charsStale = true;
    TextInfo _info;
    Key _key;
    bool _stale = true;
};

}  // namespace engine::ui
