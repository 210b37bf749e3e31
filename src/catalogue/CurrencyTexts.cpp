/*
 * Builds each text from the inside out: the number is formatted, the currency word attached, and
 * the result wrapped in a balance or buy caption.
 */
#include "catalogue/CurrencyTexts.h"

#include "catalogue/BalanceFormat.h"
#include "localization/Localize.h"

namespace {

std::string WithCurrencyWord(const std::string& amount, mainDBTypes::Currency currency) {
    return LocalizeFormat(currency == mainDBTypes::Currency::Coin ? "{0} Coin" : "{0} Gold", amount);
}

}  // namespace

std::string PriceText(double amount, mainDBTypes::Currency currency) {
    return WithCurrencyWord(FormatCoin(amount), currency);
}

std::string BalanceText(double balance, mainDBTypes::Currency currency) {
    // Only a Gold balance uses FormatGold; a Gold price goes through FormatCoin, hence "1500 Gold"
    // beside a balance of "2500.00 Gold".
    const std::string amount = currency == mainDBTypes::Currency::Coin ? FormatCoin(balance) : FormatGold(balance);
    return LocalizeFormat("Balance: {0}", WithCurrencyWord(amount, currency));
}

std::string BuyForText(double total, mainDBTypes::Currency currency) {
    return LocalizeFormat("Buy for {0}", PriceText(total, currency));
}
