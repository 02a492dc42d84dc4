/*
 * Checks text with markup in three stages: parsing tags into styled characters, laying those out
 * into lines, and drawing them as runs. The parser tests need no world, while the others build a
 * Text under the canvas and read its textInfo or the texts the null render backend received.
 * Vertex colours set by hand last until the text is rebuilt, so their order relative to
 * ForceMeshUpdate matters. Where exact positions are expected the tests switch to monospace
 * metrics first, and one test compares with real font measurements instead.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::ui::RichTextParser;
using engine::ui::Text;
using engine::ui::TextAnchor;
using ui_test::UiFixture;

// Splits a number written as RRGGBBAA into channels from 0 to 1, with red in the highest byte.
// 0xFFA500FF gives 1, 165 / 255, 0 and 1.
glm::vec4 Hex(unsigned rgba) {
    return {static_cast<float>((rgba >> 24) & 0xFF) / 255.0f,
            static_cast<float>((rgba >> 16) & 0xFF) / 255.0f, static_cast<float>((rgba >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgba & 0xFF) / 255.0f};
}

// Compares channel by channel with a small tolerance, so a failure names the channel that differs.
void ExpectColor(const glm::vec4& actual, const glm::vec4& expected) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "channel " << i;
    }
}

struct ColorCase {
    const char* value;
    unsigned rgba;
};

TEST(RichTextParser, ReadsHexAndNamedColours) {
    // Six hex digits and names come out fully opaque, and short forms double each digit, so #F008
    // becomes FF 00 00 88. Letter case makes no difference, and quotes around a value are
    // accepted.
    const ColorCase cases[] = {
        {"#FFEB04FF", 0xFFEB04FFu}, {"#ffeb04", 0xFFEB04FFu},   {"#F00", 0xFF0000FFu},
        {"#F008", 0xFF000088u},     {"orange", 0xFFA500FFu},    {"Red", 0xFF0000FFu},
        {"\"lime\"", 0x00FF00FFu},  {"lightblue", 0xADD8E6FFu},
    };
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(c.value);
        const auto color = RichTextParser::ParseColor(c.value);
        ASSERT_TRUE(color.has_value());
        ExpectColor(*color, Hex(c.rgba));
    }
    // Five digits match none of the hex lengths, and an unknown name has no colour. Both give an
    // empty optional and no fallback colour.
    EXPECT_FALSE(RichTextParser::ParseColor("#12345").has_value());
    EXPECT_FALSE(RichTextParser::ParseColor("mauve").has_value());
}

TEST(RichTextParser, NestedTagsStyleEachCharacter) {
    // The 20 is the size that holds outside size tags.
    const auto chars = RichTextParser::Parse(
        "a<color=red>b<size=40>c<b>d</b></size>e<color=#00FF00>f</color>g</color>h", 20);
    ASSERT_EQ(chars.size(), 8u);
    const std::string letters = "abcdefgh";
    for (std::size_t i = 0; i < chars.size(); ++i) {
        EXPECT_EQ(chars[i].utf8, std::string(1, letters[i]));
    }
    // A character outside colour tags carries no colour at all, which leaves the choice to the
    // Text that shows it.
    EXPECT_FALSE(chars[0].color.has_value());
    ExpectColor(*chars[1].color, Hex(0xFF0000FFu));
    EXPECT_EQ(chars[2].size, 40);
    EXPECT_TRUE(chars[3].bold);
    EXPECT_EQ(chars[3].size, 40);
    EXPECT_FALSE(chars[4].bold);
    // Closing a tag returns to the style around it: e is back to size 20 but still red, and g is
    // red again after the green f.
    EXPECT_EQ(chars[4].size, 20);
    ExpectColor(*chars[5].color, Hex(0x00FF00FFu));
    ExpectColor(*chars[6].color, Hex(0xFF0000FFu));
    EXPECT_FALSE(chars[7].color.has_value());
}

struct SizeCase {
    const char* text;
    int size;
};

TEST(RichTextParser, SizesAreAbsoluteRelativeOrPercent) {
    // Based on 20: 150% is 30, +4 is 24 and -5 is 15. A relative size starts from the enclosing
    // tag and not from the base, so +2 inside size 10 is 12. A tag that is not closed holds to the
    // end of the text.
    const SizeCase cases[] = {{"<size=32>x", 32},
                              {"<size=150%>x", 30},
                              {"<size=+4>x", 24},
                              {"<size=-5>x", 15},
                              {"<size=10><size=+2>x", 12}};
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto chars = RichTextParser::Parse(c.text, 20);
        ASSERT_EQ(chars.size(), 1u);
        EXPECT_EQ(chars[0].size, c.size);
    }
}

TEST(RichTextParser, UnknownTagsAndStrayClosersStayAsText) {
    // Joins the parsed characters again, so the result shows which tags were taken out and which
    // stayed as text.
    auto text = [](std::string_view s) {
        std::string out;
        for (const auto& c : RichTextParser::Parse(s, 20)) {
            out += c.utf8;
        }
        return out;
    };
    EXPECT_EQ(text("1 < 2 and <wave> </color>"), "1 < 2 and <wave> </color>");
    // A known tag whose value cannot be read is kept as text too, and the x after it is not lost.
    EXPECT_EQ(text("<color=nothing>x"), "<color=nothing>x");
    EXPECT_EQ(text("a<br>b"), "a\nb");
    // These letters take two bytes each in UTF-8, and those bytes must stay together.
    EXPECT_EQ(text("é<b>ü</b>"), "éü");
    // With false as the last argument the tags are not interpreted, so the eight characters of the
    // markup come back one by one.
    EXPECT_EQ(RichTextParser::Parse("<b>x</b>", 20, false).size(), 8u);
}

class RichTextTest : public UiFixture {
protected:
    Text& MakeText(const std::string& s, glm::vec2 size, TextAnchor alignment = TextAnchor::UpperLeft) {
        engine::ui::RectTransform& rt = Rect(root(), "Text", {0, 0}, size);
        // The pivot on the upper left corner makes it the local origin: character x counts from 0
        // to the right, and y is 0 at the top and negative below.
        rt.SetPivot({0, 1});
        Text& t = rt.gameObject().AddComponent<Text>();
        t.SetFontSize(20);
        t.SetAlignment(alignment);
        t.SetText(s);
        return t;
    }
};

TEST_F(RichTextTest, CharactersArePlacedRunByRunWithTagsRemoved) {
    UseMonospace();
    // Size 20 is 10 wide, size 40 is 20 wide; line height is the tallest font's: 50.
    Text& t = MakeText("ab<size=40>cd</size>e\nfg", {400, 200});
    const auto& info = t.textInfo();
    // Five letters, the line break and two more letters. The break takes up an index of its own on
    // the first line, at x = 70, although nothing is drawn for it.
    ASSERT_EQ(info.characterCount(), 8);
    const float xs[] = {0, 10, 20, 40, 60, 70, 0, 10};
    const int lines[] = {0, 0, 0, 0, 0, 0, 1, 1};
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(info.characters[static_cast<std::size_t>(i)].bottomLeft.x, xs[i]) << i;
        EXPECT_EQ(info.characters[static_cast<std::size_t>(i)].lineNumber, lines[i]) << i;
    }
    // One baseline for the line, the font box of each size around it.
    const auto& c = info.characters[2];
    // The size 40 font reaches 40 above the baseline and 10 below. The small letters share that
    // baseline and reach 20 above it, so their boxes top out at -20.
    EXPECT_FLOAT_EQ(c.baseline, -40.0f);
    EXPECT_FLOAT_EQ(c.topRight.y, 0.0f);
    EXPECT_FLOAT_EQ(info.characters[0].topRight.y, -20.0f);
    EXPECT_FLOAT_EQ(info.characters[0].baseline, -40.0f);
    EXPECT_FALSE(info.characters[5].isVisible);  // the line break
    EXPECT_FLOAT_EQ(info.lines[1].top, -50.0f);
    // The second line holds size 20 alone: it starts at -50, has its baseline 20 lower and is 25
    // high, which makes 75 in total.
    EXPECT_FLOAT_EQ(info.characters[6].baseline, -70.0f);
    EXPECT_FLOAT_EQ(info.size.y, 75.0f);
}

TEST_F(RichTextTest, LinesWrapAtBlanksAndAlign) {
    UseMonospace();
    // 90 holds nine characters. "one two " takes eight of them, and "three" no longer fits behind
    // it.
    Text& t = MakeText("one two three", {90, 200}, TextAnchor::UpperRight);
    const auto& info = t.textInfo();
    ASSERT_EQ(info.lines.size(), 2u);
    EXPECT_EQ(info.lines[0].lastCharacter, 7);  // "one two " (the blank stays with the line)
    EXPECT_FLOAT_EQ(info.lines[0].width, 70.0f);
    // Right-aligned by the width without the trailing blank.
    EXPECT_FLOAT_EQ(info.characters[0].bottomLeft.x, 20.0f);
    // "three" is 50 wide, so it starts at 90 - 50 = 40; centred below, it starts at (90 - 50) / 2
    // = 20.
    EXPECT_FLOAT_EQ(info.characters[8].bottomLeft.x, 40.0f);
    t.SetAlignment(TextAnchor::MiddleCenter);
    const auto& centred = t.textInfo();
    EXPECT_FLOAT_EQ(centred.characters[8].bottomLeft.x, 20.0f);
    // Two lines of 25 in the middle of 200 (the pivot is the upper left corner).
    EXPECT_FLOAT_EQ(centred.lines[0].top, -75.0f);
    // A word longer than the line is cut.
    t.SetText("abcdefghijkl");
    EXPECT_EQ(t.textInfo().lines.size(), 2u);
    // With no blank to break at, the line is filled to its nine characters, index 0 to 8, and the
    // other three go to the second line.
    EXPECT_EQ(t.textInfo().lines[0].lastCharacter, 8);
}

TEST_F(RichTextTest, VertexColoursComeFromTagsAndTheTextColourAndResetOnRebuild) {
    Text& t = MakeText("AREA <color=#FFEB04FF>3</color> /8", {400, 100});
    t.SetColor({1, 1, 1, 0.5f});
    const auto& info = t.textInfo();
    ASSERT_EQ(info.characterCount(), 9);
    ExpectColor(info.characters[0].vertexColors[0], {1, 1, 1, 0.5f});
    // The tag replaces the colour, but its full alpha is multiplied by the text's 0.5, so fading
    // the text also fades tagged parts.
    ExpectColor(info.characters[5].vertexColors[2], {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 0.5f});
    t.SetCharacterAlpha(0, 0.0f);
    // One colour for each of the four corners of the character; corner 2 is read back below.
    t.SetCharacterColors(
        1, {glm::vec4(1, 0, 0, 1), glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 1), glm::vec4(0, 0, 1, 1)});
    // Asking for textInfo again must not rebuild the text, or the colours just set would be lost
    // here.
    EXPECT_FLOAT_EQ(t.textInfo().characters[0].vertexColors[3].a, 0.0f);
    EXPECT_EQ(t.textInfo().characters[1].vertexColors[2], glm::vec4(0, 0, 1, 1));
    t.ForceMeshUpdate();
    EXPECT_FLOAT_EQ(t.textInfo().characters[0].vertexColors[3].a, 0.5f);
    // Nine characters have the indices 0 to 8, so 9 is the first one out of range.
    EXPECT_THROW(t.SetCharacterAlpha(9, 1.0f), std::out_of_range);
    EXPECT_FALSE(t.textInfo().characters[4].isVisible);
}

TEST_F(RichTextTest, PositionsMatchTheFontLibrarysMeasurements) {
    auto& fonts = render().fonts();
    // Real font metrics are needed here, so the test is skipped where the font cannot be loaded.
    if (!fonts.IsAvailable("Default", 20)) {
        GTEST_SKIP() << "no DejaVu font on this machine";
    }
    Text& t = MakeText("Wave <b>12</b> of 30", {1000, 100});
    const auto& info = t.textInfo();
    ASSERT_EQ(info.characterCount(), 13);
    // Within a run a character starts where the run's text before it ends.
    EXPECT_FLOAT_EQ(info.characters[3].bottomLeft.x,
                    static_cast<float>(fonts.Measure("Wav", "Default", 20).x));
    // The bold run begins where the regular text before it ends, its blank included. From there on
    // positions come from measuring the bold text alone, so the start of the 2 is that point plus
    // the width of a bold 1.
    const float boldStart = static_cast<float>(fonts.Measure("Wave ", "Default", 20).x);
    EXPECT_FLOAT_EQ(info.characters[5].bottomLeft.x, boldStart);
    EXPECT_FLOAT_EQ(info.characters[6].bottomLeft.x,
                    boldStart + static_cast<float>(fonts.Measure("1", "Bold", 20).x));
    // The box is as high as the font's ascent and descent together, whatever the shape of the
    // digit.
    EXPECT_FLOAT_EQ(info.characters[5].topRight.y - info.characters[5].bottomLeft.y,
                    static_cast<float>(fonts.Ascent("Bold", 20) + fonts.Descent("Bold", 20)));
    EXPECT_GT(t.preferredWidth(), boldStart);
}

TEST_F(RichTextTest, DrawingSendsOneRunPerStyleAtItsPlace) {
    UseMonospace();
    Text& t = MakeText("ab <color=red>cd</color> e", {400, 100});
    t.SetColor({0, 0, 0, 1});
    Step();
    const auto texts = render().nullBackend()->Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->text, "ab ");
    // The blank behind the closing tag is sent with the red run. A blank shows no colour, so it
    // does not start a run of its own.
    EXPECT_EQ(texts[1]->text, "cd ");
    EXPECT_EQ(texts[2]->text, "e");
    ExpectColor(texts[1]->color, {1, 0, 0, 1});
    // The text's upper left corner sits at the screen's centre.
    EXPECT_FLOAT_EQ(texts[0]->rect.x, 540.0f);
    EXPECT_FLOAT_EQ(texts[0]->rect.yMax(), 960.0f);
    // Three characters of 10 before it: 540 + 30.
    EXPECT_FLOAT_EQ(texts[1]->rect.x, 570.0f);
    EXPECT_EQ(texts[0]->fontSize, 20);

    // Per-character alphas split runs; fully transparent characters are not drawn.
    t.ForceMeshUpdate();
    // Set after the rebuild, which would have reset it. Hiding the b ends the first run after the
    // a, so the a is sent alone.
    t.SetCharacterAlpha(1, 0.0f);
    Step();
    const auto revealed = render().nullBackend()->Texts();
    ASSERT_FALSE(revealed.empty());
    EXPECT_EQ(revealed[0]->text, "a");
}

}  // namespace
