#include "catalogue/ItemTooltip.h"

#include <cmath>
#include <cstdio>

#include "catalogue/BalanceFormat.h"
#include "localization/Localize.h"
#include "localization/StatTrackWord.h"

namespace {

std::string Colored(const std::string& text, const std::string& hex) {
    return "<color=" + hex + ">" + text + "</color>";
}

// Rich-text colours are "#rrggbb": the dump's form without its alpha.
std::string HexRgb(const platform::Color& color) { return color.ToHex().substr(0, 7); }

std::string KindLine(const ItemTooltipFacts& facts) {
    std::string line = Colored(Localize(std::string(EnumName(facts.rarity))), HexRgb(facts.rarityColor));
    if (facts.type == mainDBTypes::Type::Sticker)
        line += " · " + Localize("Sticker");
    else if (facts.type == mainDBTypes::Type::Charm)
        line += " · " + Localize("Charm");
    if (facts.stattrack) line += " · " + Colored(StatTrackWord(), StatTrackColor);
    return line;
}

std::string PriceLine(double price) {
    // The negated comparison also turns away NaN, which is not greater than 0; infinity is greater
    // and needs the isfinite test.
    if (!(price > 0) || !std::isfinite(price)) return Localize("No market price");
    return LocalizeFormat("Price: {0}", FormatGold(price) + " G");
}

}  // namespace

std::string ItemTooltipText(const ItemTooltipFacts& facts) {
    std::string text = "<b>" + facts.name + "</b>\n" + KindLine(facts) + "\n" + PriceLine(facts.price);
    if (facts.pattern == ItemTooltipFacts::Pattern::Number) {
        char digits[16];
        // Pads to three digits, so pattern 7 reads 007; sixteen bytes hold any int.
        std::snprintf(digits, sizeof digits, "%03d", facts.patternNumber);
        text += "\n" + LocalizeFormat("Pattern: {0}", digits);
    } else if (facts.pattern == ItemTooltipFacts::Pattern::OnPurchase) {
        text += "\n" + Localize("Pattern: rolled on purchase");
    }
    return text;
}

std::string CaseTooltipText(const mainDBTypes::CaseInfo& caseInfo) {
    const bool coin = mainDBTypes::PayingCurrency(caseInfo.caseType) == mainDBTypes::Currency::Coin;
    // The number is formatted the same way for both currencies; only the word differs.
    const std::string price = LocalizeFormat(coin ? "{0} Coin" : "{0} Gold", FormatCoin(caseInfo.price));
    return "<b>" + caseInfo.name + "</b>\n" + Localize(std::string(EnumName(caseInfo.caseType))) + "\n" +
           LocalizeFormat("Price: {0}", price);
}
