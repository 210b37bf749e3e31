#pragma once
// The arithmetic of an item's buy offers: the first offer drawn between the catalogue minimum and
// the owned item's price, the step between rows and the rising row prices. Single precision where
// the catalogue's float prices are scaled, so the same hundredths come out as the prices the
// inventory rolls.
#include <vector>

namespace platform {
class Random;
}

inline constexpr int OfferRowCount = 20;
inline constexpr int FewestOffers = 5;

// The catalogue minimum the offers build on: the base price, or 7.3 times it for StatTrack.
double OfferBase(float catalogueMinimum, bool stattrack);

// The rise from one row to the next: the offers together span about 1.1 times the base.
double OfferStep(double base, int count);

// count prices from `first`, each the previous plus `step` (accumulated, not multiplied).
std::vector<double> OfferPrices(double first, double step, int count);

// The first offer for an owned item, in whole hundredths [lower, upper).
struct HundredthsRange {
    int lower = 0;
    int upper = 0;
};
HundredthsRange FirstOfferRange(float catalogueMinimum, bool stattrack, double ownPrice);
// An item priced below its catalogue minimum leaves the range empty: the first offer is the minimum.
double DrawFirstOffer(const HundredthsRange& range, platform::Random& random);
