#include <gtest/gtest.h>

#include <stdexcept>

#include "catalogue/PriceRoll.h"
#include "inventory/InitInventory.h"
#include "inventory/InventoryEngine.h"
#include "platform/core/Log.h"
#include "platform/widgets/RecyclingListView.h"
#include "support/GameTestScene.h"
#include "support/TempDir.h"

using ItemType = mainDBTypes::ItemType;
using platform::GameObject;

namespace {

// A game scene with just enough around it for the engine to run. Building it does not load
// anything yet, which leaves room to prepare the save.
struct InventoryFixture {
    explicit InventoryFixture(const std::filesystem::path& dir) : game(dir) {
        GameObject& scroll = game.scene.CreateObject("Scroll");
        scroll.rect = platform::RectLayout::Centered({0, 0}, {1000, 600});
        list = &scroll.AddComponent<platform::RecyclingListView>();
        // Cells of 200 in a view of 1000 by 600 give five columns and three full rows, the numbers
        // behind the limit in the last test.
        list->cellSize = {200, 200};
        list->columns = 5;
        list->EnsureViewport();
        auto& source = scroll.AddComponent<InitInventory>();
        source.item = &scroll.AddChild("Template");
        // The template is only a pattern for the cells and must not show up as one itself.
        source.item->SetActive(false);
        inventory = &game.managers->AddComponent<InventoryEngine>();
        inventory->scroll = &scroll;
    }
    // By the time this returns the saved entries have been repaired, so tests of the repair set
    // their data and random script before it.
    void Start() {
        game.Load();
        game.Frames(1);
    }
    std::vector<ItemData>& Entries() { return game.player->saveData.itemData; }
    const mainDBTypes::ObjectInfo::Collection& Item(int position) {
        return game.catalogue->mainDB_[0].collection[static_cast<size_t>(position)];
    }
    // The collection is a plain number so that a test can pass one that does not exist. The slots
    // are left empty, as the repair is expected to fill them.
    void AddSaved(std::string name, ItemType type, double price = 5, int collection = 0) {
        ItemData entry(std::move(name), static_cast<mainDBTypes::Collection_>(collection), price, {}, {}, 0, false);
        entry.type = type;
        Entries().push_back(entry);
    }

    // Declared first because the constructor uses it to make the objects behind the two pointers
    // below, which do not own them.
    testsupport::GameTestScene game;
    platform::RecyclingListView* list = nullptr;
    InventoryEngine* inventory = nullptr;
};

struct InventoryEngineTest : ::testing::Test {
    testsupport::TempDir dir;
};

}  // namespace

TEST(PriceRollTest, RangeEndsFollowTheSinglePrecisionArithmetic) {
    struct Case {
        float base;
        bool stattrack;
        int low, highest;  // the draw's range is [low, highest + 1)
    };
    const Case cases[] = {
        {10, false, 1000, 2100}, {10, true, 7300, 15329}, {1, false, 100, 209},
        {0, false, 0, 0},        {2.5f, false, 250, 525},
    };
    for (const Case& c : cases) {
        platform::Random random(1);
        random.Script({c.low, c.highest});
        EXPECT_DOUBLE_EQ(RollPrice(c.base, c.stattrack, random), c.low / 100.0) << c.base;
        EXPECT_DOUBLE_EQ(RollPrice(c.base, c.stattrack, random), c.highest / 100.0) << c.base;
        if (c.highest > c.low) {
            random.Script({c.highest + 1});  // one hundredth past the top is outside the draw
            EXPECT_THROW(RollPrice(c.base, c.stattrack, random), std::logic_error) << c.base;
        }
    }
}

TEST(PriceRollTest, UnsetMeansInfinityOrAWholePartOfZeroOrLess) {
    const std::pair<double, bool> cases[] = {{-1, true},   {0, true},   {0.42, true},     {0.999, true},
                                             {1.0, false}, {15, false}, {HUGE_VAL, true}, {-HUGE_VAL, true}};
    for (auto [price, unset] : cases) EXPECT_EQ(IsPriceUnset(price), unset) << price;
}

