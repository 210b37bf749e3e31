#include "market/FilterRules.h"

#include <algorithm>

namespace {

// Everything after the kind's word and its separator.
constexpr size_t ItemPrefix = 5;      // "Item_"
constexpr size_t CategoryPrefix = 9;  // "Category_"

// substr throws when the start lies past the end, so a name too short for its prefix gives an
// empty value instead.
std::string_view ValueOf(std::string_view chipName, size_t prefix) {
    return chipName.size() > prefix ? chipName.substr(prefix) : std::string_view{};
}

bool Holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// An entry whose value has no name (out of range) matches no chip, rather than every chip.
bool NamedAndHeld(std::string_view text, std::string_view value) { return !value.empty() && Holds(text, value); }

// any_of is false for an empty list, so the separate empty test is what lets entries through for a
// kind without a selection.
template <class Test>
bool AnyOrNone(const std::vector<std::string>& names, Test test) {
    return names.empty() || std::any_of(names.begin(), names.end(), test);
}

bool PassesCategory(std::string_view word, const ItemInfo& entry) {
    const bool hasPattern = entry.info.pattern != 0;
    if (word == "StatTrack") return entry.info.stattrack;
    if (word == "Pattern") return hasPattern;
    // Reached by "Plain" and by every word not handled above. An entry with both StatTrack and a
    // pattern passes either of those words but not this one.
    return !entry.info.stattrack && !hasPattern;
}

}  // namespace

bool FilterSelection::IsEmpty() const {
    return item.empty() && rarity.empty() && collection.empty() && category.empty();
}

bool FilterSelection::Contains(std::string_view chipName) const {
    for (const auto* list : {&item, &rarity, &collection, &category})
        if (std::find(list->begin(), list->end(), chipName) != list->end()) return true;
    return false;
}

bool SelectChip(FilterSelection& selection, const std::string& chipName) {
    if (selection.Contains(chipName)) return false;
    // These tests are independent rather than chained, so a name holding two kind words lands in
    // both lists; DeselectChip searches all the lists accordingly.
    if (Holds(chipName, "Item")) selection.item.push_back(chipName);
    if (Holds(chipName, "Rarity")) selection.rarity.push_back(chipName);
    if (Holds(chipName, "Collection")) selection.collection.push_back(chipName);
    if (Holds(chipName, "Category")) selection.category.push_back(chipName);
    return true;
}

void DeselectChip(FilterSelection& selection, std::string_view chipName) {
    // The direction matters: the selected name must lie inside the given one, so deselecting
    // "Item_AKR" leaves "Item_AKR12" selected.
    for (auto* list : {&selection.item, &selection.rarity, &selection.collection, &selection.category})
        std::erase_if(*list, [chipName](const std::string& name) { return Holds(chipName, name); });
}

bool PassesFilter(const FilterSelection& selection, const ItemInfo& entry) {
    const std::string_view type = EnumName(entry.additionalInfo.type);
    const std::string_view rarity = EnumName(entry.additionalInfo.rarity);
    const std::string_view collection = EnumName(entry.info.collection);
    return AnyOrNone(selection.item,
                     [type](const std::string& name) { return !type.empty() && ValueOf(name, ItemPrefix) == type; }) &&
           AnyOrNone(selection.rarity, [rarity](const std::string& name) { return NamedAndHeld(name, rarity); }) &&
           AnyOrNone(selection.collection,
                     [collection](const std::string& name) { return NamedAndHeld(name, collection); }) &&
           AnyOrNone(selection.category, [&entry](const std::string& name) {
               return PassesCategory(ValueOf(name, CategoryPrefix), entry);
           });
}
