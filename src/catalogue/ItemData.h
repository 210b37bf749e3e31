#pragma once
// One inventory entry: the concrete item (or, for a case, just the case's name), its kind and its
// value in Gold, and the player's own marks on it (locked, not yet seen). The inventory list owns
// its entries by value; an entry's position is its index.
#include <string>
#include <vector>

#include "catalogue/CatalogueTypes.h"
#include "catalogue/ItemInfo.h"

// The player's marks on an entry. They travel with the entry however the list shifts, and are saved
// as members an older reader skips; they are not part of what the entry is (see operator==).
struct ItemMarks {
    // Offers no sale, craft-up or fitting, and is left out of bulk sales and craft inputs.
    bool locked = false;
    // Came in after the player last looked at the inventory; cleared once seen there.
    bool unseen = false;
    // Shown on screen since it came in: still marked until the player leaves the page, and saved as
    // seen. Not saved itself.
    bool sighted = false;

    bool operator==(const ItemMarks&) const = default;
};

struct ItemData {
    ItemInfo::Info info;
    // None until the inventory classifies the entry from its catalogue item.
    mainDBTypes::ItemType type = mainDBTypes::ItemType::None;
    double price = 0;
    ItemMarks marks;

    // An empty entry for the save reader to fill.
    ItemData() = default;
    ItemData(std::string name, mainDBTypes::Collection_ collection, double price, std::vector<std::string> stickers,
             std::vector<std::string> charm, int32_t pattern, bool stattrack);

    // The same entry whatever the player's marks say: locking an item or seeing it must not make a
    // screen holding a copy think its entry has gone.
    bool operator==(const ItemData& other) const {
        return info == other.info && type == other.type && price == other.price;
    }
};
