#include "history/HistoryStats.h"

#include <algorithm>

namespace history {

HistoryStats StatsOf(const HistoryTally& tally) {
    HistoryStats stats;
    static_cast<HistoryTally&>(stats) = tally;
    if (tally.openingsWithOdds > 0)
        for (size_t r = 0; r < stats.luck.size(); ++r) {
            RarityLuck& luck = stats.luck[r];
            luck.drops = tally.dropsWithOdds[r];
            luck.expectedPercent = tally.oddsPercentSum[r] / tally.openingsWithOdds;
            luck.observedPercent = 100.0 * luck.drops / tally.openingsWithOdds;
        }
    std::stable_sort(stats.cases.begin(), stats.cases.end(), [](const CaseTally& a, const CaseTally& b) {
        return a.openings != b.openings ? a.openings > b.openings : a.name < b.name;
    });
    return stats;
}

HistoryStats ComputeStats(const std::vector<HistoryRecord>& records) {
    HistoryTally tally;
    for (const HistoryRecord& record : records) tally.Observe(record);
    return StatsOf(tally);
}

}  // namespace history
