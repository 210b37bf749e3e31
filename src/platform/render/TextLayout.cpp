/*
 * Turns styled runs into positioned lines of text. Layout picks a font and colour for each run,
 * cuts its text at spaces and newlines and feeds the parts to a LineBuilder. The builder holds the
 * current word and the spaces before it back until the word is complete, then decides whether both
 * fit on the open line. EndLine fixes the positions and metrics of a line, and Finish adds up the
 * block.
 */
#include "platform/render/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/render/FontLibrary.h"
#include "platform/widgets/Utf8.h"

namespace platform {

namespace {

// Gives the width in pixels, or 0 for empty text and when SDL_ttf cannot measure it.
int Measure(TTF_Font* font, const std::string& text) {
    int width = 0;
    if (!text.empty() && TTF_SizeUTF8(font, text.c_str(), &width, nullptr) != 0) return 0;
    return width;
}

// Builds lines from words and spaces. A word is kept whole across style changes; only a word
// wider than a whole line is broken between characters.
class LineBuilder {
public:
    LineBuilder(int wrapWidth, TTF_Font* baseFont) : wrapWidth(wrapWidth), baseFont(baseFont) {}

    // Parts pile up until a space, a newline or the end, so "ab" in bold followed by "cd" in
    // regular wraps as one word.
    void AddWordPart(TTF_Font* font, const Color& color, std::string text) {
        const int width = Measure(font, text);
        word.push_back({std::move(text), font, color, 0, width});
        wordWidth += width;
    }
    void AddSpace(TTF_Font* font, const Color& color) {
        FlushWord();
        // Spaces that a wrap would leave at the start of the next line are dropped.
        if (line.pieces.empty() && lineStartedByWrap) return;
        spaces.push_back({" ", font, color, 0, Measure(font, " ")});
    }
    void AddNewline() {
        FlushWord();
        EndLine(false);
    }
    // The last line is ended even when empty, so the block has at least one line. The block is
    // moved out, which leaves the builder spent.
    TextBlock Finish() {
        FlushWord();
        EndLine(false);
        for (const TextLine& finished : block.lines) {
            block.width = std::max(block.width, finished.width);
            block.height += finished.height;
        }
        return std::move(block);
    }

private:
    int SpacesWidth() const {
        int width = 0;
        for (const TextPiece& space : spaces) width += space.width;
        return width;
    }
    void FlushWord() {
        if (word.empty()) return;
        // With a wrap width of 100, a line of 60, a space of 5 and a word of 40 make 105, so the
        // word moves down and EndLine discards the space. A word of 35 just fits.
        if (wrapWidth > 0 && !line.pieces.empty() && line.width + SpacesWidth() + wordWidth > wrapWidth) EndLine(true);
        // Tested after the wrap above, so a word that is too long starts breaking on a fresh line.
        if (wrapWidth > 0 && line.pieces.empty() && wordWidth > wrapWidth) {
            BreakLongWord();
        } else {
            for (TextPiece& space : spaces) Append(std::move(space));
            for (TextPiece& piece : word) Append(std::move(piece));
        }
        spaces.clear();
        word.clear();
        wordWidth = 0;
    }
    // With characters 10 wide and a wrap width of 25, each line takes two. The last stretch stays
    // on the open line, and the following text continues after it.
    void BreakLongWord() {
        block.brokeWord = true;
        for (TextPiece& piece : word) {
            size_t position = 0;
            while (position < piece.text.size()) {
                const size_t start = position;
                Utf8::Next(piece.text, position);
                if (position == start) break;
                std::string character = piece.text.substr(start, position - start);
                const int width = Measure(piece.font, character);
                // A character wider than the whole line is still placed when the line is empty;
                // otherwise empty lines would be added in front of it.
                if (!line.pieces.empty() && line.width + width > wrapWidth) EndLine(true);
                Append({std::move(character), piece.font, piece.color, 0, width});
            }
        }
    }
    void Append(TextPiece piece) {
        // The sum of the parts' widths decides wrapping; EndLine measures the merged pieces.
        line.width += piece.width;
        if (!line.pieces.empty() && line.pieces.back().font == piece.font && line.pieces.back().color == piece.color)
            line.pieces.back().text += piece.text;
        else
            line.pieces.push_back(std::move(piece));
    }
    // Spaces still pending here are trailing ones; dropping them keeps them out of the width that
    // alignment uses.
    void EndLine(bool byWrap) {
        spaces.clear();
        int x = 0;
        int ascent = 0, descent = 0, height = 0;
        for (TextPiece& piece : line.pieces) {
            piece.x = x;
            // Merged text is measured as one string, since kerning can make it differ from the sum
            // of its parts.
            piece.width = Measure(piece.font, piece.text);
            x += piece.width;
            ascent = std::max(ascent, TTF_FontAscent(piece.font));
            // SDL_ttf gives the descent as a negative number below the baseline.
            descent = std::max(descent, -TTF_FontDescent(piece.font));
            height = std::max(height, TTF_FontLineSkip(piece.font));
        }
        // A blank line has no piece to take its height from, so the base font supplies it.
        if (line.pieces.empty()) {
            ascent = TTF_FontAscent(baseFont);
            descent = -TTF_FontDescent(baseFont);
            height = TTF_FontLineSkip(baseFont);
        }
        line.width = x;
        line.ascent = ascent;
        // Mixed fonts can need more than any one line skip: an ascent of 20 from one and a descent
        // of 8 from another need 28.
        line.height = std::max(height, ascent + descent);
        block.lines.push_back(std::move(line));
        line = {};
        lineStartedByWrap = byWrap;
    }

