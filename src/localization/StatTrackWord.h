#pragma once
// StatTrack is one word per language, the table's "StatTrack", written the same on every screen;
// only the small cells' badge uses the table's short form ("BadgeStatTrack"). Its colour is the
// orange of the counter and the badges.
#include <string>

inline constexpr const char* StatTrackColor = "#eead3e";

std::string StatTrackWord();
// The word in its colour and a space, to stand before an item's name in a rich-text line.
std::string StatTrackPrefix();
