#include "cases/CaseOdds.h"

#include <cstdio>

#include "cases/DropTable.h"

namespace {

double Percent(int draws) { return 100.0 * draws / DropTable::DrawCount; }

}  // namespace

CaseOdds CaseOdds::Disclose(const DropTable& table, const Items& items) {
    CaseOdds odds;
    odds.undrawnDraws = table.DrawsSelectingNone();
    for (int r = static_cast<int>(table.Weights().size()) - 1; r >= 0; --r) {
        const int draws = table.DrawsSelecting(r);
        const bool hasItems = static_cast<size_t>(r) < items.size() && !items[static_cast<size_t>(r)].empty();
        if (draws == 0) continue;
        if (!hasItems) {
            odds.undrawnDraws += draws;
            continue;
        }
        odds.rarities.push_back({r, draws, Percent(draws)});
    }
    for (size_t r = 0; r < items.size(); ++r) {
        const int draws = table.DrawsSelecting(static_cast<int>(r));
        for (const auto& item : items[r])
            odds.items.push_back(
                {item.name, static_cast<int>(r), Percent(draws) / static_cast<double>(items[r].size())});
    }
    odds.undrawnPercent = Percent(odds.undrawnDraws);
    return odds;
}

std::string CaseOdds::FormatPercent(double percent) {
    // A chance that rounds to nothing is still a chance: "0.00%" would read as "never".
    if (percent > 0 && percent < 0.005) return "<0.01%";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", percent);
    return text;
}
