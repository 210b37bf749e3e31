#include "cases/SummaryLines.h"

#include <string>

#include "catalogue/BalanceFormat.h"
#include "localization/Localize.h"
#include "localization/StatTrackWord.h"

namespace {

std::string InCurrency(double amount, mainDBTypes::Currency currency) {
    if (currency == mainDBTypes::Currency::Coin) return LocalizeFormat("{0} Coin", FormatCoin(amount));
    return LocalizeFormat("{0} Gold", FormatGold(amount));
}

}  // namespace

SummaryLines SummaryLines::Compose(const OpeningSummary& summary) {
    SummaryLines lines;
    lines.heading =
        summary.CaseName() + " · " + LocalizeFormat("Cases opened: {0}", std::to_string(summary.Drops().size()));
    for (const OpeningSummary::Drop& drop : summary.Drops()) {
        Row row;
        row.name = drop.stattrack ? StatTrackWord() + " " + drop.name : drop.name;
        row.rarity = Localize(std::string(EnumName(drop.rarity)));
        row.price = InCurrency(drop.price, mainDBTypes::Currency::Gold);
        row.rarityGrade = drop.rarity;
        lines.rows.push_back(std::move(row));
    }
    lines.value = LocalizeFormat("Drops worth: {0}", InCurrency(summary.DropsValue(), mainDBTypes::Currency::Gold));
    lines.cost = LocalizeFormat("Cases cost: {0}", InCurrency(summary.CasesCost(), summary.CaseCurrency()));
    if (const std::optional<double> balance = summary.Balance()) {
        lines.gained = *balance >= 0;
        const std::string amount = InCurrency(lines.gained ? *balance : -*balance, mainDBTypes::Currency::Gold);
        lines.balance = LocalizeFormat("Net result: {0}", (lines.gained ? "+" : "-") + amount);
    }
    return lines;
}
