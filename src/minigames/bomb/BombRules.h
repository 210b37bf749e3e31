#pragma once
// The bomb code's numbers and rules that need no scene: the code range, whether a digit continues
// the code, and which keyboard keys type which digit.
#include <cstdint>
#include <optional>
#include <string_view>

#include "minigames/RoundRewards.h"

namespace bomb {

// Every code is a draw in [CodeLow, CodeEnd): eight decimal digits, the first never 0.
inline constexpr int32_t CodeLow = 10000000;
inline constexpr int32_t CodeEnd = 100000000;
inline constexpr size_t CodeLength = 8;
// A planted bomb pays 25 to 100 and 60 experience; every 7th shows the interstitial.
inline constexpr minigames::RoundReward PlantReward{25, 101, 60, 7};

// Whether `entered` followed by `digit` is how the decimal text of `code` begins. A digit outside
// 0-9 never is.
bool IsNextDigit(std::string_view entered, int digit, int32_t code);

// The digit a key types: "0" to "9" on the main row and "Keypad 0" to "Keypad 9" (the key names as
// the desktop reports them, in any letter case); nullopt for every other key.
std::optional<int> DigitOfKey(std::string_view keyName);

}  // namespace bomb
