#include "cases/DropTable.h"

#include <algorithm>
#include <cmath>

DropTable::DropTable(const std::vector<float>& chances) {
    weights.reserve(chances.size());
    for (float chance : chances) {
        const double weight = std::round(static_cast<double>(chance) * 100.0);
        // A weight outside this range cannot come from a valid table; clamping keeps the sums exact.
        weights.push_back(std::isfinite(weight) ? static_cast<int>(std::clamp(weight, -1e7, 1e7)) : 0);
    }
    // Counting every possible draw keeps the disclosed odds identical to the walk by construction.
    selecting.assign(weights.size(), 0);
    for (int draw = 0; draw < DrawCount; ++draw)
        if (std::optional<int> rarity = RarityFor(draw)) ++selecting[static_cast<size_t>(*rarity)];
}

std::optional<int> DropTable::RarityFor(int draw) const {
    long long sum = 0;
    for (int r = static_cast<int>(weights.size()) - 1; r >= 0; --r) {
        sum += weights[static_cast<size_t>(r)];
        if (sum >= draw) return r;
    }
    return std::nullopt;
}

int DropTable::DrawsSelecting(int rarity) const {
    if (rarity < 0 || static_cast<size_t>(rarity) >= selecting.size()) return 0;
    return selecting[static_cast<size_t>(rarity)];
}

int DropTable::DrawsSelectingNone() const {
    int none = DrawCount;
    for (int count : selecting) none -= count;
    return none;
}