TEST_F(InventoryEngineTest, CreateItemRollsUnsetPricesAndPatternsAndFillsSlots) {
    InventoryFixture fixture(dir.Path());
    fixture.Start();
    fixture.game.Random().Script({1500});
    ItemData rolled = fixture.inventory->CreateItem(fixture.Item(0), 0.5, std::nullopt, false, std::nullopt, 0, false);
    EXPECT_DOUBLE_EQ(rolled.price, 15.0);
    EXPECT_EQ(rolled.info.pattern, 0);  // no pattern art: no draw
    EXPECT_EQ(rolled.info.stickers, std::vector<std::string>(4));
    EXPECT_EQ(rolled.info.charm, std::vector<std::string>(1));
    EXPECT_EQ(fixture.game.Random().ScriptedLeft(), 0u);

    ItemData kept = fixture.inventory->CreateItem(fixture.Item(1), 1.0, std::nullopt, false, std::nullopt, 17, true);
    EXPECT_DOUBLE_EQ(kept.price, 1.0);
    EXPECT_EQ(kept.info.pattern, 17);
    EXPECT_TRUE(kept.info.stattrack);

    fixture.game.Random().Script({999});
    ItemData patterned =
        fixture.inventory->CreateItem(fixture.Item(1), 20, std::nullopt, false, std::nullopt, 0, false);
    EXPECT_EQ(patterned.info.pattern, 999);

    ASSERT_EQ(fixture.Entries().size(), 3u);
    EXPECT_EQ(fixture.Entries()[2], patterned);
    EXPECT_EQ(fixture.list->TotalCount(), 3);
}

TEST_F(InventoryEngineTest, FromSavesReturnsTheEntryUnclassifiedAndAddsNothing) {
    InventoryFixture fixture(dir.Path());
    fixture.Start();
    // The fourth argument marks the call as coming from the saves: the entry is only built and
    // handed back, with its kind still open, and adding it is not this call's business.
    ItemData entry = fixture.inventory->CreateItem(fixture.Item(2), 50, std::nullopt, true, std::nullopt, 0, false);
    EXPECT_EQ(entry.type, ItemType::None);
    fixture.inventory->CreateCase("\"Fable\" Case", true);
    EXPECT_TRUE(fixture.Entries().empty());
}

TEST_F(InventoryEngineTest, KindsFollowTheTypeClasses) {
    InventoryFixture fixture(dir.Path());
    fixture.Start();
    const std::pair<int, ItemType> cases[] = {
        {0, ItemType::Weapon}, {2, ItemType::Knife}, {3, ItemType::Sticker}, {4, ItemType::Charm}};
    for (auto [position, kind] : cases)
        EXPECT_EQ(
            fixture.inventory->CreateItem(fixture.Item(position), 5, std::nullopt, false, std::nullopt, 0, false).type,
            kind);
    fixture.inventory->CreateCase("\"Fable\" Case", false);
    EXPECT_EQ(fixture.Entries().back().type, ItemType::Case);
    EXPECT_EQ(fixture.Entries().back().price, 0);
    EXPECT_TRUE(fixture.Entries().back().info.stickers.empty());
    using T = mainDBTypes::Type;
    for (T type : {T::Gloves, T::Graffity, T::Scorpion, T::Sticker, T::Charm})
        EXPECT_FALSE(InventoryEngine::CheckGun(type));
    for (T type : {T::AKR, T::Deagle, T::SPAS, T::Berettas}) EXPECT_TRUE(InventoryEngine::CheckGun(type));
}

TEST_F(InventoryEngineTest, RemovingEntriesKeepsTheSelectedWeaponOnTheSameEntry) {
    struct Case {
        int removed, selectedBefore, selectedAfter;
    };
    // Removing 2 moves the selection from 5 to 4, removing the selected 5 clears it to -1, and
    // removing 7 leaves 5 alone. With nothing selected, -1 must stay and not slide down to -2.
    for (const Case& c : {Case{2, 5, 4}, Case{5, 5, -1}, Case{7, 5, 5}, Case{0, -1, -1}}) {
        InventoryFixture fixture(dir.Path());
        // Added before Start, so the entries are there when the first frame checks the selection.
        for (int i = 0; i < 8; ++i) fixture.AddSaved("AKR \"Plain\"", ItemType::Weapon);
        fixture.game.player->saveData.selectedWeapon = c.selectedBefore;
        fixture.Start();
        fixture.inventory->DestroyContent(c.removed);
        EXPECT_EQ(fixture.game.player->saveData.selectedWeapon, c.selectedAfter) << c.removed;
        EXPECT_EQ(fixture.Entries().size(), 7u);
        EXPECT_EQ(fixture.list->TotalCount(), 7);
    }
}

