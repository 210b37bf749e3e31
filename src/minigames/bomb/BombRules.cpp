#include "minigames/bomb/BombRules.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace bomb {

bool IsNextDigit(std::string_view entered, int digit, int32_t code) {
    if (digit < 0 || digit > 9) return false;
    // For code 12345678 and "12" entered, 3 gives "123" and fits, 4 does not. After all eight
    // digits, any ninth makes the text too long to match.
    const std::string candidate = std::string(entered) + static_cast<char>('0' + digit);
    return std::to_string(code).starts_with(candidate);
}

std::optional<int> DigitOfKey(std::string_view keyName) {
    constexpr std::string_view keypad = "keypad ";
    const bool onKeypad = keyName.size() == keypad.size() + 1 &&
                          std::ranges::equal(keyName.substr(0, keypad.size()), keypad, [](char a, char b) {
                              return std::tolower(static_cast<unsigned char>(a)) == b;
                          });
    if (onKeypad) keyName.remove_prefix(keypad.size());
    if (keyName.size() != 1 || keyName[0] < '0' || keyName[0] > '9') return std::nullopt;
    return keyName[0] - '0';
}

}  // namespace bomb
