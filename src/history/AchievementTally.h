#pragma once
// The counts the achievements are read from, drawn from the drop history alone and kept up one
// record at a time: Observe folds one record in, so a tally saved with the part of the history it
// covers can be carried on from there without reading the history again.
#include <map>
#include <set>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "history/HistoryRecord.h"

struct CatalogueData;

namespace history {

struct AchievementTally {
    int openings = 0;
    int arcanes = 0;      // Arcane case drops
    int legendaries = 0;  // Legendary case drops
    int stattracks = 0;   // StatTrack case drops
    int knives = 0;       // knives gained by any way (case, craft, reward, market)
    double bestDropPrice = 0;
    std::set<std::string> casesOpened;  // the names of the cases opened at least once
    int casesBought = 0;                // copies bought in the shop
    int crafts = 0;
    int sales = 0;  // items sold, on the market or as duplicates
    int marketBuys = 0;
    int casinoWins = 0;  // spins that paid more than their stake
    int casinoStreak = 0;
    int bestCasinoStreak = 0;
    int bombsPlanted = 0;  // bomb rounds won
    int rangeRounds = 0;   // shooting-range rounds won
    int promoCodes = 0;
    // By collection index, the positions of its items ever gained.
    std::map<int, std::set<int>> gained;

    bool operator==(const AchievementTally&) const = default;
};

// Folds one record in; the catalogue tells knives from other items by the record's item ids.
void Observe(AchievementTally& tally, const HistoryRecord& record, const CatalogueData& catalogue);

nlohmann::json TallyToJson(const AchievementTally& tally);
// Members missing or of the wrong type read as nothing counted; never throws.
AchievementTally TallyFromJson(const nlohmann::json& json);

}  // namespace history
