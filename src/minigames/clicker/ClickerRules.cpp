/*
 * Works out prices and earnings from plain numbers, holding no state of its own.
 */
#include "minigames/clicker/ClickerRules.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "catalogue/BalanceFormat.h"

namespace ClickerRules {

namespace {

constexpr double IntMax = std::numeric_limits<int32_t>::max();
constexpr double IntMin = std::numeric_limits<int32_t>::min();

// Out-of-range float-to-integer conversion is undefined: saturate instead.
int32_t Saturated(double value) {
    // Written as a negated comparison so that NaN, which fails every ordering test, also lands
    // here.
    if (!(value >= IntMin)) return std::numeric_limits<int32_t>::min();
    if (value >= IntMax) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

}  // namespace

// With startPrice 10, level 1 costs 10 and level 5 costs 10 × 16 = 160. The product is taken in 64
// bits, where two 32-bit factors cannot overflow.
int GetNewPrice(int startPrice, int level) {
    const int32_t power = Saturated(std::pow(2.0, static_cast<double>(level) - 1));
    return Saturated(static_cast<double>(static_cast<int64_t>(startPrice) * power));
}

double Earnings(double perLevel, int level, int multiplier) { return perLevel * level * multiplier; }

std::string PerTapText(double value) { return FormatCoin(value); }

}  // namespace ClickerRules
