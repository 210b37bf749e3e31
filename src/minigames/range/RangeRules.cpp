/*
 * Finds a free slot by drawing until one fits, which favours no hidden slot over another.
 */
#include "minigames/range/RangeRules.h"

#include <algorithm>
#include <limits>

#include "platform/services/Random.h"

namespace range {

std::optional<size_t> DrawHiddenSlot(platform::Random& random, const std::vector<bool>& visible) {
    if (std::ranges::find(visible, false) == visible.end()) return std::nullopt;
    const int count = static_cast<int>(std::min<size_t>(visible.size(), std::numeric_limits<int>::max()));
    // With one of four slots hidden, this takes four draws on average.
    for (;;) {
        const auto slot = static_cast<size_t>(random.Range(0, count));
        if (!visible[slot]) return slot;
    }
}

}  // namespace range
