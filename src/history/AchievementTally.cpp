#include "history/AchievementTally.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

#include "catalogue/CatalogueData.h"
#include "catalogue/ItemReference.h"

namespace history {
namespace {

void CountUp(int& counter, int by = 1) {
    counter = by > 0 && counter > std::numeric_limits<int>::max() - by ? std::numeric_limits<int>::max() : counter + by;
}

// An item a record put into the inventory: its catalogue place folded into the collections and a
// knife counted. A case (whose id is its name) or an id the catalogue lacks counts for nothing.
void Gain(AchievementTally& tally, const HistoryItem& item, const CatalogueData& catalogue) {
    const std::optional<ItemReference> reference = ParseItemReference(item.id);
    if (!reference) return;
    const CatalogueData::ObjectInfo* group = catalogue.CollectionAt(reference->collection);
    if (!group || reference->position < 0 || size_t(reference->position) >= group->collection.size()) return;
    tally.gained[reference->collection].insert(reference->position);
    const auto type = group->collection[size_t(reference->position)].type;
    if (mainDBTypes::InventoryKindOf(type) == mainDBTypes::ItemType::Knife) CountUp(tally.knives);
}

void ObserveOpening(AchievementTally& tally, const HistoryRecord& record, const CatalogueData& catalogue) {
    CountUp(tally.openings);
    tally.casesOpened.insert(record.source);
    if (record.items.empty()) return;
    const HistoryItem& drop = record.items.front();
    if (drop.rarity == Arcane) CountUp(tally.arcanes);
    if (drop.rarity == int(mainDBTypes::RarityGradation::Legendary)) CountUp(tally.legendaries);
    if (drop.stattrack) CountUp(tally.stattracks);
    if (drop.price > tally.bestDropPrice) tally.bestDropPrice = drop.price;
    Gain(tally, drop, catalogue);
}

void ObserveCasino(AchievementTally& tally, const HistoryRecord& record) {
    if (record.won[Gold] > record.spent[Gold]) {
        CountUp(tally.casinoWins);
        CountUp(tally.casinoStreak);
        tally.bestCasinoStreak = std::max(tally.bestCasinoStreak, tally.casinoStreak);
    } else {
        tally.casinoStreak = 0;
    }
}

void ObserveReward(AchievementTally& tally, const HistoryRecord& record, const CatalogueData& catalogue) {
    if (record.source == "bomb") CountUp(tally.bombsPlanted);
    if (record.source == "range") CountUp(tally.rangeRounds);
    if (std::string_view(record.source).starts_with("promo:")) CountUp(tally.promoCodes);
    for (const HistoryItem& item : record.items) Gain(tally, item, catalogue);
}

}  // namespace

void Observe(AchievementTally& tally, const HistoryRecord& record, const CatalogueData& catalogue) {
    if (record.kind == KindCase) {
        ObserveOpening(tally, record, catalogue);
    } else if (record.kind == KindCraft) {
        CountUp(tally.crafts);
        // The result comes first; the inputs after it were given up.
        if (!record.items.empty()) Gain(tally, record.items.front(), catalogue);
    } else if (record.kind == KindShop) {
        CountUp(tally.casesBought, int(std::min<size_t>(record.items.size(), size_t(std::numeric_limits<int>::max()))));
    } else if (record.kind == KindMarketBuy) {
        CountUp(tally.marketBuys);
        for (const HistoryItem& item : record.items) Gain(tally, item, catalogue);
    } else if (record.kind == KindMarketSell) {
        CountUp(tally.sales);
    } else if (record.kind == KindCasino) {
        ObserveCasino(tally, record);
    } else if (record.kind == KindReward) {
        ObserveReward(tally, record, catalogue);
    }
}

namespace {

int IntOf(const nlohmann::json& json, const char* key) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_number_integer()) return 0;
    const auto value = found->get<int64_t>();
    return int(std::clamp<int64_t>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

nlohmann::json TallyToJson(const AchievementTally& tally) {
    nlohmann::json gained = nlohmann::json::object();
    for (const auto& [collection, positions] : tally.gained) gained[std::to_string(collection)] = positions;
    return {{"openings", tally.openings},
            {"arcanes", tally.arcanes},
            {"legendaries", tally.legendaries},
            {"stattracks", tally.stattracks},
            {"knives", tally.knives},
            {"bestDropPrice", tally.bestDropPrice},
            {"casesOpened", tally.casesOpened},
            {"casesBought", tally.casesBought},
            {"crafts", tally.crafts},
            {"sales", tally.sales},
            {"marketBuys", tally.marketBuys},
            {"casinoWins", tally.casinoWins},
            {"casinoStreak", tally.casinoStreak},
            {"bestCasinoStreak", tally.bestCasinoStreak},
            {"bombsPlanted", tally.bombsPlanted},
            {"rangeRounds", tally.rangeRounds},
            {"promoCodes", tally.promoCodes},
            {"gained", gained}};
}

AchievementTally TallyFromJson(const nlohmann::json& json) {
    AchievementTally tally;
    if (!json.is_object()) return tally;
    tally.openings = IntOf(json, "openings");
    tally.arcanes = IntOf(json, "arcanes");
    tally.legendaries = IntOf(json, "legendaries");
    tally.stattracks = IntOf(json, "stattracks");
    tally.knives = IntOf(json, "knives");
    if (const auto best = json.find("bestDropPrice"); best != json.end() && best->is_number()) {
        const double price = best->get<double>();
        if (price > 0 && price < std::numeric_limits<double>::infinity()) tally.bestDropPrice = price;
    }
    if (const auto opened = json.find("casesOpened"); opened != json.end() && opened->is_array())
        for (const auto& name : *opened)
            if (name.is_string()) tally.casesOpened.insert(name.get<std::string>());
    tally.casesBought = IntOf(json, "casesBought");
    tally.crafts = IntOf(json, "crafts");
    tally.sales = IntOf(json, "sales");
    tally.marketBuys = IntOf(json, "marketBuys");
    tally.casinoWins = IntOf(json, "casinoWins");
    tally.casinoStreak = IntOf(json, "casinoStreak");
    tally.bestCasinoStreak = IntOf(json, "bestCasinoStreak");
    tally.bombsPlanted = IntOf(json, "bombsPlanted");
    tally.rangeRounds = IntOf(json, "rangeRounds");
    tally.promoCodes = IntOf(json, "promoCodes");
    if (const auto gained = json.find("gained"); gained != json.end() && gained->is_object())
        for (const auto& [key, positions] : gained->items()) {
            int collection = 0;
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), collection);
            if (error != std::errc() || end != key.data() + key.size() || collection < 0 || !positions.is_array())
                continue;
            for (const auto& position : positions)
                if (position.is_number_integer() && position.get<int64_t>() >= 0 &&
                    position.get<int64_t>() <= std::numeric_limits<int>::max())
                    tally.gained[collection].insert(int(position.get<int64_t>()));
        }
    return tally;
}

}  // namespace history
