#pragma once
// An RGBA colour with channels from 0 to 1, as widgets store it, and its "#rrggbbaa" text form used
// by rich-text tags and the headless runner's dump.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#rrggbb" or "#rrggbbaa" (the '#' optional, either case); nullopt for anything else.
    static std::optional<Color> FromHex(std::string_view text);
    // Always "#rrggbbaa" in lower case; channels are clamped to 0..1 and rounded to bytes.
    std::string ToHex() const;

    bool operator==(const Color&) const = default;
};

}  // namespace platform
