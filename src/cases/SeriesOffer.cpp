/*
 * Collects the steps that fit the copies owned, then appends the capped total when it is not
 * already last.
 */
#include "cases/SeriesOffer.h"

#include <algorithm>

namespace SeriesOffer {

std::vector<int> Counts(int owned) {
    std::vector<int> counts;
    if (owned < Steps.front()) return counts;
    for (const int step : Steps)
        if (step <= owned) counts.push_back(step);
    // Owning 7 gives 2, 5, 7; owning 12 is capped to 10, already the last step, so nothing
    // repeats.
    const int all = std::min(owned, MaxInRow);
    if (counts.back() != all) counts.push_back(all);
    return counts;
}

}  // namespace SeriesOffer
