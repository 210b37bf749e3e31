#include <gtest/gtest.h>

#include <cmath>

#include "inventory/AdditionActions.h"

using ItemType = mainDBTypes::ItemType;
using A = AdditionAction;

namespace {

// Starts from a set with every flag false and turns on the ones listed. The action's enum value is
// its index in the set.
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
        // Takes Craft away from a weapon and changes nothing for a knife.
        bool framedArcane;
        AdditionActionSet expected;
    };
    // Sell needs a price above zero. An unknown price is a NaN, which compares false with
    // everything, so it must end up on the side that cannot be sold. An unclassified entry offers
    // nothing, even with a price of 10.
    const Case cases[] = {
        {"case", ItemType::Case, 0, false, Only({A::Open})},
        {"case with a price", ItemType::Case, 12, false, Only({A::Open})},
        {"knife", ItemType::Knife, 40, false, Only({A::Sell, A::Inspect, A::Lock})},
        {"knife at price 0", ItemType::Knife, 0, false, Only({A::Inspect, A::Lock})},
        {"sticker", ItemType::Sticker, 2, false, Only({A::Sell, A::Sticker, A::Inspect, A::Lock})},
        {"charm", ItemType::Charm, 3, false, Only({A::Sell, A::Charm, A::Inspect, A::Lock})},
        {"charm at price 0", ItemType::Charm, 0, false, Only({A::Charm, A::Inspect, A::Lock})},
        {"weapon", ItemType::Weapon, 10, false, Only({A::Sell, A::Inspect, A::Use, A::Craft, A::Lock})},
        {"weapon at price 0", ItemType::Weapon, 0, false, Only({A::Inspect, A::Use, A::Craft, A::Lock})},
        {"knife framed in the Arcane colour", ItemType::Knife, 40, true, Only({A::Sell, A::Inspect, A::Lock})},
        {"weapon framed in the Arcane colour", ItemType::Weapon, 10, true,
         Only({A::Sell, A::Inspect, A::Use, A::Lock})},
        {"weapon with an unknown price", ItemType::Weapon, std::nan(""), false,
         Only({A::Inspect, A::Use, A::Craft, A::Lock})},
        {"unclassified entry", ItemType::None, 10, false, Only({})},
    };
    for (const Case& c : cases) {
        ItemData entry("x", mainDBTypes::Collection_::Fable, c.price, {}, {}, 0, false);
        // The constructor takes no kind, so it is set afterwards.
        entry.type = c.type;
        EXPECT_EQ(AdditionActionsFor(entry, c.framedArcane), c.expected) << c.what;
    }
}

TEST(AdditionActionsTest, ALockedItemOffersNothingThatWouldLetItGo) {
    struct Case {
        const char* what;
        ItemType type;
        AdditionActionSet expected;
    };
    // The lock removes Sell, Craft and the fitting of stickers and charms, and puts Unlock in the
    // place of Lock. Inspect and Use stay because the item is not given away by them.
    const Case cases[] = {
        {"weapon", ItemType::Weapon, Only({A::Inspect, A::Use, A::Unlock})},
        {"knife", ItemType::Knife, Only({A::Inspect, A::Unlock})},
        {"sticker", ItemType::Sticker, Only({A::Inspect, A::Unlock})},
        {"charm", ItemType::Charm, Only({A::Inspect, A::Unlock})},
        // A case has no lock: it can be neither sold, crafted nor fitted.
        {"case", ItemType::Case, Only({A::Open})},
    };
    for (const Case& c : cases) {
        // The price of 25 would allow a sale, so a missing Sell can only come from the lock.
        ItemData entry("x", mainDBTypes::Collection_::Fable, 25, {}, {}, 0, false);
        entry.type = c.type;
        entry.marks.locked = true;
        // The frame is not Arcane, so a weapon's missing Craft is the lock's doing as well.
        EXPECT_EQ(AdditionActionsFor(entry, false), c.expected) << c.what;
    }
}

TEST(AdditionActionsTest, ColoursMatchWithinTheSmallTolerance) {
    const platform::Color arcane = platform::Color::FromBytes(232, 70, 60);
    struct Case {
        platform::Color other;
        bool same;
    };
    const Case cases[] = {
        {arcane, true},
        {{arcane.r + 5e-6f, arcane.g, arcane.b, arcane.a}, true},   // 2.5e-11 apart
        {{arcane.r + 2e-5f, arcane.g, arcane.b, arcane.a}, false},  // 4e-10 apart
        {{arcane.r, arcane.g, arcane.b, 0.5f}, false},              // alpha counts too
        {platform::Color::FromBytes(238, 173, 62), false},
    };
    for (const Case& c : cases) EXPECT_EQ(ColoursMatch(arcane, c.other), c.same) << c.other.r << " " << c.other.a;
}
