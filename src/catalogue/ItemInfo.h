#pragma once
// A concrete item: `Info` is what an inventory entry owns (name, collection, fitted sticker and
// charm references, pattern, StatTrack); `ItemInfo` adds the shown-but-not-owned facts (price,
// rarity, type) for roulette cells and trading-place entries. Plain values, no behaviour.
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/CatalogueTypes.h"

struct ItemInfo {
    struct Info {
        std::string name;
        mainDBTypes::Collection_ collection = mainDBTypes::Collection_::Fable;
        // "collection/position" references (ItemReference); "" is an empty slot. An item has four
        // sticker slots and one charm slot, a case none.
        std::vector<std::string> stickers;
        std::vector<std::string> charm;
        int32_t pattern = 0;  // 1-999, or 0 for an item without a pattern texture
        bool stattrack = false;

        bool operator==(const Info&) const = default;
    };

    struct AdditionalInfo {
        double price = 0;
        mainDBTypes::RarityGradation rarity = mainDBTypes::RarityGradation::Common;
        mainDBTypes::Type type = mainDBTypes::Type::AKR;

        bool operator==(const AdditionalInfo&) const = default;
    };

    Info info;
    AdditionalInfo additionalInfo;

    bool operator==(const ItemInfo&) const = default;
};
