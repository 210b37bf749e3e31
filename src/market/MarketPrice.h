#pragma once
// How prices read on the market, on the item screen and the trading-place grid alike: two decimals
// with a point, whatever the locale, and the Gold mark " G".
#include <string>

std::string FormatMarketPrice(double price);
