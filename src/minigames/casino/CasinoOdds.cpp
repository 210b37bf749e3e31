/*
 * Fills the odds panel from the casino's tables, formats each value as text, and shows the panel
 * last so that it appears already filled.
 */
#include "minigames/casino/CasinoOdds.h"

#include <cstdio>

#include "cases/CaseOdds.h"
#include "minigames/casino/Casino.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

std::string CasinoOdds::FormatPayback(double percent) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", percent);
    return buffer;
}

std::string CasinoOdds::RangeText(const CasinoRules::PercentRange& range) {
    // The last kind has 1000 at both ends and gives the single label "+1000%".
    if (range.low == range.high) return CasinoRules::CellLabel(range.low);
    return CasinoRules::CellLabel(range.low) + " \xE2\x80\xA6 " + CasinoRules::CellLabel(range.high);
}

void CasinoOdds::Open() {
    if (!casino || !panel) return;
    const CasinoRules::Chances base = casino->BaseChances();
    // Built from the base table and not the live one, so opening the panel during soft mode does
    // not count the bonus twice.
    const CasinoRules::Chances soft = CasinoRules::SoftChances(base);
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const int cell = static_cast<int>(i);
        if (row.swatch) row.swatch->color = casino->prizeColor[i];
        if (row.range) row.range->text = RangeText(CasinoRules::RangeOf(casino->prize, cell));
        if (row.chance) row.chance->text = CaseOdds::FormatPercent(CasinoRules::ChancePercent(base, cell));
        if (row.softChance) row.softChance->text = CaseOdds::FormatPercent(CasinoRules::ChancePercent(soft, cell));
    }
    // The casino's default tables give 73.8% here and 84.8% with the soft bonus.
    if (payback) payback->text = FormatPayback(CasinoRules::AveragePaybackPercent(base, casino->prize));
    if (softPayback) softPayback->text = FormatPayback(CasinoRules::AveragePaybackPercent(soft, casino->prize));
    panel->SetActive(true);
}

void CasinoOdds::Close() {
    if (panel) panel->SetActive(false);
}
