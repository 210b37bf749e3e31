#pragma once
// How prices read on the market: two decimals with a point, whatever the locale; the item screen
// adds the Gold mark " G", the trading-place grid shows the bare number.
#include <string>

std::string FormatMarketPrice(double price);
std::string FormatGridPrice(double price);
