#include "history/Achievements.h"

#include <algorithm>

#include "catalogue/CatalogueData.h"

namespace history {
namespace {

// The share of its collection the player is closest to completing, as found/total of that one.
AchievementProgress NearestCollection(const AchievementTally& tally, const CatalogueData& catalogue) {
    AchievementProgress best{"collection", 0, 1};
    double bestShare = -1;
    for (size_t c = 0; c < catalogue.mainDB_.size(); ++c) {
        const size_t total = catalogue.mainDB_[c].collection.size();
        if (total == 0) continue;
        const auto found = tally.gained.find(int(c));
        const size_t have = found == tally.gained.end() ? 0 : found->second.size();
        const double share = double(have) / double(total);
        if (share > bestShare) {
            bestShare = share;
            best.progress = double(have);
            best.target = double(total);
        }
    }
    return best;
}

}  // namespace

std::vector<AchievementProgress> EvaluateAchievements(const AchievementTally& tally, const CatalogueData& catalogue) {
    const auto count = [](const char* id, double value, double target) {
        return AchievementProgress{id, std::min(value, target), target};
    };
    std::vector<AchievementProgress> list = {
        count("first_opening", tally.openings, 1),
        count("openings_100", tally.openings, 100),
        count("openings_1000", tally.openings, 1000),
        count("case_kinds_5", double(tally.casesOpened.size()), 5),
        count("first_legendary", tally.legendaries, 1),
        count("first_arcane", tally.arcanes, 1),
        count("arcanes_10", tally.arcanes, 10),
        count("first_stattrack", tally.stattracks, 1),
        count("first_knife", tally.knives, 1),
        count("knives_5", tally.knives, 5),
        count("drop_1000", tally.bestDropPrice, 1000),
        NearestCollection(tally, catalogue),
        count("cases_bought_50", tally.casesBought, 50),
        count("first_craft", tally.crafts, 1),
        count("crafts_25", tally.crafts, 25),
        count("first_sale", tally.sales, 1),
        count("sales_100", tally.sales, 100),
        count("first_market_buy", tally.marketBuys, 1),
        count("casino_win", tally.casinoWins, 1),
        count("casino_streak_10", tally.bestCasinoStreak, 10),
        count("first_bomb", tally.bombsPlanted, 1),
        count("range_rounds_10", tally.rangeRounds, 10),
        count("first_promo", tally.promoCodes, 1),
    };
    for (AchievementProgress& entry : list) entry.progress = std::min(entry.progress, entry.target);
    return list;
}

std::vector<std::string> NewlyReached(const std::vector<AchievementProgress>& before,
                                      const std::vector<AchievementProgress>& after) {
    std::vector<std::string> reached;
    for (const AchievementProgress& now : after) {
        if (!now.Reached()) continue;
        const auto was = std::find_if(before.begin(), before.end(),
                                      [&now](const AchievementProgress& old) { return old.id == now.id; });
        if (was == before.end() || !was->Reached()) reached.push_back(now.id);
    }
    return reached;
}

}  // namespace history
