#include "platform/render/TextPainter.h"

#include <gtest/gtest.h>

#include "RenderScene.h"

using namespace platform;
using rendertest::Rgb;

namespace {

// The limits leave room for slightly blended edges but reject heavily blended ones, so the
// measured extent can be a little smaller than the drawn glyphs.
bool IsGreen(const Rgb& c) { return c.g > 200 && c.r < 60 && c.b < 60; }
bool IsRed(const Rgb& c) { return c.r > 200 && c.g < 60 && c.b < 60; }
bool IsBlue(const Rgb& c) { return c.b > 200 && c.r < 60 && c.g < 60; }

constexpr Color Green = Color::FromBytes(0, 255, 0);

}  // namespace

class TextPainterTest : public rendertest::RenderScene {
protected:
    // The rows and columns of the last frame that hold pixels matching `test` inside a canvas rect.
    struct Ink {
        // The starting values describe no ink: the first match replaces all four. If nothing
        // matches, right and top stay at -1 and the sizes come out negative, so tests check for
        // ink before relying on a size.
        int left = 1 << 30, right = -1, bottom = 1 << 30, top = -1;
        // Both end rows belong to the ink, hence the added 1: rows 10 to 19 make a height of 10.
        int Height() const { return top - bottom + 1; }
        int Width() const { return right - left + 1; }
    };
    // Scans the whole frame, so text that strays out of its box widens the result. Rows count
    // upwards, making bottom the smallest y.
    Ink InkOf(const std::function<bool(const Rgb&)>& test) const {
        Ink ink;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                if (test(PixelAt(x, y))) {
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x);
                    ink.bottom = std::min(ink.bottom, y);
                    ink.top = std::max(ink.top, y);
                }
        return ink;
    }
};

TEST_F(TextPainterTest, ALabelDrawsInsideItsRectAndNowhereElse) {
    const Rect box{600, 400, 800, 120};
    Label(canvas, "Label", box, "Open the case", 64, Green);
    Draw();
    EXPECT_GT(Count(box, Region::Inside, IsGreen), 200);
    // Any difference from the background counts here, not just clear green, so even a faint
    // blended edge outside the box fails.
    EXPECT_EQ(Count(box, Region::Outside, [&](const Rgb& c) { return c != Background(); }), 0);
}

TEST_F(TextPainterTest, AColourTagColoursPartOfTheLabel) {
    const Rect box{200, 400, 1200, 120};
    auto& label =
        Label(canvas, "Label", box, "<color=#ff0000>Red</color> and <color=#0000ff>Blue</color>", 64, Color::White());
    label.alignment = TextAlignment::MiddleLeft;
    Draw();
    const Ink red = InkOf(IsRed);
    const Ink blue = InkOf(IsBlue);
    ASSERT_GE(red.right, 0);
    ASSERT_GE(blue.right, 0);
    EXPECT_LT(red.right, blue.left);
    // The untagged middle keeps the label's own colour.
    const Ink white = InkOf([](const Rgb& c) { return c.r > 230 && c.g > 230 && c.b > 230; });
    EXPECT_GT(white.left, red.right);
    EXPECT_LT(white.right, blue.left);
}

TEST_F(TextPainterTest, ASizeTagMakesItsPartTaller) {
    const std::string raw = "<size=40>x</size><color=#00ff00><size=160>x</size></color>";
    auto& label = Label(canvas, "Label", {200, 300, 1600, 400}, raw, 40, Color::FromBytes(255, 0, 0));
    label.alignment = TextAlignment::MiddleLeft;
    Draw();
    const Ink small = InkOf(IsRed);
    const Ink large = InkOf(IsGreen);
    ASSERT_GE(small.top, 0);
    ASSERT_GE(large.top, 0);
    // The sizes differ by a factor of 4, and asking for more than 3 leaves room for rounding and
    // blended edges. The letter x has no descender, so its lowest row marks the baseline.
    EXPECT_GT(large.Height(), small.Height() * 3);
    // One baseline: both letters sit on the same line.
    EXPECT_NEAR(large.bottom, small.bottom, 2);
}

TEST_F(TextPainterTest, CyrillicTextDraws) {
    const Rect box{600, 400, 900, 120};
    Label(canvas, "Label", box, "Открыть кейс", 64, Green);
    Draw();
    EXPECT_GT(Count(box, Region::Inside, IsGreen), 200);
    EXPECT_EQ(Count(box, Region::Outside, [&](const Rgb& c) { return c != Background(); }), 0);
}

