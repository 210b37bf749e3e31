#pragma once
// Texts the code composes (a price with its currency, a rarity word, a label before a number) in
// the current language. A composed text's key is its English wording, so before a table is loaded,
// or for a key the table lacks, the English shows rather than nothing.
#include <string>

// The text of `key` in the loaded table, else `key` itself.
std::string Localize(const std::string& key);
// Localize(key) with its "{0}" replaced by `argument`: "{0} Coin" becomes "280 Coin".
std::string LocalizeFormat(const std::string& key, const std::string& argument);
