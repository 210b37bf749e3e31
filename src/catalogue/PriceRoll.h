#pragma once
// The price an item gets when it enters the inventory: between its base price and about 2.1 times
// it (7.3 and about 15.33 times for StatTrack), in whole hundredths. The arithmetic is single
// precision on purpose: it decides the exact top hundredth of the range.
namespace platform {
class Random;
}

double RollPrice(float basePrice, bool stattrack, platform::Random& random);

// A price counts as unset when it is +infinity or its whole part is 0 or less (every price below 1).
bool IsPriceUnset(double price);
