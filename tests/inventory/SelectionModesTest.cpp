#include <gtest/gtest.h>

#include "platform/widgets/CanvasGroup.h"
#include "support/SelectionScene.h"
#include "support/TempDir.h"
#include "ui/SwitchPages.h"

namespace {

using K = mainDBTypes::ItemType;

struct SelectionModesTest : ::testing::Test {
    testsupport::TempDir dir;
    testsupport::SelectionScene scene{dir.Path()};

    std::vector<int> CandidateIndices() const {
        std::vector<int> indices;
        for (const InventorySelected& candidate : scene.inventory->invSelected)
            indices.push_back(candidate.originalIndex);
        return indices;
    }
    std::string Status() const { return scene.inventory->craftStatus->text; }
};

TEST_F(SelectionModesTest, StickerModeOffersEveryWeaponButNoKnifeStickerCharmOrCase) {
    scene.AddSaved(0, 3, K::Sticker);  // 0
    scene.AddSaved(0, 0, K::Weapon);   // 1
    scene.AddSaved(0, 2, K::Knife);    // 2
    scene.AddSaved(1, 0, K::Weapon);   // 3, another rarity
    scene.AddSaved(0, 4, K::Charm);    // 4
    scene.AddSavedCase("\"Fable\" Case");
    scene.Start();
    scene.Target(0);
    scene.inventory->SelectWeaponForSticker();
    EXPECT_TRUE(scene.inventory->isStickerSelected);
    EXPECT_FALSE(scene.inventory->isCharmSelected);
    EXPECT_EQ(scene.inventory->selectedFromInventory, 0);
    // Rarity plays no part in fitting: saved entries 1 and 3 differ in it and both are offered.
    EXPECT_EQ(CandidateIndices(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(scene.inventory->stickerAdditionButton->IsActiveSelf());
    EXPECT_FALSE(scene.inventory->scroll->IsActiveSelf());
    EXPECT_TRUE(scene.inventory->selectScroll->IsActiveSelf());
    scene.game.Frames(1);
    EXPECT_EQ(scene.inventory->selectScroll->GetComponent<platform::RecyclingListView>()->TotalCount(), 2);
    // Cells go by position in the selection list, so cell 1 stands for saved entry 3 here.
    EXPECT_NE(scene.SelectionCell(1), nullptr);

    scene.inventory->CloseSelect();
    EXPECT_FALSE(scene.inventory->IsSelecting());
    EXPECT_TRUE(scene.inventory->scroll->IsActiveSelf());
    EXPECT_FALSE(scene.inventory->selectScroll->IsActiveSelf());
    EXPECT_FALSE(scene.inventory->stickerAdditionButton->IsActiveSelf());
}

// Entries 0, 2 and 4 are the Common weapons, and the craft starts from the last of them. This
// shows that the starting weapon is moved to the front rather than left in saved order, and that
// the collection does not matter.
TEST_F(SelectionModesTest, CraftModeStartsAtOneOfTenAndOffersOnlyWeaponsOfTheSameRarity) {
    scene.AddSaved(1, 0, K::Weapon);  // 0, Common
    scene.AddSaved(0, 1, K::Weapon);  // 1, Rare
    scene.AddSaved(0, 0, K::Weapon);  // 2, Common, another collection
    scene.AddSaved(0, 2, K::Knife);   // 3
    scene.AddSaved(1, 1, K::Weapon);  // 4, Common
    scene.Start();
    scene.Target(4);
    scene.inventory->StartSelectWeaponForCraft();
    EXPECT_TRUE(scene.inventory->isCraftActive);
    EXPECT_TRUE(scene.inventory->craftAdditionUI->IsActiveSelf());
    EXPECT_EQ(scene.craft->targetRarity, mainDBTypes::RarityGradation::Common);
    EXPECT_EQ(CandidateIndices(), (std::vector<int>{4, 0, 2})) << "the starting weapon first, not twice";
    // toCraft holds saved indices, not list positions: the starting weapon is at position 0 but is
    // recorded as 4. It already counts as the first input, hence 1/10.
    EXPECT_EQ(scene.craft->toCraft, std::vector<int>{4});
    EXPECT_TRUE(scene.inventory->invSelected[0].selected);
    EXPECT_EQ(Status(), "1/10");
    scene.game.Frames(1);
    ASSERT_NE(scene.SelectionCell(0), nullptr);
    EXPECT_TRUE(scene.SelectionCell(0)->selected->IsActiveSelf());
    EXPECT_FALSE(scene.SelectionCell(1)->selected->IsActiveSelf());
}

TEST_F(SelectionModesTest, TheEleventhInputIsRefusedAndASecondTapUnchooses) {
    // Alternates between two Common weapons, so all twelve are candidates and two remain beyond
    // the limit of ten. Starting from entry 0 also makes list positions equal saved indices in
    // this test.
    for (int i = 0; i < 12; ++i) scene.AddSaved(1, i % 2, K::Weapon);
    scene.Start();
    scene.Target(0);
    scene.inventory->StartSelectWeaponForCraft();
    scene.game.Frames(1);
    // Nine taps, because the starting weapon already fills the first of the ten places.
    for (int i = 1; i < 10; ++i) scene.TapSelection(i);
    EXPECT_EQ(Status(), "10/10");
    scene.TapSelection(10);
    EXPECT_EQ(Status(), "10/10");
    EXPECT_EQ(scene.craft->toCraft.size(), 10u);
    // A refused tap must leave no trace: the count, the inputs, the candidate's flag and the mark
    // on its cell have to agree, or the player would see a weapon as chosen that the craft does
    // not hold.
    EXPECT_FALSE(scene.inventory->invSelected[10].selected);
    EXPECT_FALSE(scene.SelectionCell(10)->selected->IsActiveSelf());

    scene.TapSelection(3);
    EXPECT_EQ(Status(), "9/10");
    EXPECT_FALSE(scene.inventory->invSelected[3].selected);
    EXPECT_FALSE(scene.SelectionCell(3)->selected->IsActiveSelf());
    EXPECT_EQ(std::count(scene.craft->toCraft.begin(), scene.craft->toCraft.end(), 3), 0);
    // Unchoosing 3 freed a place, so the weapon refused before is now accepted. It goes to the end
    // of toCraft, which keeps the order of choosing.
    scene.TapSelection(10);
    EXPECT_EQ(Status(), "10/10");
    EXPECT_TRUE(scene.SelectionCell(10)->selected->IsActiveSelf());
    EXPECT_EQ(scene.craft->toCraft.back(), 10);

    // Leaving the mode drops the inputs, so saved indices from this craft are not carried into a
    // later one.
    scene.inventory->CloseSelect();
    EXPECT_TRUE(scene.craft->toCraft.empty());
}

TEST_F(SelectionModesTest, TheRangeMarkerFollowsTheChosenWeaponInBothLists) {
    scene.AddSaved(0, 0, K::Weapon);
    scene.AddSaved(0, 3, K::Sticker);
    scene.AddSaved(0, 1, K::Weapon);
    scene.Start();
    scene.Target(2);
    scene.inventory->SelectWeaponForGame();
    scene.game.Frames(1);
    EXPECT_EQ(scene.game.player->saveData.selectedWeapon, 2);
    EXPECT_TRUE(scene.InventoryCell(2)->use->IsActiveSelf());
    EXPECT_FALSE(scene.InventoryCell(0)->use->IsActiveSelf());
    scene.Target(1);
    // The refusal keeps the earlier choice instead of clearing it.
    scene.inventory->SelectWeaponForGame();  // a sticker cannot be carried into the range
    EXPECT_EQ(scene.game.player->saveData.selectedWeapon, 2);

    scene.inventory->SelectWeaponForSticker();
    scene.game.Frames(1);
    ASSERT_NE(scene.SelectionCell(1), nullptr);
    // The sticker at saved index 1 is left out, so saved entry 2 sits at position 1. The marker
    // has to compare originalIndex with selectedWeapon; comparing the position would miss it.
    EXPECT_TRUE(scene.SelectionCell(1)->use->IsActiveSelf());
    EXPECT_FALSE(scene.SelectionCell(0)->use->IsActiveSelf());
}

TEST_F(SelectionModesTest, CellsShowCasesAndItemsWithTheirBadgesStickersAndCharm) {
    // Copies the existing case so that the box differs from it only in name and type.
    scene.game.catalogue->caseDB_.push_back(scene.game.catalogue->caseDB_[0]);
    scene.game.catalogue->caseDB_[1].name = "\"Fable\" Box";
    scene.game.catalogue->caseDB_[1].caseType = mainDBTypes::CaseType::Box;
    // A reference is a collection and an item number: 0/3 is the sticker and 0/4 the charm. Slot 1
    // is empty and slot 3 points outside the catalogue, so both must stay hidden without
    // disturbing slot 2.
    scene.AddSaved(0, 1, K::Weapon, {"0/3", "", "0/3", "9/99"}, "0/4");  // pattern art, number 0
    scene.Entries()[0].info.stattrack = true;
    scene.AddSaved(0, 0, K::Weapon, {}, "");  // saved with no slots at all
    // With the sticker list empty too, the entry has no slots to index. Binding its cell must
    // first bring the saved entry itself to four sticker slots and one charm slot, as checked
    // below.
    scene.Entries()[1].info.charm.clear();
    scene.AddSavedCase("\"Fable\" Case");
    scene.AddSavedCase("\"Fable\" Box");
    scene.Start();
    scene.game.Frames(1);
    const auto& colours = scene.game.catalogue->rarityColor;

    InventoryCallback& rifle = *scene.InventoryCell(0);
    EXPECT_EQ(rifle.rarity->color, colours[2]);
    EXPECT_EQ(rifle._name->text, "AKR \"Swirl\"");
    EXPECT_TRUE(rifle.pattern->IsActiveSelf());
    EXPECT_TRUE(rifle.stattrack->IsActiveSelf());
    const bool shown[] = {true, false, true, false};  // slot 3 names nothing the catalogue has
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rifle.stickers[i]->Object().IsActiveSelf(), shown[i]) << i;
        if (shown[i]) {
            EXPECT_EQ(rifle.stickers[i]->sprite.name, "sticker/Dot") << "the sticker's texture";
        }
    }
    EXPECT_TRUE(rifle.charm->Object().IsActiveSelf());
    EXPECT_EQ(rifle.charm->sprite.name, "charm/Bell/icon") << "the charm's icon";

    InventoryCallback& plain = *scene.InventoryCell(1);
    EXPECT_FALSE(plain.pattern->IsActiveSelf());
    EXPECT_FALSE(plain.stattrack->IsActiveSelf());
    EXPECT_FALSE(plain.charm->Object().IsActiveSelf());
    EXPECT_EQ(scene.Entries()[1].info.stickers, std::vector<std::string>(4)) << "repaired on binding";
    EXPECT_EQ(scene.Entries()[1].info.charm, std::vector<std::string>(1));

    // Cases have no rarity of their own here, so the colour follows the catalogue's case type: the
    // entry is saved with just a name, and that name leads to Case or Box.
    EXPECT_EQ(scene.InventoryCell(2)->rarity->color, colours[6]) << "a case in the Gold colour";
    EXPECT_EQ(scene.InventoryCell(3)->rarity->color, colours[7]) << "a box in the Silver colour";
    EXPECT_FALSE(scene.InventoryCell(2)->pattern->IsActiveSelf());
    EXPECT_EQ(scene.InventoryCell(3)->_name->text, "\"Fable\" Box");
}

TEST_F(SelectionModesTest, TappingAWeaponWhileFittingOpensTheOverviewWithTheStickersReference) {
    scene.AddSaved(0, 0, K::Weapon);
    scene.AddSaved(0, 3, K::Sticker);
    scene.Start();
    scene.Target(1);
    scene.inventory->SelectWeaponForSticker();
    scene.game.Frames(1);
    // Position 0 is the weapon, saved entry 0. The tap both ends the mode and opens the overview,
    // and the sticker's reference must survive the closing of the list to be previewed.
    scene.TapSelection(0);
    EXPECT_FALSE(scene.inventory->IsSelecting()) << "the selection list is left";
    EXPECT_TRUE(scene.inventory->scroll->IsActiveSelf());
    EXPECT_TRUE(scene.overview->mainObj->IsActiveSelf());
    EXPECT_TRUE(scene.overview->fromInventrory);
    EXPECT_TRUE(scene.overview->selectStickerButton->IsActiveSelf());
    EXPECT_TRUE(scene.overview->stickersMain->IsActiveSelf());
    // The weapon has no stickers yet, so the preview lands in slot 0.
    EXPECT_EQ(scene.overview->stickersMaterial[0]->GetTexture(ItemOverview::StickerArtProperty).name, "sticker/Dot")
        << "reference 0/3 previewed in slot 0";
}

// Switching tabs is another way out of a mode besides CloseSelect, and it must restore the same
// state; otherwise the player would come back to a selection list left open.
TEST_F(SelectionModesTest, APageSwitchEndsTheSelectionMode) {
    auto& tabs = scene.game.scene.CreateObject("Tabs").AddComponent<SwitchPages>();
    for (const char* page : {"Inventory", "Shop"})
        tabs.pages.push_back(&scene.game.scene.CreateObject(page).AddComponent<platform::CanvasGroup>());
    // Set before Start, so that the switcher is already in place when the inventory starts.
    scene.inventory->pageSwitcher = &tabs;
    scene.AddSaved(0, 0, K::Weapon);
    scene.AddSaved(0, 3, K::Sticker);
    scene.Start();
    scene.Target(1);
    scene.inventory->SelectWeaponForSticker();
    ASSERT_TRUE(scene.inventory->IsSelecting());
    // Nothing here calls the inventory directly, so the mode can end only through the link to the
    // switcher.
    tabs.Switch(1);
    EXPECT_FALSE(scene.inventory->IsSelecting());
    EXPECT_TRUE(scene.inventory->scroll->IsActiveSelf());
    EXPECT_FALSE(scene.inventory->selectScroll->IsActiveSelf());
}

}  // namespace
