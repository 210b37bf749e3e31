/*
 * Joins two sources into one text: the save entry gives the name, StatTrack, price and pattern
 * number, while the catalogue record gives type, rarity and frame colour. Case names branch off
 * before the item lookup, since their text needs only the case record.
 */
#include "inventory/EntryTooltip.h"

#include "catalogue/ItemTooltip.h"
#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"

std::string EntryTooltip(int index) {
    if (!PlayerData::instance || !mainDB::instance) return {};
    const auto& entries = PlayerData::instance->saveData.itemData;
    if (index < 0 || static_cast<size_t>(index) >= entries.size()) return {};
    const ItemData& entry = entries[static_cast<size_t>(index)];
    const mainDB& catalogue = *mainDB::instance;
    if (catalogue.IsCaseName(entry.info.name)) return CaseTooltipText(catalogue.FindCase(entry.info.name));
    const auto& record = catalogue.FindItem(entry.info.collection, entry.info.name);
    ItemTooltipFacts facts;
    facts.name = entry.info.name;
    facts.type = record.type;
    facts.rarity = record.rarity;
    facts.rarityColor = catalogue.RarityColorOf(record.rarity);
    facts.stattrack = entry.info.stattrack;
    facts.price = entry.price;
    // Both sides must agree: an entry with pattern 0, or an item whose record has no pattern,
    // leaves the pattern facts at their defaults.
    if (record.pattern.IsSet() && entry.info.pattern > 0) {
        facts.pattern = ItemTooltipFacts::Pattern::Number;
        facts.patternNumber = entry.info.pattern;
    }
    return ItemTooltipText(facts);
}
