#pragma once
// What a gain added, in the player's language, for the game's one notice: "Received +2500 Gold,
// +2500 Coin". A currency the gain did not pay is left out.
#include <string>

namespace scene {

std::string GainedCurrencyText(double gold, double coin);

}  // namespace scene
