#pragma once
// The running tally of the drop history: plain counts and sums that one record at a time updates
// in constant time (whatever the history's length), from which the statistics page's figures are
// worked out. It is what the tally cache keeps and what other features (achievements) may read:
// every member is a plain value, documented here, and Observe is the one way a record is counted.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/HistoryRecord.h"

namespace history {

struct CaseTally {
    std::string name;
    int openings = 0;
    std::array<double, CurrencyCount> won{};    // the drops' prices
    std::array<double, CurrencyCount> spent{};  // the cases' prices
    bool operator==(const CaseTally&) const = default;
};

struct HistoryTally {
    uint64_t records = 0;                 // every record observed, of any kind
    int openings = 0;                     // case openings
    std::vector<CaseTally> cases;         // one per case opened, in the order first opened
    std::optional<HistoryItem> bestDrop;  // the dearest item a case gave; the first of equals
    std::string bestDropCase;
    bool arcaneSeen = false;
    int sinceLastArcane = 0;  // openings after the last Arcane drop, or all of them without one
    // Every record but case purchases (whose price the opening carries): what came in and what
    // went out, per currency.
    std::array<double, CurrencyCount> won{};
    std::array<double, CurrencyCount> spent{};
    int openingsWithOdds = 0;  // openings that carried their disclosed odds
    // Over those openings, Common to Arcane: how many dropped each rarity, and the sum of each
    // rarity's disclosed chance in percent (divided by openingsWithOdds, the mean promised).
    std::array<int, DropRarityCount> dropsWithOdds{};
    std::array<double, DropRarityCount> oddsPercentSum{};

    // Counts one record, the next in the history's order.
    void Observe(const HistoryRecord& record);
    bool operator==(const HistoryTally&) const = default;
};

}  // namespace history
