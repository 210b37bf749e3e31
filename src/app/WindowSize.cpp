/*
 * Reads a window size by splitting the text at the first 'x', parsing each side strictly and then
 * checking both against the limits.
 */
#include "app/WindowSize.h"

#include <charconv>

namespace app {
namespace {

std::optional<int> Side(std::string_view digits) {
    // Five digits are enough for the largest side, 16384, and can't overflow an int.
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end test refuses trailing characters, so in "960x480x2" the height part "480x2" fails.
    // The sign test is needed because from_chars accepts a minus.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '-' || digits.front() == '+')
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<glm::ivec2> ParseWindowSize(std::string_view text) {
    const size_t cross = text.find_first_of("xX");
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = Side(text.substr(0, cross));
    const auto height = Side(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    if (*width < MinimumWindowSize.x || *height < MinimumWindowSize.y) return std::nullopt;
    if (*width > MaximumWindowSide || *height > MaximumWindowSide) return std::nullopt;
    return glm::ivec2{*width, *height};
}

}  // namespace app
