/*
 * Lays out marked-up text with real fonts and inspects the resulting lines and pieces without
 * drawing them. The fixture's Layout helper parses the markup, fills a request and runs the
 * layout, and LineText joins a line's pieces back into plain text for comparison. Widths and
 * heights are checked against limits or against each other, so the tests do not depend on exact
 * glyph sizes.
 */
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "platform/render/FontLibrary.h"

using namespace platform;

class TextLayoutTest : public ::testing::Test {
protected:
    FontLibrary fonts;

    // A wrap width of 0 turns wrapping off, so only newlines in the text end a line.
    TextBlock Layout(std::string raw, int wrapWidth, float pixelSize = 32) {
        TextLayoutRequest request;
        request.runs = RichText::Parse(raw);
        request.pixelSize = pixelSize;
        request.wrapWidth = wrapWidth;
        return TextLayout::Layout(request, fonts);
    }
    // Pieces are joined without a separator because a piece boundary marks a change of style, not
    // a gap between words; spaces are part of the piece text.
    static std::string LineText(const TextLine& line) {
        std::string text;
        for (const TextPiece& piece : line.pieces) text += piece.text;
        return text;
    }
};

TEST_F(TextLayoutTest, WordsWrapGreedilyAndNoLineStartsWithASpace) {
    const TextBlock block = Layout("alpha beta gamma delta epsilon zeta", 250);
    ASSERT_GT(block.lines.size(), 1u);
    std::string joined;
    for (const TextLine& line : block.lines) {
        EXPECT_LE(line.width, 250) << LineText(line);
        EXPECT_FALSE(LineText(line).starts_with(' ')) << LineText(line);
        EXPECT_FALSE(LineText(line).ends_with(' ')) << LineText(line);
        // One space is put back for each wrap. The final comparison then shows that a wrap removes
        // just the space at the break and that no word is lost or repeated.
        joined += (joined.empty() ? "" : " ") + LineText(line);
    }
    EXPECT_EQ(joined, "alpha beta gamma delta epsilon zeta");
}

TEST_F(TextLayoutTest, AWordLongerThanALineIsBrokenBetweenCharacters) {
    // The word has 17 Cyrillic letters of two bytes each. Breaking has to count characters, since
    // a cut at an odd byte would leave half a letter on each line.
    const TextBlock block = Layout("Супердлинноеслово", 120);
    ASSERT_GT(block.lines.size(), 1u);
    std::string joined;
    for (const TextLine& line : block.lines) {
        EXPECT_LE(line.width, 120);
        joined += LineText(line);
    }
    EXPECT_EQ(joined, "Супердлинноеслово");  // no character split inside its bytes
    EXPECT_TRUE(block.brokeWord);
    EXPECT_FALSE(Layout("one two three four", 120).brokeWord) << "a wrap between words breaks none";
}

TEST_F(TextLayoutTest, WithoutAWrapWidthOnlyNewlinesBreak) {
    const TextBlock block = Layout("first line is long enough\n\nthird", 0);
    // Two newlines in a row must produce an empty line of their own, giving three lines in all.
    ASSERT_EQ(block.lines.size(), 3u);
    EXPECT_EQ(LineText(block.lines[0]), "first line is long enough");
    EXPECT_TRUE(block.lines[1].pieces.empty());
    EXPECT_GT(block.lines[1].height, 0);  // an empty line still takes its height
    EXPECT_EQ(block.height, block.lines[0].height + block.lines[1].height + block.lines[2].height);
}

TEST_F(TextLayoutTest, AWordSpanningStylesStaysWhole) {
    // The colour tag ends in the middle of a word. Only the space is a place to wrap, so "bb" and
    // "cc" must move together even though they are separate pieces.
    const TextBlock block = Layout("aaaa <color=#ff0000>bb</color>cc", 100);
    // "bbcc" has no break inside it, so it moves to the next line as one word.
    ASSERT_EQ(block.lines.size(), 2u);
    EXPECT_EQ(LineText(block.lines[1]), "bbcc");
    EXPECT_EQ(block.lines[1].pieces.size(), 2u);
}

TEST_F(TextLayoutTest, MixedSizesShareTheTallestAscent) {
    const TextBlock block = Layout("small <size=64>big</size>", 0, 20);
    ASSERT_EQ(block.lines.size(), 1u);
    const TextLine& line = block.lines[0];
    ASSERT_EQ(line.pieces.size(), 2u);
    // The ascent comes from the 64 pixel font, although the 20 pixel piece comes first. A smaller
    // value would let the tall letters rise above the line.
    EXPECT_EQ(line.ascent, TTF_FontAscent(line.pieces[1].font));
    EXPECT_GT(line.pieces[1].x, line.pieces[0].x);
}

TEST_F(TextLayoutTest, KeepLinesWithinKeepsTheFirstLineAndDropsTheRest) {
    TextBlock block = Layout("one\ntwo\nthree", 0);
    const int lineHeight = block.lines[0].height;
    // All three lines use one font and so have equal height, which makes the limit fit exactly
    // two. The later limit of 1 is less than any line, yet the first must remain so that a label
    // never loses all its text.
    block.KeepLinesWithin(lineHeight * 2);
    EXPECT_EQ(block.lines.size(), 2u);
    EXPECT_EQ(block.height, lineHeight * 2);
    block.KeepLinesWithin(1);
    EXPECT_EQ(block.lines.size(), 1u);
}

TEST_F(TextLayoutTest, InvalidUtf8IsDroppedNotPassedOn) {
    // The bytes FF and FE cannot occur in valid UTF-8. The "!" after them shows that reading
    // resumes behind the bad bytes instead of ending there.
    const TextBlock block = Layout(std::string("ok\xff\xfe!"), 0);
    ASSERT_EQ(block.lines.size(), 1u);
    EXPECT_EQ(LineText(block.lines[0]), "ok!");
}
