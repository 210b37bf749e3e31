#pragma once
// The texts of the summary after several openings, in the player's language: a heading, one row per
// drop (name with its StatTrack mark, rarity word and price) and the totals: what the drops are worth,
// what the cases cost and, for Gold cases, the balance with its sign.
#include <string>
#include <vector>

#include "cases/OpeningSummary.h"

struct SummaryLines {
    struct Row {
        std::string name;
        std::string rarity;
        std::string price;
        mainDBTypes::RarityGradation rarityGrade = mainDBTypes::RarityGradation::Common;
    };

    std::string heading;
    std::vector<Row> rows;
    std::string value;
    std::string cost;
    // Empty for a Coin case.
    std::string balance;
    bool gained = false;

    static SummaryLines Compose(const OpeningSummary& summary);
};
