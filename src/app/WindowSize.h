#pragma once
// The --window option: "WIDTHxHEIGHT" in window units, each within what the window allows.
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace app {

inline constexpr glm::ivec2 MinimumWindowSize{960, 480};
inline constexpr int MaximumWindowSide = 16384;

// None for anything but two decimal numbers joined by 'x' (or 'X') within the limits.
std::optional<glm::ivec2> ParseWindowSize(std::string_view text);

}  // namespace app
