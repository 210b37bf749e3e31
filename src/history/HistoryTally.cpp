#include "history/HistoryTally.h"

namespace history {
namespace {

void Add(std::array<double, CurrencyCount>& into, const std::array<double, CurrencyCount>& amounts) {
    for (size_t c = 0; c < into.size(); ++c) into[c] += amounts[c];
}

// Linear in the number of cases, which the catalogue bounds, never in the history's length.
CaseTally& TallyOf(std::vector<CaseTally>& cases, const std::string& name) {
    for (CaseTally& tally : cases)
        if (tally.name == name) return tally;
    cases.push_back(CaseTally{name});
    return cases.back();
}

void CountOpening(HistoryTally& tally, const HistoryRecord& record) {
    ++tally.openings;
    CaseTally& own = TallyOf(tally.cases, record.source);
    ++own.openings;
    Add(own.won, record.won);
    Add(own.spent, record.spent);
    const HistoryItem* drop = record.items.empty() ? nullptr : &record.items.front();
    if (drop && (!tally.bestDrop || drop->price > tally.bestDrop->price)) {
        tally.bestDrop = *drop;
        tally.bestDropCase = record.source;
    }
    if (drop && drop->rarity == Arcane) {
        tally.arcaneSeen = true;
        tally.sinceLastArcane = 0;
    } else {
        ++tally.sinceLastArcane;
    }
    // Luck is taken only over openings that carried their odds, so both columns cover the same draws.
    if (record.odds.size() != size_t(DropRarityCount)) return;
    ++tally.openingsWithOdds;
    for (size_t r = 0; r < tally.oddsPercentSum.size(); ++r) tally.oddsPercentSum[r] += record.odds[r];
    if (drop && drop->rarity >= 0 && drop->rarity < DropRarityCount) ++tally.dropsWithOdds[size_t(drop->rarity)];
}

}  // namespace

void HistoryTally::Observe(const HistoryRecord& record) {
    ++records;
    // A bought case is paid for once, as the price its opening carries; counting the purchase too
    // would charge it twice.
    if (record.kind != KindShop) {
        Add(won, record.won);
        Add(spent, record.spent);
    }
    if (record.kind == KindCase) CountOpening(*this, record);
}

}  // namespace history