TEST_F(TextPainterTest, AlignmentPlacesTheTextInTheBox) {
    struct Case {
        TextAlignment alignment;
        bool nearLeft, nearRight, nearBottom, nearTop;
    };
    const Case cases[] = {{TextAlignment::UpperLeft, true, false, false, true},
                          {TextAlignment::MiddleCenter, false, false, false, false},
                          {TextAlignment::LowerRight, false, true, true, false}};
    const Rect box{400, 200, 1200, 600};
    for (const Case& test : cases) {
        auto& label = Label(canvas, "Label", box, "Market", 80, Green);
        label.alignment = test.alignment;
        Draw();
        const Ink ink = InkOf(IsGreen);
        const Rect pixels = renderer->Fit().ToPixels(box);
        const int margin = 30;
        // Each flag is compared in both directions: the ink must be within the margin on the
        // expected sides and further away on the others. The margin of 30 pixels allows for the
        // space a font leaves around its letters.
        EXPECT_EQ(ink.left - pixels.x < margin, test.nearLeft) << static_cast<int>(test.alignment);
        EXPECT_EQ(pixels.x + pixels.width - ink.right < margin, test.nearRight) << static_cast<int>(test.alignment);
        EXPECT_EQ(ink.bottom - pixels.y < margin, test.nearBottom) << static_cast<int>(test.alignment);
        EXPECT_EQ(pixels.y + pixels.height - ink.top < margin, test.nearTop) << static_cast<int>(test.alignment);
        // All cases use the same box and colour, so a label left active would merge its ink with
        // the next one's.
        label.Object().SetActive(false);
    }
}

TEST_F(TextPainterTest, LongTextWrapsWithinTheRect) {
    const Rect box{400, 200, 500, 700};
    Label(canvas, "Label", box, "Ten weapon skins of one rarity become one item of the next rarity", 50, Green);
    Draw();
    const Ink ink = InkOf(IsGreen);
    const Rect pixels = renderer->Fit().ToPixels(box);
    EXPECT_GE(ink.left, pixels.x);
    EXPECT_LE(ink.right, pixels.x + pixels.width);
    // Several lines: far taller than one line of 50 units.
    EXPECT_GT(ink.Height(), 3 * 50 * renderer->Fit().scale);
}

TEST_F(TextPainterTest, TruncateDropsLinesThatDoNotFit) {
    // Two lines of size 50 need at least 100 units and the box has 80, so the later lines must be
    // dropped. The second count makes sure that the first line is still drawn.
    const Rect box{400, 400, 500, 80};
    Label(canvas, "Label", box, "one two three four five six seven eight nine ten", 50, Green);
    Draw();
    EXPECT_EQ(Count(box, Region::Outside, [&](const Rgb& c) { return c != Background(); }), 0);
    EXPECT_GT(Count(box, Region::Inside, IsGreen), 50);
}

TEST_F(TextPainterTest, ShrinkToFitKeepsALongWordInsideTheRect) {
    const Rect box{400, 400, 300, 100};
    auto& label = Label(canvas, "Label", box, "Ammunition", 90, Green);
    label.overflow = TextOverflow::ShrinkToFit;
    // With wrapping off, the only way left to fit the word into 300 units is a smaller font.
    label.wordWrap = false;
    Draw();
    EXPECT_EQ(Count(box, Region::Outside, [&](const Rgb& c) { return c != Background(); }), 0);
    EXPECT_GT(Count(box, Region::Inside, IsGreen), 50);
}

// A shop card's name: the box is tall enough for two lines but one word is wider than it. The
// label draws smaller, with the word whole on one line, instead of breaking the word.
TEST_F(TextPainterTest, AWordWiderThanItsBoxIsDrawnSmallerRatherThanBroken) {
    const Rect box{400, 400, 300, 200};
    Label(canvas, "Label", box, "Competitive", 90, Green);
    Draw();
    const Ink ink = InkOf(IsGreen);
    // Missing ink gives a negative height, which would satisfy the upper limit below.
    ASSERT_GE(ink.right, 0);
    EXPECT_EQ(Count(box, Region::Outside, [&](const Rgb& c) { return c != Background(); }), 0);
    // One line: less ink height than the 90 units a second line would add.
    EXPECT_LT(ink.Height(), 90 * renderer->Fit().scale);
}

