#pragma once
// The achievements: each a goal read off the tally of the drop history, with the progress toward
// it. They pay nothing; they only say how far the player has come.
#include <string>
#include <vector>

#include "history/AchievementTally.h"

struct CatalogueData;

namespace history {

struct AchievementProgress {
    std::string id;  // stable: the language key is "Achievement_<id>", its description's "_Goal"
    double progress = 0;
    double target = 1;

    bool Reached() const { return progress >= target; }
    bool operator==(const AchievementProgress&) const = default;
};

// Every achievement in the order the account page lists them, progress capped at the target.
std::vector<AchievementProgress> EvaluateAchievements(const AchievementTally& tally, const CatalogueData& catalogue);

// The ids of the achievements `after` has reached that `before` had not.
std::vector<std::string> NewlyReached(const std::vector<AchievementProgress>& before,
                                      const std::vector<AchievementProgress>& after);

}  // namespace history
