#include "craft/CraftDraw.h"

#include <algorithm>

#include "platform/services/Random.h"

namespace {

constexpr int WeightPerInput = 10;

std::vector<int> CandidatesOf(const CatalogueData& catalogue, mainDBTypes::Collection_ collection, int next) {
    const mainDBTypes::ObjectInfo* found = catalogue.CollectionAt(collection);
    return found ? CraftCandidates(*found, next) : std::vector<int>{};
}

}  // namespace

std::vector<CollectionShare> CountByCollection(const std::vector<mainDBTypes::Collection_>& inputs) {
    std::vector<CollectionShare> shares;
    for (mainDBTypes::Collection_ collection : inputs) {
        auto it = std::find_if(shares.begin(), shares.end(),
                               [collection](const CollectionShare& share) { return share.collection == collection; });
        if (it == shares.end())
            shares.push_back({collection, 1});
        else
            ++it->count;
    }
    return shares;
}

// Shares of 3 and 7 inputs give running sums of 30 and 100: r from 0 to 30 picks the first (31
// draws) and 31 to 100 the second (70 draws). The first share gets the extra draw because r starts
// at 0.
size_t ChooseCollection(const std::vector<CollectionShare>& shares, int r) {
    int sum = 0;
    for (size_t i = 0; i < shares.size(); ++i) {
        sum += WeightPerInput * shares[i].count;
        if (r <= sum) return i;
    }
    return shares.empty() ? 0 : shares.size() - 1;
}

std::vector<int> CraftCandidates(const mainDBTypes::ObjectInfo& collection, int next) {
    std::vector<int> positions;
    for (size_t i = 0; i < collection.collection.size(); ++i) {
        const auto& record = collection.collection[i];
        if (static_cast<int>(record.rarity) != next) continue;
        if (record.type == mainDBTypes::Type::Sticker || record.type == mainDBTypes::Type::Charm) continue;
        positions.push_back(static_cast<int>(i));
    }
    return positions;
}

std::vector<CraftOutcome> CraftOutcomes(const CatalogueData& catalogue, const std::vector<CollectionShare>& shares,
                                        int next) {
    std::vector<int> draws(shares.size(), 0);
    if (!shares.empty())
        for (int r = 0; r < CraftDrawRange; ++r) ++draws[ChooseCollection(shares, r)];
    std::vector<CraftOutcome> outcomes;
    for (size_t i = 0; i < shares.size(); ++i) {
        if (draws[i] == 0) continue;
        const double collectionChance = static_cast<double>(draws[i]) / CraftDrawRange;
        const std::vector<int> candidates = CandidatesOf(catalogue, shares[i].collection, next);
        if (candidates.empty()) {
            outcomes.push_back({shares[i].collection, -1, collectionChance});
            continue;
        }
        for (int position : candidates)
            outcomes.push_back(
                {shares[i].collection, position, collectionChance / static_cast<double>(candidates.size())});
    }
    return outcomes;
}

CraftPick DrawCraftResult(const CatalogueData& catalogue, const std::vector<CollectionShare>& shares, int next,
                          platform::Random& random) {
    if (shares.empty()) return {};
    const int r = random.Range(0, CraftDrawRange);
    const mainDBTypes::Collection_ chosen = shares[ChooseCollection(shares, r)].collection;
    const std::vector<int> candidates = CandidatesOf(catalogue, chosen, next);
    if (candidates.empty()) return {chosen, -1};
    const int pick = random.Range(0, static_cast<int>(candidates.size()));
    return {chosen, candidates[static_cast<size_t>(pick)]};
}
