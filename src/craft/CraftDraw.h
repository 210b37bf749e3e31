#pragma once
// The craft-up's rule without the scene: how ten inputs weigh their collections, which collection a
// draw of 0..100 chooses, which items of the next rarity a collection offers, and the chance of
// every possible result. The shown odds and the real draw both go through ChooseCollection.
#include <cstddef>
#include <vector>

#include "catalogue/CatalogueData.h"

namespace platform {
class Random;
}

// One collection among the inputs and how many inputs came from it.
struct CollectionShare {
    mainDBTypes::Collection_ collection = mainDBTypes::Collection_::Fable;
    int count = 0;
    bool operator==(const CollectionShare&) const = default;
};

// The draw is an integer in [0, CraftDrawRange).
inline constexpr int CraftDrawRange = 101;

// The inputs' collections counted, in the order each first occurs.
std::vector<CollectionShare> CountByCollection(const std::vector<mainDBTypes::Collection_>& inputs);

// The position in `shares` of the first collection whose running sum of 10 x count reaches `r`;
// the last one when the sum never does (fewer than ten inputs).
size_t ChooseCollection(const std::vector<CollectionShare>& shares, int r);

// Positions in the collection's list of the items of rarity `next` that are neither stickers nor
// charms (knives and gloves qualify).
std::vector<int> CraftCandidates(const mainDBTypes::ObjectInfo& collection, int next);

// One possible result: an item (position in its collection) or, with position -1, nothing because
// the collection has no candidate. `chance` is 0..1.
struct CraftOutcome {
    mainDBTypes::Collection_ collection = mainDBTypes::Collection_::Fable;
    int position = -1;
    double chance = 0;
};

// Every possible result with its chance: the collection's share of the 101 draws times an even
// share among its candidates. Collections outside the catalogue give a "nothing" row.
std::vector<CraftOutcome> CraftOutcomes(const CatalogueData& catalogue, const std::vector<CollectionShare>& shares,
                                        int next);

// What one draw chose: the collection and the item's position in it, -1 when it has no candidate.
struct CraftPick {
    mainDBTypes::Collection_ collection = mainDBTypes::Collection_::Fable;
    int position = -1;
};

// The draw itself: r in [0, 101) chooses the collection, then a uniform pick among its candidates.
CraftPick DrawCraftResult(const CatalogueData& catalogue, const std::vector<CollectionShare>& shares, int next,
                          platform::Random& random);
