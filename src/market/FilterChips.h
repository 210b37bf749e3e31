#pragma once
// Which chips the filter panel offers: every type, rarity and collection found on the trading
// place (collections kept off the market would never match), in the enumerations' order, and the
// three category words. Each name is the kind's word, "_" and the value, as the filter reads them.
#include <string>
#include <vector>

struct CatalogueData;

struct FilterChipNames {
    std::vector<std::string> item;
    std::vector<std::string> rarity;
    std::vector<std::string> collection;
    std::vector<std::string> category;
};

FilterChipNames ChipNamesFor(const CatalogueData& catalogue);
