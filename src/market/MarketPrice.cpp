#include "market/MarketPrice.h"

#include "catalogue/BalanceFormat.h"

std::string FormatMarketPrice(double price) { return FormatGold(price) + " G"; }
