#pragma once
// A label. `text` is the raw string, rich-text tags included (<color=#rrggbb>, <size=N>, <b>, <i>):
// it is what game code writes and tests read; PlainText() is what the player reads.
#include <string>

#include "platform/widgets/Graphic.h"

namespace platform {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// What happens to text that does not fit the rectangle. KeepEnd is for typed text: one line at its
// full size, and when it is wider than the box the characters that fit at its end, where typing goes.
// Ellipsis is for typed text at rest: one line at its full size, and when it is wider than the box
// the characters that fit at its start followed by "…", so the player sees it was cut.
enum class TextOverflow { Overflow, Truncate, ShrinkToFit, KeepEnd, Ellipsis };

class Text : public ComponentOf<Text, Graphic> {
public:
    std::string text;
    float fontSize = 36;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    TextOverflow overflow = TextOverflow::Truncate;
    bool wordWrap = true;
    // Off for text the player typed, so that angle brackets show as they are.
    bool richText = true;
    // Editing marks a focused text field sets: a text cursor after the last character, and the whole
    // text highlighted as selected (the next keystroke replaces it).
    bool caret = false;
    bool selected = false;
    Color selectionColor{0.23f, 0.42f, 0.78f, 0.75f};

    std::string PlainText() const;
    void DescribeState(nlohmann::ordered_json& out) const override;
};

}  // namespace platform