TEST_F(TextPainterTest, GlyphsAreMadeAtTheWindowsPixelSize) {
    Label(canvas, "Label", {400, 300, 1400, 400}, "Hello", 120, Green);
    Draw({1080, 540});
    const int smallHeight = InkOf(IsGreen).Height();
    Draw({2160, 1080});
    const int largeHeight = InkOf(IsGreen).Height();
    // Doubling the window doubles the pixels per canvas unit, so the ink should double too, give
    // or take a rounded row.
    EXPECT_NEAR(static_cast<double>(largeHeight) / smallHeight, 2.0, 0.1);
    // Sharp: the stems of a big label have fully covered pixels of the exact colour.
    EXPECT_GT(Count({0, 0, 2160, 1080}, Region::Inside, [](const Rgb& c) { return c == Rgb{0, 255, 0}; }), 1000);
}

TEST_F(TextPainterTest, AStaticScreenReusesItsTextures) {
    auto& label = Label(canvas, "Label", {400, 300, 1400, 400}, "Inventory", 60, Green);
    Label(canvas, "Other", {400, 700, 1400, 200}, "Shop", 60, Green);
    Draw();
    Draw();
    EXPECT_EQ(renderer->Texts().CachedTextures(), 2u);
    label.text = "Inventory 2";
    Draw();
    // The unchanged label keeps its texture and the new text adds one. The texture for the old
    // text is still cached, hence 3 and not 2.
    EXPECT_EQ(renderer->Texts().CachedTextures(), 3u);
}

TEST_F(TextPainterTest, LabelAlphaFadesTheText) {
    Label(canvas, "Label", {400, 300, 1400, 400}, "Fade", 160, Color{0, 1, 0, 0.5f});
    Draw();
    const Rgb background = Background();
    // Half alpha puts green midway between the background and 255. With a background green of 20,
    // that is 20 + 235 / 2 = 137 in whole numbers.
    const int halfGreen = background.g + (255 - background.g) / 2;
    EXPECT_GT(Count({0, 0, 2160, 1080}, Region::Inside, [&](const Rgb& c) { return std::abs(c.g - halfGreen) <= 2; }),
              500);
    // Nothing may be brighter than the faded colour, so the alpha has to hold in the middle of the
    // strokes as well as at their edges.
    EXPECT_EQ(Count({0, 0, 2160, 1080}, Region::Inside, [](const Rgb& c) { return c.g > 200; }), 0);
}

TEST_F(TextPainterTest, AScaledDownControlShrinksItsLabel) {
    GameObject& button = canvas.AddChild("Button");
    button.rect = testsupport::BottomLeftRect(400, 300, 1200, 400);
    Label(button, "Label", {0, 0, 1200, 400}, "Press", 120, Green);
    Draw();
    const Ink full = InkOf(IsGreen);
    button.localScale = {0.5f, 0.5f, 0.5f};
    Draw();
    const Ink pressed = InkOf(IsGreen);
    EXPECT_NEAR(static_cast<double>(pressed.Height()) / full.Height(), 0.5, 0.08);
    EXPECT_NEAR(static_cast<double>(pressed.Width()) / full.Width(), 0.5, 0.08);
    button.localScale = {0, 0, 0};
    Draw();
    EXPECT_EQ(InkOf(IsGreen).right, -1);
}

TEST_F(TextPainterTest, ACaretStandsAfterTheTextOrAtTheStartOfAnEmptyField) {
    const Rect box{400, 400, 1000, 120};
    auto& label = Label(canvas, "Label", box, "Gold", 60, Green);
    label.alignment = TextAlignment::MiddleLeft;
    Draw();
    const Ink text = InkOf(IsGreen);
    label.caret = true;
    Draw();
    const Ink withCaret = InkOf(IsGreen);
    EXPECT_GT(withCaret.right, text.right);
    EXPECT_LT(withCaret.right - text.right, 12);
    EXPECT_EQ(withCaret.left, text.left);

    label.text.clear();
    Draw();
    const Ink caretAlone = InkOf(IsGreen);
    const Rect pixels = renderer->Fit().ToPixels(box);
    ASSERT_GE(caretAlone.right, 0);
    EXPECT_LT(caretAlone.left - pixels.x, 4);
    EXPECT_LT(caretAlone.Width(), 6);
    EXPECT_NEAR(caretAlone.Height(), 60 * renderer->Fit().scale * 1.15, 3);
    const float middle = pixels.y + pixels.height / 2;
    EXPECT_NEAR((caretAlone.bottom + caretAlone.top) / 2.0, middle, 2);
}

