#pragma once
// A label. `text` is the raw string, rich-text tags included (<color=#rrggbb>, <size=N>, <b>, <i>):
// it is what game code writes and tests read; PlainText() is what the player reads.
#include <string>

#include "platform/widgets/Graphic.h"

namespace platform {

enum class TextAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// What happens to text that does not fit the rectangle.
enum class TextOverflow { Overflow, Truncate, ShrinkToFit };

class Text : public ComponentOf<Text, Graphic> {
public:
    std::string text;
    float fontSize = 36;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    TextOverflow overflow = TextOverflow::Truncate;
    bool wordWrap = true;
    // Off for text the player typed, so that angle brackets show as they are.
    bool richText = true;

    std::string PlainText() const;
    void DescribeState(nlohmann::ordered_json& out) const override;
};

}  // namespace platform
