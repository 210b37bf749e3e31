#pragma once
// Breaks a label's styled runs into lines of pieces at real pixel sizes: greedy word wrap within
// a width (a word longer than a whole line is broken between characters), explicit newlines, and
// per-line metrics so that runs of different sizes share one baseline.
#include <string>
#include <vector>

#include "platform/widgets/Color.h"
#include "platform/widgets/RichText.h"

struct _TTF_Font;

namespace platform {

class FontLibrary;

struct TextPiece {
    std::string text;
    _TTF_Font* font = nullptr;
    Color color;
    int x = 0;  // from the line's left edge
    int width = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    int width = 0;
    int ascent = 0;  // baseline below the line's top
    int height = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    int width = 0;
    int height = 0;
    // A word wider than the whole line had to be broken between characters.
    bool brokeWord = false;

    // Drops the lines below `maxHeight`, always keeping the first so a tight box still shows text.
    void KeepLinesWithin(int maxHeight);
};

struct TextLayoutRequest {
    std::vector<RichTextRun> runs;
    float pixelSize = 0;           // the label's own size, in pixels
    float pixelsPerUnit = 1;       // turns <size=N> (canvas units) into pixels
    Color color = Color::White();  // runs without a colour tag
    int wrapWidth = 0;             // 0: lines break only at newlines
};

class TextLayout {
public:
    static TextBlock Layout(const TextLayoutRequest& request, FontLibrary& fonts);
};

}  // namespace platform
