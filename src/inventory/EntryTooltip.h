#pragma once
// The hover text of the inventory entry at an index: a case's name, kind and shop price, or an
// item's name, rarity, StatTrack, stored price and pattern. Empty for an index that names no entry.
#include <string>

std::string EntryTooltip(int index);
