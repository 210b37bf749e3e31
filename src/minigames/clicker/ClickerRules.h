#pragma once
// The clicker's arithmetic: the price of the next upgrade, what a tap earns, and how the per-tap
// figures read on screen.
#include <string>

namespace ClickerRules {

// The price of the upgrade from `level` to `level` + 1: startPrice × 2^(level - 1), the power taken
// in double precision and cut to a whole number first. A level so high that the price no longer fits
// a 32-bit integer costs the largest one (no upgrade reaches it below the top level).
int GetNewPrice(int startPrice, int level);
// What one tap earns of a currency: the amount per level × the level × the bonus multiplier.
double Earnings(double perLevel, int level, int multiplier);
// A per-tap figure as plain decimal text with a point: 0.5, 1.25, 5.
std::string PerTapText(double value);

}  // namespace ClickerRules
