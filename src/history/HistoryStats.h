#pragma once
// The statistics page's figures, drawn from the history's tally: openings per case, the best
// drop, openings since the last Arcane, what everything won against what it cost, and the share
// of each rarity the player saw next to the share the cases' disclosed odds promised.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "history/HistoryRecord.h"
#include "history/HistoryTally.h"

namespace history {

struct RarityLuck {
    int drops = 0;               // openings with odds that gave this rarity
    double observedPercent = 0;  // of those openings
    double expectedPercent = 0;  // the mean disclosed chance over the same openings
};

struct HistoryStats {
    int openings = 0;
    std::vector<CaseTally> cases;         // most opened first, then by name
    std::optional<HistoryItem> bestDrop;  // the dearest item a case gave; the first of equals
    std::string bestDropCase;
    bool arcaneSeen = false;
    int sinceLastArcane = 0;  // openings after the last Arcane drop, or all of them without one
    // Every record but case purchases (whose price the opening carries): what came in and what
    // went out, per currency.
    std::array<double, CurrencyCount> won{};
    std::array<double, CurrencyCount> spent{};
    int openingsWithOdds = 0;                        // the openings the luck figures are taken over
    std::array<RarityLuck, DropRarityCount> luck{};  // Common to Arcane
};

HistoryStats StatsOf(const HistoryTally& tally);
HistoryStats ComputeStats(const std::vector<HistoryRecord>& records);

}  // namespace history
