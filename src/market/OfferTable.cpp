/*
 * Stateless steps that feed one another: FirstOfferRange bounds the draw made by DrawFirstOffer,
 * OfferBase gives OfferStep its base, and OfferPrices lays out the rows from a first price and a
 * step.
 */
#include "market/OfferTable.h"

#include <cmath>
#include <limits>

#include "platform/services/Random.h"

namespace {

// 2.1 as the single-precision constant it is written as, widened.
constexpr double SpanFactor = static_cast<double>(2.1f);
constexpr float StatTrackFactor = 7.3f;

// Whole part toward zero, saturating instead of overflowing for absurd or broken prices.
int WholePart(double value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

float Scaled(float catalogueMinimum, bool stattrack) {
    return stattrack ? catalogueMinimum * StatTrackFactor : catalogueMinimum;
}

}  // namespace

double OfferBase(float catalogueMinimum, bool stattrack) {
    return static_cast<double>(Scaled(catalogueMinimum, stattrack));
}

// A base of 10 over 20 offers gives about 11 / 20, rounded to 0.55. The count test also prevents a
// division by zero.
double OfferStep(double base, int count) {
    if (count <= 0) return 0;
    // Two decimals, midpoints to even: nearbyint follows the default round-to-nearest-even mode.
    return std::nearbyint((base * SpanFactor - base) / count * 100.0) / 100.0;
}

std::vector<double> OfferPrices(double first, double step, int count) {
    std::vector<double> prices;
    if (count <= 0) return prices;
    prices.reserve(static_cast<size_t>(count));
    double price = first;
    for (int i = 0; i < count; ++i) {
        if (i > 0) price += step;
        prices.push_back(price);
    }
    return prices;
}

HundredthsRange FirstOfferRange(float catalogueMinimum, bool stattrack, double ownPrice) {
    const float hundredths = Scaled(catalogueMinimum, stattrack) * 100.0f;
    const int top = WholePart(ownPrice * 100.0);
    // The upper bound is exclusive, so 1 is added to let the owner's price itself be drawn:
    // minimum 1.00 and own price 3.00 give [100, 301). At the int maximum the addition would
    // overflow and is left out.
    return {WholePart(hundredths), top == std::numeric_limits<int>::max() ? top : top + 1};
}

double DrawFirstOffer(const HundredthsRange& range, platform::Random& random) {
    // Returns without drawing, so the random sequence does not advance: lower 500 with upper 301
    // gives 5.00.
    if (range.upper <= range.lower) return range.lower / 100.0;
    return random.Range(range.lower, range.upper) / 100.0;
}
