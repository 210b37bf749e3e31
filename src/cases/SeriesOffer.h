#pragma once
// How many copies of one case the open-several controls offer: 2, 5 and 10 each when that many are
// owned, and, when the copies owned fall between those steps, one more control that opens them all.
// A single copy offers none: it opens with the ordinary open control.
#include <array>
#include <vector>

namespace SeriesOffer {

inline constexpr std::array<int, 3> Steps{2, 5, 10};
inline constexpr int MaxInRow = 10;

// The counts to offer, smallest first; at most Steps.size() of them.
std::vector<int> Counts(int owned);

}  // namespace SeriesOffer