TEST_F(TextPainterTest, SelectedTextIsDrawnOnItsHighlight) {
    const Rect box{400, 400, 1000, 120};
    auto& label = Label(canvas, "Label", box, "Market", 60, Green);
    label.selectionColor = Color::FromBytes(0, 0, 255);
    Draw();
    EXPECT_EQ(Count(box, Region::Inside, IsBlue), 0);
    label.selected = true;
    Draw();
    EXPECT_GT(Count(box, Region::Inside, IsBlue), 500);
    // The text stays on top.
    EXPECT_GT(Count(box, Region::Inside, IsGreen), 200);
}

// Typed text longer than its field: one line at its full size, showing its end, where typing goes.
TEST_F(TextPainterTest, KeepEndShowsTheEndOfALongLineAtFullSize) {
    const Rect box{400, 400, 500, 100};
    const std::string start(80, 'a');
    auto& label = Label(canvas, "Label", box, start + "1", 60, Green);
    label.overflow = TextOverflow::KeepEnd;
    label.alignment = TextAlignment::MiddleLeft;
    Draw();
    const Ink ink = InkOf(IsGreen);
    EXPECT_EQ(Count(box, Region::Outside, [&](const Rgb& c) { return c != Background(); }), 0);
    const Rect pixels = renderer->Fit().ToPixels(box);
    EXPECT_GT(ink.Width(), pixels.width * 0.9);
    // Not shrunk: the lower-case letters stand about half the font size tall.
    EXPECT_GT(ink.Height(), 60 * renderer->Fit().scale * 0.4);
    const PixelImage endingInOne = frame;
    label.text = start + "W";
    Draw();
    EXPECT_NE(frame.rgba, endingInOne.rgba);
}

// A counter rolling up makes a texture a frame; without the byte budget a few seconds of them would
// all be kept (KeepFrames). The current one always draws.
TEST_F(TextPainterTest, ALabelChangingEveryFrameIsKeptWithinTheByteBudget) {
    auto& label = Label(canvas, "Counter", {100, 300, 1900, 400}, "", 120, Green);
    constexpr int Frames = 170;
    static_assert(Frames < TextPainter::KeepFrames);
    for (int value = 0; value < Frames; ++value) {
        label.text = "Gold " + std::to_string(1000000 + value * 7919);
        Draw();
        ASSERT_LE(renderer->Texts().CachedBytes(), TextPainter::ByteBudget) << "frame " << value;
    }
    EXPECT_LT(renderer->Texts().CachedTextures(), static_cast<size_t>(Frames));
    EXPECT_GT(Count({100, 300, 1900, 400}, Region::Inside, IsGreen), 200);
}

// A field at rest: its long text shows from the start, cut with an ellipsis, at full size.
TEST_F(TextPainterTest, EllipsisShowsTheStartOfALongLineAtFullSize) {
    const Rect box{400, 400, 500, 100};
    const std::string rest(80, 'a');
    auto& label = Label(canvas, "Label", box, "1" + rest + "1", 60, Green);
    label.overflow = TextOverflow::Ellipsis;
    label.alignment = TextAlignment::MiddleLeft;
    Draw();
    const Ink ink = InkOf(IsGreen);
    EXPECT_EQ(Count(box, Region::Outside, [&](const Rgb& c) { return c != Background(); }), 0);
    const Rect pixels = renderer->Fit().ToPixels(box);
    EXPECT_GT(ink.Width(), pixels.width * 0.8);
    EXPECT_GT(ink.Height(), 60 * renderer->Fit().scale * 0.4);
    const PixelImage shown = frame;
    label.text = "1" + rest + "W";
    Draw();
    EXPECT_EQ(frame.rgba, shown.rgba) << "the end is cut";
    label.text = "W" + rest + "1";
    Draw();
    EXPECT_NE(frame.rgba, shown.rgba) << "the start shows";
}
