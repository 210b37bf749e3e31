#include "scene/common/GainText.h"

#include <cmath>

#include "catalogue/BalanceFormat.h"
#include "localization/Localize.h"

namespace scene {
namespace {

// A whole amount without decimals, as the rewards are written; a fractional one as the balance shows.
std::string Amount(double value) { return "+" + (value == std::floor(value) ? FormatCoin(value) : FormatGold(value)); }

}  // namespace

std::string GainedCurrencyText(double gold, double coin) {
    std::string parts;
    if (gold > 0) parts = LocalizeFormat("{0} Gold", Amount(gold));
    if (coin > 0) parts += (parts.empty() ? "" : ", ") + LocalizeFormat("{0} Coin", Amount(coin));
    return LocalizeFormat("Received {0}", parts);
}

}  // namespace scene
