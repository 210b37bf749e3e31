#pragma once
// The odds a case screen discloses before buying and opening: each rarity's real chance per strip
// cell (the walk's share of the 10001 draws, not the table's nominal percentage) and each listed
// item's share of it. Draws that pick a rarity with no items, or no rarity, fill no cell.
#include <string>
#include <vector>

#include "catalogue/CatalogueTypes.h"

class DropTable;

struct CaseOdds {
    struct RarityLine {
        int rarity = 0;
        int draws = 0;  // out of DropTable::DrawCount
        double percent = 0;
    };
    struct ItemLine {
        std::string name;
        int rarity = 0;
        double percent = 0;
    };

    std::vector<RarityLine> rarities;  // rarest first, only those a draw can give
    std::vector<ItemLine> items;       // in the contents' order: Common to Arcane
    int undrawnDraws = 0;
    double undrawnPercent = 0;

    using Items = std::vector<std::vector<mainDBTypes::ObjectInfo::Collection>>;
    static CaseOdds Disclose(const DropTable& table, const Items& items);
    // Two decimals and a percent sign: 2.01%; a chance above 0 that would read 0.00% reads <0.01%.
    static std::string FormatPercent(double percent);
};
