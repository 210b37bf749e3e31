#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "catalogue/SaveCodec.h"
#include "inventory/DuplicateSale.h"
#include "support/SelectionScene.h"
#include "support/TempDir.h"

namespace {

using C = mainDBTypes::Collection_;
using K = mainDBTypes::ItemType;

// Entries made with the same name count as copies of one item, as everything but price and kind is
// the same. Four empty sticker slots and one empty charm slot mean that nothing is fitted.
ItemData Copy(std::string name, double price, K kind = K::Weapon) {
    ItemData entry(std::move(name), C::Fable, price, {"", "", "", ""}, {""}, 0, false);
    entry.type = kind;
    return entry;
}

// Takes its entry by value, so the one passed in stays unlocked.
ItemData Locked(ItemData entry) {
    entry.marks.locked = true;
    return entry;
}

}  // namespace

TEST(DuplicateSaleTest, TheCopiesBeyondTheOneKeptAreListedWithTheirTotal) {
    struct Case {
        // The selected weapon is an index into the entries, with -1 for none. The indices to be
        // sold may be written group by group, since the test sorts them.
        const char* what;
        std::vector<ItemData> entries;
        int selectedWeapon;
        std::vector<int> sold;
    };
    ItemData stattrack = Copy("A", 9);
    stattrack.info.stattrack = true;
    ItemData otherCollection = Copy("A", 9);
    otherCollection.info.collection = C::Empire;
    ItemData stickered = Copy("A", 50);
    // The third slot is used, so a check of the first slot alone would miss the sticker.
    stickered.info.stickers[2] = "0/3";
    ItemData charmed = Copy("A", 50);
    charmed.info.charm[0] = "0/4";
    ItemData aCase = Copy("\"Fable\" Case", 0, K::Case);
    // A copy that cannot be sold also serves as the one kept: with a locked copy at 2 beside
    // others at 5 and 8, both others go, even the dearest. The same holds for a price of 0 or an
    // unknown one. In the last row A keeps the 5 and sells index 2, B keeps the 3 and sells 1 and
    // 4, which gives 1, 2, 4.
    const Case cases[] = {
        {"a single copy stays", {Copy("A", 5)}, -1, {}},
        {"the most valuable copy stays", {Copy("A", 5), Copy("A", 8), Copy("A", 6)}, -1, {0, 2}},
        {"of equal prices the first acquired stays", {Copy("A", 5), Copy("A", 5), Copy("A", 5)}, -1, {1, 2}},
        {"a locked copy is the one kept", {Copy("A", 5), Locked(Copy("A", 2)), Copy("A", 8)}, -1, {0, 2}},
        {"locked copies are never sold", {Locked(Copy("A", 5)), Locked(Copy("A", 6))}, -1, {}},
        {"a copy wearing a sticker stays and counts as the kept one", {Copy("A", 5), stickered}, -1, {0}},
        {"so does one wearing a charm", {charmed, Copy("A", 5), Copy("A", 7)}, -1, {1, 2}},
        {"the range's weapon stays", {Copy("A", 5), Copy("A", 8)}, 0, {1}},
        {"StatTrack is another item", {Copy("A", 5), stattrack}, -1, {}},
        {"another collection is another item", {Copy("A", 5), otherCollection}, -1, {}},
        {"cases are never sold", {aCase, aCase, aCase}, -1, {}},
        {"a copy at price 0 cannot be sold and is kept", {Copy("A", 0), Copy("A", 5)}, -1, {1}},
        {"an unknown price is not sold", {Copy("A", std::nan("")), Copy("A", 5)}, -1, {1}},
        {"groups apart", {Copy("A", 5), Copy("B", 1), Copy("A", 4), Copy("B", 3), Copy("B", 2)}, -1, {2, 1, 4}},
    };
    for (const Case& c : cases) {
        const DuplicateSale sale = FindDuplicates(c.entries, c.selectedWeapon);
        std::vector<int> expected = c.sold;
        // The result is in ascending order over all groups, not group after group.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sale.indices, expected) << c.what;
        double total = 0;
        for (int index : expected) total += c.entries[static_cast<size_t>(index)].price;
        EXPECT_DOUBLE_EQ(sale.total, total) << c.what;
    }
}

namespace {

struct DuplicateSellingTest : ::testing::Test {
    // Declared before the scene, which takes its path, and destroyed after it.
    testsupport::TempDir dir;
    testsupport::SelectionScene scene{dir.Path()};
};

}  // namespace

TEST_F(DuplicateSellingTest, EachSoldCopyPaysItsStoredPriceInGoldAndLeavesTheRestInPlace) {
    using K2 = mainDBTypes::ItemType;
    scene.AddSaved(0, 0, K2::Weapon);   // 0: AKR "Plain"
    scene.AddSaved(0, 1, K2::Weapon);   // 1: AKR "Swirl", the range's weapon below
    scene.AddSaved(0, 0, K2::Weapon);   // 2: AKR "Plain", sold
    scene.AddSaved(0, 1, K2::Weapon);   // 3: AKR "Swirl", sold
    scene.AddSaved(0, 0, K2::Weapon);   // 4: AKR "Plain", locked
    scene.AddSaved(0, 3, K2::Sticker);  // 5
    scene.AddSaved(0, 0, K2::Weapon);   // 6: AKR "Plain", sold
    auto& entries = scene.Entries();
    entries[0].price = 20;
    entries[2].price = 12.34;
    entries[3].price = 7.25;
    entries[4].price = 3;
    entries[4].marks.locked = true;
    entries[6].price = 1.01;
    scene.game.player->saveData.selectedWeapon = 1;
    scene.game.player->saveData.gold = 100;
    scene.game.player->saveData.coin = 40;
    scene.Start();

    // Locked 4 is the kept "Plain" and 1 the kept "Swirl": every other copy goes, 0 too.
    const DuplicateSale sale = FindDuplicates(entries, scene.game.player->saveData.selectedWeapon);
    ASSERT_EQ(sale.indices, (std::vector<int>{0, 2, 3, 6}));
    const std::vector<ItemData> kept = {entries[1], entries[4], entries[5]};
    std::vector<double> told;
    const double paid = SellDuplicates(sale, *scene.inventory, *scene.game.player,
                                       [&told](const ItemData& sold) { told.push_back(sold.price); });
    EXPECT_EQ(told, (std::vector<double>{20.0, 12.34, 7.25, 1.01})) << "each sold entry is told, in its order";

    double expected = 100;
    for (double price : {20.0, 12.34, 7.25, 1.01}) expected += price;
    EXPECT_EQ(scene.game.player->Gold(), expected);
    EXPECT_DOUBLE_EQ(paid, sale.total);
    EXPECT_EQ(scene.game.player->Coin(), 40) << "the same currency as a single sale: Gold only";
    EXPECT_EQ(entries, kept);
    EXPECT_TRUE(entries[1].marks.locked);
    EXPECT_EQ(scene.game.player->saveData.selectedWeapon, 0) << "the range's weapon moved down with its entry";
    scene.game.Frames(1);
    EXPECT_EQ(scene.inventory->scroll->GetComponent<platform::RecyclingListView>()->TotalCount(), 3);

    // Saved as it stands.
    scene.game.player->SaveData();
    scene.game.player->WaitForSaves();
    std::ifstream file(scene.game.SavePath(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const LoadResult reread = DecodeSaveText(text.str());
    ASSERT_EQ(reread.status, LoadStatus::Loaded);
    EXPECT_EQ(reread.data.itemData, kept);
    EXPECT_EQ(reread.data.gold, expected);
}
