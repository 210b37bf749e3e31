#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "catalogue/SaveCodec.h"
#include "catalogue/mainDB.h"
#include "inventory/InventoryView.h"
#include "inventory/NewMarks.h"
#include "platform/services/Services.h"
#include "platform/widgets/CanvasGroup.h"
#include "support/SelectionScene.h"
#include "support/TempDir.h"

namespace {

using K = mainDBTypes::ItemType;

// The selection scene with the page's tools: a view under the inventory list, the cells' lock and
// "new" marks, and the new-marks watcher on a page that can be hidden like a tab page.
struct ToolsScene {
    explicit ToolsScene(const std::filesystem::path& dir) : base(dir) {
        view = &base.inventory->scroll->AddComponent<InventoryView>();
        platform::GameObject& page = *base.inventory->scroll->Parent();
        page.AddComponent<platform::CanvasGroup>();
        page.AddComponent<NewMarks>().list = List();
        platform::GameObject& cell = *base.inventory->scroll->ChildNamed("Template");
        auto* binder = cell.GetComponent<InventoryCallback>();
        binder->lockMark = &cell.AddChild("Locked");
        binder->newMark = &cell.AddChild("New");
    }
    platform::RecyclingListView* List() { return base.inventory->scroll->GetComponent<platform::RecyclingListView>(); }
    platform::CanvasGroup& Page() { return *base.inventory->scroll->Parent()->GetComponent<platform::CanvasGroup>(); }
    std::vector<std::string> CellNamesInView() {
        std::vector<std::string> names;
        for (int position : List()->VisibleIndices()) names.push_back(List()->CellAt(position)->Name());
        return names;
    }
    bool Marked(int index, bool lock) {
        InventoryCallback* cell = base.InventoryCell(index);
        if (!cell) throw std::runtime_error("no cell " + std::to_string(index));
        return (lock ? cell->lockMark : cell->newMark)->IsActiveSelf();
    }
    nlohmann::json SavedFile() {
        base.game.player->SaveData();
        base.game.player->WaitForSaves();
        std::ifstream file(base.game.SavePath(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        const LoadResult read = DecodeSaveText(text.str());
        EXPECT_EQ(read.status, LoadStatus::Loaded);
        return nlohmann::json::parse(EncodeSaveJson(read.data));
    }

    testsupport::SelectionScene base;
    InventoryView* view = nullptr;
};

struct InventoryToolsTest : ::testing::Test {
    testsupport::TempDir dir;
    ToolsScene scene{dir.Path()};
    testsupport::SelectionScene& base = scene.base;
};

}  // namespace

TEST_F(InventoryToolsTest, TheListShowsTheViewWhileEveryCellAndEveryRuleKeepsTheSavedIndex) {
    base.AddSaved(0, 0, K::Weapon);       // 0: AKR "Plain", Common
    base.AddSaved(0, 1, K::Weapon);       // 1: AKR "Swirl", Rare
    base.AddSaved(0, 2, K::Knife);        // 2: Gloves "Soft", Epic
    base.AddSaved(0, 3, K::Sticker);      // 3: Sticker "Dot", Rare
    base.AddSavedCase("\"Fable\" Case");  // 4
    base.game.player->saveData.selectedWeapon = 1;
    base.Start();
    EXPECT_EQ(scene.CellNamesInView(), (std::vector<std::string>{"0", "1", "2", "3", "4"}));

    scene.view->SetSort(InventorySort::Rarity);
    base.game.Frames(1);
    EXPECT_EQ(scene.CellNamesInView(), (std::vector<std::string>{"2", "1", "3", "0", "4"}));
    scene.view->SetSearch("akr");
    base.game.Frames(1);
    EXPECT_EQ(scene.CellNamesInView(), (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(scene.List()->TotalCount(), 2);

    // The first cell shown is saved entry 1; removing it through its cell removes that very entry,
    // and the range's weapon, which it was, is cleared rather than moved onto another.
    base.inventory->targetNow = scene.List()->CellAt(0);
    base.inventory->DestroyContent(nullptr);
    ASSERT_EQ(base.Entries().size(), 4u);
    EXPECT_EQ(base.Entries()[1].info.name, "Gloves \"Soft\"");
    EXPECT_EQ(base.game.player->saveData.selectedWeapon, -1);
    base.game.Frames(1);
    EXPECT_EQ(scene.CellNamesInView(), (std::vector<std::string>{"0"}));
    EXPECT_EQ(scene.List()->TotalCount(), 1);

    // A new entry the search matches shows at once, in its place in the order.
    base.inventory->CreateItem(base.Record(0, 1), 9, std::nullopt, false, std::nullopt, 0, false);
    base.game.Frames(1);
    EXPECT_EQ(scene.CellNamesInView(), (std::vector<std::string>{"4", "0"}));
    scene.view->SetSearch("");
    scene.view->SetSort(InventorySort::Newest);
    base.game.Frames(1);
    EXPECT_EQ(scene.CellNamesInView(), (std::vector<std::string>{"4", "3", "2", "1", "0"}));
}

TEST_F(InventoryToolsTest, ALockedItemIsNeitherCraftedNorFittedAndTheLockFollowsItWhenTheListShifts) {
    base.AddSaved(1, 0, K::Weapon);       // 0: Common
    base.AddSaved(1, 1, K::Weapon);       // 1: Common, locked below
    base.AddSaved(1, 0, K::Weapon);       // 2: Common
    base.AddSaved(0, 3, K::Sticker);      // 3: locked below
    base.AddSavedCase("\"Fable\" Case");  // 4
    base.Start();

    for (int index : {1, 3, 4}) {
        base.Target(index);
        base.inventory->SetTargetLocked(true);
    }
    EXPECT_TRUE(base.Entries()[1].marks.locked);
    EXPECT_TRUE(base.Entries()[3].marks.locked);
    EXPECT_FALSE(base.Entries()[4].marks.locked) << "a case has no lock";
    base.game.Frames(1);
    EXPECT_TRUE(scene.Marked(1, true));
    EXPECT_FALSE(scene.Marked(0, true));

    // Neither the locked sticker nor the locked weapon starts a mode.
    base.Target(3);
    base.inventory->SelectWeaponForSticker();
    EXPECT_FALSE(base.inventory->IsSelecting());
    base.Target(1);
    base.inventory->StartSelectWeaponForCraft();
    EXPECT_FALSE(base.inventory->IsSelecting());

    // Crafting from an unlocked weapon never offers the locked one.
    base.Target(0);
    base.inventory->StartSelectWeaponForCraft();
    std::vector<int> candidates;
    for (const InventorySelected& candidate : base.inventory->invSelected)
        candidates.push_back(candidate.originalIndex);
    EXPECT_EQ(candidates, (std::vector<int>{0, 2}));
    base.inventory->CloseSelect();

    // The lock belongs to the entry, not to its place: after an earlier entry goes it is still on it.
    base.inventory->DestroyContent(0);
    base.game.Frames(1);
    EXPECT_TRUE(base.Entries()[0].marks.locked);
    EXPECT_TRUE(scene.Marked(0, true));
    EXPECT_FALSE(scene.Marked(1, true));

    // Kept across a restart; unlocking takes it off.
    EXPECT_EQ(scene.SavedFile()["itemData"][0]["locked"], true);
    base.Target(0);
    base.inventory->SetTargetLocked(false);
    EXPECT_FALSE(base.Entries()[0].marks.locked);
    EXPECT_FALSE(scene.SavedFile()["itemData"][0].contains("locked"));
}

TEST_F(InventoryToolsTest, ANewEntryKeepsItsMarkUntilThePlayerHasSeenItAndLeftThePage) {
    base.AddSaved(0, 0, K::Weapon);  // 0: from the save, seen long ago
    base.Start();
    scene.Page().alpha = 0;  // the player is on another page
    base.inventory->CreateItem(base.Record(0, 1), 9, std::nullopt, false, std::nullopt, 0, false);  // 1
    base.inventory->CreateCase("\"Fable\" Case", false);                                            // 2
    base.game.Frames(3);
    EXPECT_FALSE(base.Entries()[0].marks.unseen);
    EXPECT_TRUE(base.Entries()[1].marks.unseen);
    EXPECT_TRUE(base.Entries()[2].marks.unseen);
    EXPECT_FALSE(base.Entries()[1].marks.sighted) << "not seen while the page is hidden";
    EXPECT_EQ(scene.SavedFile()["itemData"][1]["new"], true);
    EXPECT_EQ(scene.SavedFile()["itemData"][2]["new"], true);
    EXPECT_FALSE(scene.SavedFile()["itemData"][0].contains("new"));

    // On the page the marks show and stay while the player looks.
    scene.Page().alpha = 1;
    base.game.Frames(3);
    EXPECT_TRUE(scene.Marked(1, false));
    EXPECT_TRUE(scene.Marked(2, false));
    EXPECT_FALSE(scene.Marked(0, false));
    EXPECT_TRUE(base.Entries()[1].marks.sighted);
    // Seen: a save now keeps no mark, though the screen still shows it.
    EXPECT_FALSE(scene.SavedFile()["itemData"][1].contains("new"));

    // Leaving the page takes the marks off.
    scene.Page().alpha = 0;
    base.game.Frames(1);
    EXPECT_FALSE(base.Entries()[1].marks.unseen);
    EXPECT_FALSE(base.Entries()[2].marks.unseen);
    scene.Page().alpha = 1;
    base.game.Frames(1);
    EXPECT_FALSE(scene.Marked(1, false));
    EXPECT_FALSE(scene.Marked(2, false));
}

TEST_F(InventoryToolsTest, AMarkNotYetSeenIsStillThereAfterARestart) {
    base.Start();
    scene.Page().alpha = 0;
    base.inventory->CreateItem(base.Record(0, 1), 9, std::nullopt, false, std::nullopt, 0, false);
    base.game.Frames(1);
    base.game.player->SaveData();
    base.game.player->WaitForSaves();

    ToolsScene again(dir.Path());
    again.base.Start();
    ASSERT_EQ(again.base.Entries().size(), 1u);
    EXPECT_TRUE(again.base.Entries()[0].marks.unseen);
    again.base.game.Frames(1);
    EXPECT_TRUE(again.Marked(0, false));
}

TEST_F(InventoryToolsTest, RemovingSeveralEntriesAtOnceKeepsTheRangesWeaponOnItsEntry) {
    struct Case {
        const char* what;
        std::vector<int> removed;
        int selectedBefore;
        int selectedAfter;
        std::vector<int> left;  // original positions
    };
    const Case cases[] = {
        {"below and above", {4, 0}, 2, 1, {1, 2, 3, 5}},
        {"in any order, repeated, with indices naming nothing", {5, 1, 1, 9, -3}, 3, 2, {0, 2, 3, 4}},
        {"the weapon itself", {2, 3}, 2, -1, {0, 1, 4, 5}},
        {"nothing chosen", {0}, -1, -1, {1, 2, 3, 4, 5}},
        {"nothing removed", {6, -1}, 2, 2, {0, 1, 2, 3, 4, 5}},
    };
    for (int i = 0; i < 6; ++i) base.AddSaved(0, 0, K::Weapon);
    base.Start();
    for (const Case& c : cases) {
        auto& entries = base.Entries();
        entries.clear();
        for (int i = 0; i < 6; ++i) {
            base.AddSaved(0, 0, K::Weapon);
            entries.back().price = i;  // tells the entries apart
        }
        base.game.player->saveData.selectedWeapon = c.selectedBefore;
        base.inventory->DestroyContents(c.removed);
        std::vector<int> left;
        for (const ItemData& entry : entries) left.push_back(static_cast<int>(entry.price));
        EXPECT_EQ(left, c.left) << c.what;
        EXPECT_EQ(base.game.player->saveData.selectedWeapon, c.selectedAfter) << c.what;
        // The entries were put back behind the list's back; a removal tells it the new count.
        if (c.left.size() < 6) {
            EXPECT_EQ(scene.List()->TotalCount(), static_cast<int>(c.left.size())) << c.what;
        }
    }
}

TEST_F(InventoryToolsTest, TheChosenSortIsKeptForTheNextRunAndAnUnknownOneShowsTheSavedOrder) {
    base.AddSaved(0, 0, K::Weapon);
    base.AddSaved(0, 2, K::Knife);
    base.Start();
    scene.view->SetSort(InventorySort::Rarity);
    platform::Prefs& prefs = platform::Services::Current().prefs;
    EXPECT_EQ(prefs.GetString(InventoryView::SortPreference), "Rarity");

    struct Case {
        const char* kept;
        InventorySort restored;
    };
    const Case cases[] = {{"Price", InventorySort::Price},
                          {"Collection", InventorySort::Collection},
                          {"Sideways", InventorySort::Acquired},
                          {"", InventorySort::Acquired}};
    for (const Case& test : cases) {
        prefs.SetString(InventoryView::SortPreference, test.kept);
        platform::GameObject& next = scene.base.inventory->scroll->Parent()->AddChild("NextRun");
        InventoryView& view = next.AddComponent<InventoryView>();
        view.RestoreSort();
        EXPECT_EQ(view.Sort(), test.restored) << test.kept;
        next.GetScene()->Destroy(next);
    }
}

// Each keystroke narrows the last result while the query grows and starts again from the whole
// list when it shrinks or changes; whatever the path, the page shows what a fresh order would.
TEST_F(InventoryToolsTest, TypingDeletingAndChangingTheSortShowWhatAFreshOrderWould) {
    base.AddSaved(0, 0, K::Weapon);  // AKR "Plain"
    base.AddSaved(0, 1, K::Weapon);  // AKR "Swirl"
    base.AddSaved(0, 2, K::Knife);   // Gloves "Soft"
    base.AddSaved(0, 3, K::Sticker);
    base.AddSaved(0, 1, K::Weapon);
    base.AddSavedCase("\"Fable\" Case");
    base.AddSaved(0, 0, K::Weapon);
    base.Start();
    const auto shown = [&] {
        std::vector<int> indices;
        for (int position = 0; position < scene.view->Count(); ++position)
            indices.push_back(scene.view->SavedIndexAt(position));
        return indices;
    };
    const auto fresh = [&] {
        return InventoryOrder(base.Entries(), *mainDB::instance, scene.view->Sort(), scene.view->Search());
    };
    struct Step {
        const char* search;
        InventorySort sort;
    };
    const Step steps[] = {
        {"a", InventorySort::Acquired},      {"ak", InventorySort::Acquired},
        {"akr", InventorySort::Rarity},      {"akr \"s", InventorySort::Rarity},
        {"akr \"sx", InventorySort::Rarity}, {"akr \"s", InventorySort::Price},
        {"akr", InventorySort::Price},       {"", InventorySort::Newest},
        {"S", InventorySort::Newest},        {"  s  ", InventorySort::Collection},
        {"so", InventorySort::Collection},   {"case", InventorySort::Rarity},
        {"\"", InventorySort::Rarity},       {"\"fable\"", InventorySort::Acquired},
    };
    for (const Step& step : steps) {
        scene.view->SetSort(step.sort);
        scene.view->SetSearch(step.search);
        EXPECT_EQ(shown(), fresh()) << "after '" << step.search << "' in " << InventorySortName(step.sort);
        EXPECT_EQ(scene.List()->TotalCount(), scene.view->Count()) << step.search;
    }

    // A new entry while a search holds: the next keystroke narrows a result that has it.
    scene.view->SetSearch("ak");
    base.inventory->CreateItem(base.Record(0, 1), 9, std::nullopt, false, std::nullopt, 0, false);
    scene.view->SetSearch("akr");
    EXPECT_EQ(shown(), fresh());
    EXPECT_EQ(shown().size(), 5u);
}
