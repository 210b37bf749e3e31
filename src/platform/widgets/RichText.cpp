#include "platform/widgets/RichText.h"

#include <charconv>
#include <cmath>

namespace platform {

namespace {

// Colours and sizes are stacks, so a closing tag brings back the enclosing value. Bold and italic
// need only a nesting depth.
struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int italic = 0;
};

std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be a number: "12px" fails because parsing stops before the end. Zero,
    // negative and infinite sizes fail too.
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(size) || size <= 0)
        return std::nullopt;
    return size;
}

std::string_view Unquote(std::string_view value) {
    // The length test keeps a lone quote from matching as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

// Stopping at zero keeps a stray closing tag from cancelling a later opening one.
void PopLevel(int& level) { level = level > 0 ? level - 1 : 0; }

template <class T>
void PopStack(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
}

// Applies the tag between the brackets to `style`; false when it is not a tag we understand.
// A closing tag with nothing open is understood and does nothing.
bool ApplyTag(std::string_view tag, Style& style) {
    if (tag == "b")
        ++style.bold;
    else if (tag == "i")
        ++style.italic;
    else if (tag == "/b")
        PopLevel(style.bold);
    else if (tag == "/i")
        PopLevel(style.italic);
    else if (tag == "/color")
        PopStack(style.colors);
    else if (tag == "/size")
        PopStack(style.sizes);
    else if (tag.starts_with("color=")) {
        const std::string_view value = Unquote(tag.substr(6));
        auto color = value.starts_with('#') ? Color::FromHex(value) : std::nullopt;
        if (!color) return false;
        style.colors.push_back(*color);
    } else if (tag.starts_with("size=")) {
        auto size = ParseSize(Unquote(tag.substr(5)));
        if (!size) return false;
        style.sizes.push_back(*size);
    } else {
        return false;
    }
    return true;
}

void AppendText(std::vector<RichTextRun>& runs, const Style& style, std::string_view text) {
    if (text.empty()) return;
    RichTextRun run;
    if (!style.colors.empty()) run.color = style.colors.back();
    if (!style.sizes.empty()) run.size = style.sizes.back();
    run.bold = style.bold > 0;
    run.italic = style.italic > 0;
    // Text in an unchanged style joins the previous run, so "a<b></b>c" gives the single run "ac".
    if (!runs.empty() && runs.back().SameStyle(run)) {
        runs.back().text += text;
        return;
    }
    run.text = text;
    runs.push_back(std::move(run));
}

}  // namespace

std::vector<RichTextRun> RichText::Parse(std::string_view raw) {
    std::vector<RichTextRun> runs;
    Style style;
    size_t position = 0;
    while (position < raw.size()) {
        const size_t open = raw.find('<', position);
        if (open == std::string_view::npos) break;
        const size_t close = raw.find('>', open + 1);
        if (close == std::string_view::npos) break;
        // "<<b>": the first '<' is literal; the tag starts at the last '<' before '>'.
        const size_t innerOpen = raw.rfind('<', close);
        // Must come before ApplyTag, since this text belongs to the style in force before the tag.
        AppendText(runs, style, raw.substr(position, innerOpen - position));
        const std::string_view tag = raw.substr(innerOpen + 1, close - innerOpen - 1);
        // A rejected piece keeps its brackets, so "a<x>b" comes out whole.
        if (!ApplyTag(tag, style)) AppendText(runs, style, raw.substr(innerOpen, close - innerOpen + 1));
        position = close + 1;
    }
    // Takes the tail after the last tag, including a '<' that is never closed.
    AppendText(runs, style, raw.substr(position));
    return runs;
}

std::string RichText::Strip(std::string_view raw) {
    std::string result;
    for (const RichTextRun& run : Parse(raw)) result += run.text;
    return result;
}

}  // namespace platform
