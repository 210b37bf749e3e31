#pragma once
// The hover text of the trading-place entry at an index of the shown list: name, rarity, StatTrack,
// price, and for a skin with pattern art that a bought copy rolls its own pattern. Empty for an
// index that names no entry.
#include <string>

std::string OfferTooltip(int index);
