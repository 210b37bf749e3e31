#include "catalogue/BalanceFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>

std::string FormatGold(double value) {
    if (!std::isfinite(value)) return "0.00";
    // snprintf follows the C locale the game never changes, so the separator is already a point;
    // the replacement keeps that true even if something switches LC_NUMERIC.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

std::string FormatCoin(double value) {
    if (!std::isfinite(value)) return "0";
    // Plain decimal digits, never an exponent ("100000", not "1e+05"); room for the longest double.
    char buffer[400];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}
