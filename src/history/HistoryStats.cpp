/*
 * Gathers all figures in one pass over the records, then finishes the averages and orders the
 * cases. A case opening also goes through CountOpening, which updates its case's tally, the best
 * drop, the run since the last Arcane and the luck sums. Until ComputeStats divides it at the end,
 * expectedPercent holds a sum and not a mean.
 */
#include "history/HistoryStats.h"

#include <algorithm>

namespace history {
namespace {

void Add(std::array<double, CurrencyCount>& into, const std::array<double, CurrencyCount>& amounts) {
    for (size_t c = 0; c < into.size(); ++c) into[c] += amounts[c];
}

// The reference points into the vector, so it is good only until another case is added.
CaseTally& TallyOf(std::vector<CaseTally>& cases, const std::string& name) {
    for (CaseTally& tally : cases)
        if (tally.name == name) return tally;
    cases.push_back(CaseTally{name});
    return cases.back();
}

void CountOpening(HistoryStats& stats, const HistoryRecord& record) {
    ++stats.openings;
    CaseTally& tally = TallyOf(stats.cases, record.source);
    ++tally.openings;
    Add(tally.won, record.won);
    Add(tally.spent, record.spent);
    const HistoryItem* drop = record.items.empty() ? nullptr : &record.items.front();
    if (drop && (!stats.bestDrop || drop->price > stats.bestDrop->price)) {
        stats.bestDrop = *drop;
        stats.bestDropCase = record.source;
    }
    if (drop && drop->rarity == Arcane) {
        stats.arcaneSeen = true;
        stats.sinceLastArcane = 0;
    } else {
        // An opening recorded without an item lengthens the run too.
        ++stats.sinceLastArcane;
    }
    // Luck is taken only over openings that carried their odds, so both columns cover the same draws.
    if (record.odds.size() != size_t(DropRarityCount)) return;
    ++stats.openingsWithOdds;
    for (size_t r = 0; r < stats.luck.size(); ++r) stats.luck[r].expectedPercent += record.odds[r];
    // Rarities 6 and 7 are valid in a record but have no slot here. Such an opening still counts
    // in the divisor, so the observed shares can then sum to less than 100.
    if (drop && drop->rarity >= 0 && drop->rarity < DropRarityCount) ++stats.luck[size_t(drop->rarity)].drops;
}

}  // namespace

HistoryStats ComputeStats(const std::vector<HistoryRecord>& records) {
    HistoryStats stats;
    for (const HistoryRecord& record : records) {
        // A bought case is paid for once, as the price its opening carries; counting the purchase
        // too would charge it twice.
        if (record.kind != KindShop) {
            Add(stats.won, record.won);
            Add(stats.spent, record.spent);
        }
        if (record.kind == KindCase) CountOpening(stats, record);
    }
    if (stats.openingsWithOdds > 0)
        for (RarityLuck& luck : stats.luck) {
            // With Common at 80 and 60 percent over two openings and one Common drop, expected is
            // 140 / 2 = 70 and observed is 100 * 1 / 2 = 50.
            luck.expectedPercent /= stats.openingsWithOdds;
            luck.observedPercent = 100.0 * luck.drops / stats.openingsWithOdds;
        }
    std::stable_sort(stats.cases.begin(), stats.cases.end(), [](const CaseTally& a, const CaseTally& b) {
        return a.openings != b.openings ? a.openings > b.openings : a.name < b.name;
    });
    return stats;
}

}  // namespace history
