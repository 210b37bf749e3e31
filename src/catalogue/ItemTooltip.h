#pragma once
// The hover text of an item or case cell, in the current language: the name, then the rarity in
// its colour (with StatTrack, or what kind of thing a sticker or charm is), the price and, for a
// skin with pattern art, its pattern. Lines are joined by "\n"; rich-text tags colour them.
#include <string>

#include "catalogue/CatalogueTypes.h"

struct ItemTooltipFacts {
    // What the pattern line says: nothing (no pattern art), the entry's number, or that a bought
    // copy rolls its own (a trading-place entry).
    enum class Pattern { None, Number, OnPurchase };

    std::string name;
    mainDBTypes::Type type = mainDBTypes::Type::AKR;
    mainDBTypes::RarityGradation rarity = mainDBTypes::RarityGradation::Common;
    platform::Color rarityColor = platform::Color::White();
    bool stattrack = false;
    double price = 0;  // Gold; 0 or less: the item has no market price
    Pattern pattern = Pattern::None;
    int patternNumber = 0;
};

std::string ItemTooltipText(const ItemTooltipFacts& facts);
// A case, box or pack: its name, its kind and its shop price in the currency it is bought with.
std::string CaseTooltipText(const mainDBTypes::CaseInfo& caseInfo);
