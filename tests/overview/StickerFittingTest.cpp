#include <gtest/gtest.h>

#include <fstream>
#include "catalogue/SaveCodec.h"
#include "support/SelectionScene.h"
#include "support/TempDir.h"

namespace {

using K = mainDBTypes::ItemType;
// One empty string per slot: what a weapon without stickers stores.
const std::vector<std::string> Bare{"", "", "", ""};

struct StickerFittingTest : ::testing::Test {
    testsupport::TempDir dir;
    testsupport::SelectionScene scene{dir.Path()};

    // From the panel of the sticker or charm at `source`, picks the candidate at `position`.
    void Fit(int source, int position, bool charm) {
        scene.Target(source);
        if (charm)
            scene.inventory->SelectWeaponForCharm();
        else
            scene.inventory->SelectWeaponForSticker();
        scene.game.Frames(1);
        scene.TapSelection(position);
    }
    std::string SlotArt(size_t slot) const {
        return scene.overview->stickersMaterial[slot]->GetTexture(ItemOverview::StickerArtProperty).name;
    }
    bool IconShown(size_t slot) const { return scene.overview->stickerIcon[slot]->color.a == 1; }
    // The save as written by the application pause, read back as the next start reads it.
    SaveData Reloaded() {
        scene.game.scene.Pause(true);
        scene.game.player->WaitForSaves();
        std::ifstream file(scene.game.SavePath(), std::ios::binary);
        const LoadResult result = DecodeSaveText(std::string(std::istreambuf_iterator<char>(file), {}));
        EXPECT_EQ(result.status, LoadStatus::Loaded);
        return result.data;
    }
};

TEST_F(StickerFittingTest, PreviewInSlotZeroThenTwoRestoresZeroAndSavesTwoIntoTheStoredWeapon) {
    scene.AddSaved(1, 4, K::Sticker);                      // 0: the sticker being fitted
    scene.AddSaved(0, 0, K::Weapon, {"0/3", "", "", ""});  // 1: a weapon with a sticker in slot 0
    scene.AddSaved(0, 1, K::Weapon);                       // 2
    scene.Start();
    Fit(0, 0, false);
    ASSERT_TRUE(scene.overview->stickersMain->IsActiveSelf());
    EXPECT_EQ(SlotArt(0), "sticker/Up") << "previewed over the weapon's own sticker";
    EXPECT_EQ(scene.overview->PreviewedSlot(), 0);

    scene.overview->SetSticker(2);
    EXPECT_EQ(SlotArt(0), "sticker/Dot") << "the slot left shows what the weapon has there";
    EXPECT_EQ(SlotArt(2), "sticker/Up");
    EXPECT_TRUE(IconShown(2));
    EXPECT_EQ(scene.overview->stickersMain->Child(2)->GetComponent<platform::Image>()->color,
              scene.overview->chosenSlotColour);
    EXPECT_EQ(scene.Entries()[1].info.stickers, (std::vector<std::string>{"0/3", "", "", ""}))
        << "a preview saves nothing";

    scene.overview->SaveStickerPosition();
    ASSERT_EQ(scene.Entries().size(), 2u) << "the sticker entry is gone";
    EXPECT_EQ(scene.Entries()[0].info.stickers, (std::vector<std::string>{"0/3", "", "1/4", ""}));
    EXPECT_EQ(scene.Entries()[1].info.stickers, Bare) << "the other weapon is untouched";
    EXPECT_FALSE(scene.overview->selectStickerButton->IsActiveSelf());
    EXPECT_FALSE(scene.overview->stickersMain->IsActiveSelf());
    EXPECT_TRUE(scene.overview->mainObj->IsActiveSelf()) << "the overview stays on the weapon";

    scene.game.Frames(1);
    InventoryCallback& cell = *scene.InventoryCell(0);
    EXPECT_TRUE(cell.stickers[2]->Object().IsActiveSelf());
    EXPECT_EQ(cell.stickers[2]->sprite.name, "sticker/Up");
    EXPECT_EQ(Reloaded().itemData.at(0).info.stickers[2], "1/4");
}

TEST_F(StickerFittingTest, ConfirmingAtOnceReplacesTheStickerInSlotZero) {
    scene.AddSaved(0, 0, K::Weapon, {"0/3", "", "0/3", ""});  // 0
    scene.AddSaved(0, 1, K::Weapon);                          // 1
    scene.AddSaved(1, 4, K::Sticker);                         // 2
    scene.Start();
    Fit(2, 0, false);
    // No slot was chosen, so the preview's starting slot 0 is used. The sticker was the last
    // entry, so both weapons keep their indexes.
    scene.overview->SaveStickerPosition();
    ASSERT_EQ(scene.Entries().size(), 2u);
    EXPECT_EQ(scene.Entries()[0].info.stickers, (std::vector<std::string>{"1/4", "", "0/3", ""}))
        << "the old sticker is overwritten and does not come back";
    EXPECT_EQ(scene.Entries()[1].info.stickers, Bare);
    EXPECT_EQ(scene.Entries()[1].type, K::Weapon);
}

TEST_F(StickerFittingTest, ACharmReplacesTheOneThereAndTheCharmEntryGoes) {
    scene.AddSaved(0, 0, K::Weapon, Bare, "0/4");  // 0
    scene.AddSaved(1, 5, K::Charm);                // 1
    scene.Start();
    Fit(1, 0, true);
    ASSERT_TRUE(scene.overview->setCharm->IsActiveSelf());
    EXPECT_TRUE(scene.overview->charmMain->IsActiveSelf());
    EXPECT_EQ(scene.overview->charm->mesh.name, "mesh/Knot") << "the new charm hangs on the model";
    // The model already shows the new charm while the entry keeps the old one until SaveCharm.
    EXPECT_EQ(scene.Entries()[0].info.charm[0], "0/4");
    scene.overview->SaveCharm();
    ASSERT_EQ(scene.Entries().size(), 1u);
    EXPECT_EQ(scene.Entries()[0].info.charm, std::vector<std::string>{"1/5"});
    EXPECT_FALSE(scene.overview->setCharm->IsActiveSelf());
    scene.game.Frames(1);
    EXPECT_EQ(scene.InventoryCell(0)->charm->sprite.name, "icon/Charm \"Knot\"");
    EXPECT_EQ(Reloaded().itemData.at(0).info.charm[0], "1/5");
}

TEST_F(StickerFittingTest, ClosingWithoutConfirmingChangesNothing) {
    scene.AddSaved(0, 0, K::Weapon);
    scene.AddSaved(1, 4, K::Sticker);
    scene.Start();
    // A copy by value, so later changes to the entries cannot alter it.
    const std::vector<ItemData> before = scene.Entries();
    Fit(1, 0, false);
    // Moving the preview first makes sure that neither the starting slot nor a chosen one is saved
    // on closing.
    scene.overview->SetSticker(3);
    scene.overview->CloseOverview();
    EXPECT_EQ(scene.Entries(), before);
}

TEST_F(StickerFittingTest, AConfirmationNeverWritesIntoAnotherEntryOrUsesUpAWeapon) {
    scene.AddSaved(0, 0, K::Weapon);
    scene.AddSaved(1, 4, K::Sticker);
    scene.AddSaved(0, 1, K::Weapon);
    scene.Start();
    Fit(1, 0, false);
    // The list changes under the open overview: the sticker is gone, the weapon moved.
    scene.inventory->DestroyContent(1);
    // The overview was opened for the sticker at index 1, which now holds the second weapon.
    // Trusting that index would remove the wrong entry, so confirming must change nothing.
    scene.overview->SaveStickerPosition();
    ASSERT_EQ(scene.Entries().size(), 2u);
    EXPECT_EQ(scene.Entries()[0].info.stickers, Bare);
    EXPECT_EQ(scene.Entries()[1].info.stickers, Bare) << "index 1 is another weapon now: it is not used up";
}

}  // namespace
