/*
 * Gives the label's readable string, stripping tags only when richText is on, and describes its
 * raw text.
 */
#include "platform/widgets/Text.h"

#include <nlohmann/json.hpp>

#include "platform/widgets/RichText.h"

namespace platform {

std::string Text::PlainText() const { return richText ? RichText::Strip(text) : text; }

void Text::DescribeState(nlohmann::ordered_json& out) const {
    out["text"] = text;
    Graphic::DescribeState(out);
}

}  // namespace platform
