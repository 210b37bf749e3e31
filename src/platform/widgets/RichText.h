#pragma once
// Splits a label's raw string into runs of one style. Understood tags: <color=#rrggbb(aa)>,
// </color>, <size=N>, </size>, <b>, </b>, <i>, </i>; they nest. Anything else between angle
// brackets, or a tag with a bad value, stays as literal text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/Color.h"

namespace platform {

struct RichTextRun {
    std::string text;
    std::optional<Color> color;  // none: the label's own colour
    std::optional<float> size;   // none: the label's own font size
    bool bold = false;
    bool italic = false;

    bool SameStyle(const RichTextRun& other) const {
        return color == other.color && size == other.size && bold == other.bold && italic == other.italic;
    }
};

class RichText {
public:
    static std::vector<RichTextRun> Parse(std::string_view raw);
    // The raw string without its tags: what a player reads.
    static std::string Strip(std::string_view raw);
};

}  // namespace platform
