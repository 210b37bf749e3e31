#pragma once
// The statistics page's figures, drawn from the history's tally: openings per case, the best
// drop, openings since the last Arcane, what everything won against what it cost, and the share
// of each rarity the player saw next to the share the cases' disclosed odds promised.
#include <array>
#include <vector>

#include "history/HistoryRecord.h"
#include "history/HistoryTally.h"

namespace history {

struct RarityLuck {
    int drops = 0;               // openings with odds that gave this rarity
    double observedPercent = 0;  // of those openings
    double expectedPercent = 0;  // the mean disclosed chance over the same openings
};

// The tally as the page shows it: its cases most opened first (then by name), and the luck shares
// worked out over the openings that carried their odds.
struct HistoryStats : HistoryTally {
    std::array<RarityLuck, DropRarityCount> luck{};  // Common to Arcane
};

HistoryStats StatsOf(const HistoryTally& tally);
HistoryStats ComputeStats(const std::vector<HistoryRecord>& records);

}  // namespace history
