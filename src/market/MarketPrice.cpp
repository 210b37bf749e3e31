/*
 * Both forms share FormatGold and differ only in the suffix.
 */
#include "market/MarketPrice.h"

#include "catalogue/BalanceFormat.h"

std::string FormatMarketPrice(double price) { return FormatGold(price) + " G"; }

std::string FormatGridPrice(double price) { return FormatGold(price); }