TEST_F(InventoryEngineTest, BadIndicesAndCellNamesChangeNothing) {
    InventoryFixture fixture(dir.Path());
    fixture.AddSaved("AKR \"Plain\"", ItemType::Weapon);
    fixture.Start();
    // A cell is tied to its entry by its name, which is read as the index.
    GameObject& cell = fixture.game.scene.CreateObject("not-a-number");
    // Starts with a valid digit: a parser that stopped at the first bad character would take it
    // for 0 and delete the only entry.
    GameObject& partly = fixture.game.scene.CreateObject("0x");
    // Drops earlier messages, so the one checked below must come from these calls.
    platform::Log::ClearRecent();
    fixture.inventory->DestroyContent(5);
    fixture.inventory->DestroyContent(-1);
    fixture.inventory->DestroyContent(&cell);
    fixture.inventory->DestroyContent(&partly);
    fixture.inventory->DestroyContent(nullptr);  // no targetNow either
    EXPECT_EQ(fixture.Entries().size(), 1u);
    // With one entry, index 1 is the first one past the end.
    EXPECT_EQ(fixture.inventory->GetItemData(1), nullptr);
    EXPECT_EQ(fixture.inventory->GetItemData(&cell), nullptr);
    EXPECT_TRUE(platform::Log::Contains("'not-a-number' is not an index"));
    GameObject& good = fixture.game.scene.CreateObject("0");
    ASSERT_NE(fixture.inventory->GetItemData(&good), nullptr);
    // Without an argument the removal falls back on targetNow, here the cell named "0".
    fixture.inventory->targetNow = &good;
    fixture.inventory->DestroyContent();
    EXPECT_TRUE(fixture.Entries().empty());
}

TEST_F(InventoryEngineTest, FirstFrameRepairsSavedEntries) {
    InventoryFixture fixture(dir.Path());
    fixture.AddSaved("\"Fable\" Case", ItemType::Weapon);      // 0: named like a case
    fixture.AddSaved("AKR \"Swirl\"", ItemType::None, 0.42);   // 1: unclassified, unset price, pattern art
    fixture.AddSaved("Sticker \"Dot\"", ItemType::Sticker);    // 2
    fixture.AddSaved("Gone \"Forever\"", ItemType::None, 0);   // 3: no longer in its collection
    fixture.AddSaved("AKR \"Plain\"", ItemType::None, 3, 99);  // 4: collection out of range
    fixture.game.player->saveData.selectedWeapon = 2;          // a sticker cannot be the range's weapon
    // The script also fixes the order of the draws. No other entry may draw: an extra draw before
    // these would take the 2000 and shift both results.
    fixture.game.Random().Script({2000, 321});                 // the price of 1, then its pattern
    fixture.Start();
    const auto& entries = fixture.Entries();
    // The name outweighs the saved kind, and the entry has no sticker slots, like a newly made
    // case.
    EXPECT_EQ(entries[0].type, ItemType::Case);
    EXPECT_TRUE(entries[0].info.stickers.empty());
    EXPECT_EQ(entries[1].type, ItemType::Weapon);
    EXPECT_DOUBLE_EQ(entries[1].price, 20.0);
    EXPECT_EQ(entries[1].info.pattern, 321);
    EXPECT_EQ(entries[1].info.stickers, std::vector<std::string>(4));
    EXPECT_EQ(entries[1].info.charm, std::vector<std::string>(1));
    EXPECT_EQ(entries[3].type, ItemType::Weapon);
    // The price is unset, but with no catalogue item to take a base price from it stays at 0. The
    // entry is kept and classified as a weapon.
    EXPECT_DOUBLE_EQ(entries[3].price, 0.0);
    EXPECT_EQ(entries[3].info.pattern, 0);
    // Collection 99 must not be used to index the catalogue. The entry still gets a kind.
    EXPECT_EQ(entries[4].type, ItemType::Weapon);
    EXPECT_EQ(fixture.game.player->saveData.selectedWeapon, -1);
    // The repair corrects entries but drops none of the five.
    EXPECT_EQ(fixture.list->TotalCount(), 5);
    EXPECT_TRUE(platform::Log::Contains("Initialized"));
}

TEST_F(InventoryEngineTest, DanglingSelectedWeaponIsClearedEvenWithAnEmptyInventory) {
    // One index past the end and one negative value other than -1. With no entries to go through,
    // the check must not depend on a loop over them.
    for (int selected : {3, -7}) {
        InventoryFixture fixture(dir.Path());
        fixture.game.player->saveData.selectedWeapon = selected;
        fixture.Start();
        EXPECT_EQ(fixture.game.player->saveData.selectedWeapon, -1);
    }
}

TEST_F(InventoryEngineTest, ListViewHoldsCellsOnlyForEntriesInView) {
    InventoryFixture fixture(dir.Path());
    // Five hundred entries make a hundred rows, far more than fit in the view.
    for (int i = 0; i < 500; ++i) fixture.AddSaved("AKR \"Plain\"", ItemType::Weapon);
    fixture.Start();
    const std::vector<int> visible = fixture.list->VisibleIndices();
    ASSERT_FALSE(visible.empty());
    EXPECT_LE(visible.size(), 20u);  // 5 columns x (3 rows in view + one row of margin)
    EXPECT_EQ(visible.front(), 0);
    GameObject* first = fixture.list->CellAt(0);
    ASSERT_NE(first, nullptr);
    // The cell comes from an inactive template, so it has to be switched on when it is used.
    EXPECT_TRUE(first->IsActiveSelf());
}
