#pragma once
// The form names are compared in when the player searches the inventory: capitals for ASCII and
// Russian letters, and Ё read as Е, as Russian players often type one for the other.
#include <string>
#include <string_view>

std::string FoldForSearch(std::string_view text);

// What the player typed, trimmed of blanks at both ends and folded: made once per search.
std::string SearchTerm(std::string_view typed);
// Whether a folded term occurs in `name`; an empty term matches everything.
bool NameMatches(std::string_view name, std::string_view foldedTerm);
