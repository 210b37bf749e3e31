#include <gtest/gtest.h>

#include <cmath>

#include "inventory/AdditionActions.h"

using ItemType = mainDBTypes::ItemType;
using Rarity = mainDBTypes::RarityGradation;
using A = AdditionAction;

namespace {

AdditionActionSet Only(std::initializer_list<AdditionAction> actions) {
    AdditionActionSet set{};
    for (AdditionAction action : actions) set[static_cast<size_t>(action)] = true;
    return set;
}

}  // namespace

TEST(AdditionActionsTest, EachKindOffersOnlyTheActionsThatFitIt) {
    struct Case {
        const char* what;
        ItemType type;
        double price;
        Rarity rarity;
        AdditionActionSet expected;
    };
    const Case cases[] = {
        {"case", ItemType::Case, 0, Rarity::Common, Only({A::Open})},
        {"case with a price", ItemType::Case, 12, Rarity::Common, Only({A::Open})},
        {"knife", ItemType::Knife, 40, Rarity::Epic, Only({A::Sell, A::Inspect})},
        {"knife at price 0", ItemType::Knife, 0, Rarity::Epic, Only({A::Inspect})},
        {"sticker", ItemType::Sticker, 2, Rarity::Rare, Only({A::Sell, A::Sticker, A::Inspect})},
        {"charm", ItemType::Charm, 3, Rarity::Rare, Only({A::Sell, A::Charm, A::Inspect})},
        {"charm at price 0", ItemType::Charm, 0, Rarity::Rare, Only({A::Charm, A::Inspect})},
        {"weapon", ItemType::Weapon, 10, Rarity::Common, Only({A::Sell, A::Inspect, A::Use, A::Craft})},
        {"arcane weapon", ItemType::Weapon, 10, Rarity::Arcane, Only({A::Sell, A::Inspect, A::Use})},
        {"weapon with an unknown price", ItemType::Weapon, std::nan(""), Rarity::Legendary,
         Only({A::Inspect, A::Use, A::Craft})},
        {"unclassified entry", ItemType::None, 10, Rarity::Common, Only({})},
    };
    for (const Case& c : cases) {
        ItemData entry("x", mainDBTypes::Collection_::Fable, c.price, {}, {}, 0, false);
        entry.type = c.type;
        EXPECT_EQ(AdditionActionsFor(entry, c.rarity), c.expected) << c.what;
    }
}