    int wrapWidth;
    TTF_Font* baseFont;
    TextBlock block;
    TextLine line;
    std::vector<TextPiece> spaces;
    std::vector<TextPiece> word;
    int wordWidth = 0;
    bool lineStartedByWrap = false;
};

int PixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

}  // namespace

// Lines of 20, 20 and 20 within 50 leave two and a height of 40; within 10 the first still stays.
void TextBlock::KeepLinesWithin(int maxHeight) {
    int used = 0;
    size_t keep = 0;
    for (; keep < lines.size(); ++keep) {
        if (keep > 0 && used + lines[keep].height > maxHeight) break;
        used += lines[keep].height;
    }
    lines.resize(keep);
    width = 0;
    for (const TextLine& kept : lines) width = std::max(width, kept.width);
    height = used;
}

TextBlock TextLayout::Layout(const TextLayoutRequest& request, FontLibrary& fonts) {
    TTF_Font* baseFont = fonts.Get(PixelSize(request.pixelSize), FontRegular);
    if (!baseFont) return {};
    LineBuilder builder(request.wrapWidth, baseFont);
    for (const RichTextRun& run : request.runs) {
        const float size = run.size ? *run.size * request.pixelsPerUnit : request.pixelSize;
        TTF_Font* font = fonts.Get(PixelSize(size), (run.bold ? FontBold : 0) | (run.italic ? FontItalic : 0));
        if (!font) continue;
        const Color color = run.color.value_or(request.color);
        const std::string text = Utf8::Valid(run.text);
        size_t start = 0;
        // The extra turn at the end hands over the last word without flushing it, so the next run
        // can continue it. Comparing bytes is enough, as no byte of a multi-byte UTF-8 character
        // equals a space or a newline.
        for (size_t i = 0; i <= text.size(); ++i) {
            const bool atEnd = i == text.size();
            if (!atEnd && text[i] != ' ' && text[i] != '\n') continue;
            if (i > start) builder.AddWordPart(font, color, text.substr(start, i - start));
            if (!atEnd) text[i] == ' ' ? builder.AddSpace(font, color) : builder.AddNewline();
            start = i + 1;
        }
    }
    return builder.Finish();
}

}  // namespace platform
