/*
 * Converts between float colour channels and pairs of hexadecimal digits, refusing malformed text
 * as a whole.
 */
#include "platform/widgets/Color.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

uint8_t ToByte(float channel) {
    if (!(channel > 0)) return 0;  // also NaN
    // Rounds to the nearest byte: 0.5 gives 127.5, which lround takes up to 128.
    return static_cast<uint8_t>(std::lround(std::min(channel, 1.0f) * 255.0f));
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour.
    uint8_t bytes[4] = {0, 0, 0, 255};
    // The length is even here, so text[i + 1] stays in range. The pair "80" becomes 8 * 16 + 0 =
    // 128.
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i / 2] = static_cast<uint8_t>(high * 16 + low);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::ToHex() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string result = "#";
    for (float channel : {r, g, b, a}) {
        const uint8_t byte = ToByte(channel);
        // The high four bits come first: 128 is 0x80 and gives '8', then '0'.
        result += digits[byte >> 4];
        result += digits[byte & 15];
    }
    return result;
}

}  // namespace platform
