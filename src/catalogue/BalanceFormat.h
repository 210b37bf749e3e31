#pragma once
// How balances read on screen: Gold always with two decimals and a point, whatever the locale;
// Coin in the shortest plain decimal form that reads back to the same number (2500, 12.5,
// 100000), never with an exponent.
#include <string>

std::string FormatGold(double value);
std::string FormatCoin(double value);
