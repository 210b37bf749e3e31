#include "catalogue/PriceRoll.h"

#include <cmath>
#include <limits>

#include "platform/services/Random.h"

namespace {

// Truncation toward zero that saturates instead of overflowing for absurd base prices.
int TruncateToInt(float value) {
    if (!(value == value)) return 0;
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

double RollPrice(float basePrice, bool stattrack, platform::Random& random) {
    float hundredths = stattrack ? basePrice * 7.3f : basePrice;
    hundredths = hundredths * 100.0f;
    const int low = TruncateToInt(hundredths);
    const float top = hundredths * 2.1f;
    const int truncatedTop = TruncateToInt(top);
    const int high = truncatedTop == std::numeric_limits<int>::max() ? truncatedTop : truncatedTop + 1;
    return random.Range(low, high) / 100.0;
}

bool IsPriceUnset(double price) {
    if (std::isinf(price) && price > 0) return true;
    if (std::isnan(price)) return true;
    return std::trunc(price) <= 0;
}
