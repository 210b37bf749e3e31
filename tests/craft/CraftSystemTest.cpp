/*
 * Runs crafting through the whole scene, from choosing entries in the inventory to the changed
 * save, the odds text and the shown result. Tests fill the save, start the scene, select with
 * Choose and then call Craft. A scripted random source supplies the draw first and the candidate
 * second, which makes a given result certain. A successful craft removes its inputs, appends the
 * result and raises a stored counter, which in turn decides when an advertisement is shown.
 */
#include <gtest/gtest.h>

#include "ads/yads_inter.h"
#include "platform/services/Services.h"
#include "support/SelectionScene.h"
#include "support/TempDir.h"

namespace {

using K = mainDBTypes::ItemType;

struct CraftSystemTest : ::testing::Test {
    // The directory is declared before the scene because the scene's constructor uses its path.
    // Members are destroyed in reverse order, so it also outlives the scene.
    testsupport::TempDir dir;
    testsupport::SelectionScene scene{dir.Path()};

    // Starts craft mode on entry `first` and chooses the candidates at these list positions.
    void Choose(int first, std::initializer_list<int> positions) {
        scene.Target(first);
        // Target has to come first, since craft mode begins with the targeted entry, which counts
        // as the first input without a tap. One frame then passes before the taps.
        scene.inventory->StartSelectWeaponForCraft();
        scene.game.Frames(1);
        for (int position : positions) scene.TapSelection(position);
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const ItemData& entry : scene.Entries()) names.push_back(entry.info.name);
        return names;
    }
};

TEST_F(CraftSystemTest, TenInputsBecomeOneItemOfTheNextRarityAndTheInputsGo) {
    // Twelve Common M4 skins of one collection, with a sticker between them; StatTrack and stickers
    // on an input change nothing about the result.
    for (int i = 0; i < 12; ++i) scene.AddSaved(1, i % 2, K::Weapon, {"0/3", "", "", ""});
    // Entry 4 is among the ten inputs, at list position 5, so its StatTrack flag could reach the
    // result if it were carried over.
    scene.Entries()[4].info.stattrack = true;
    scene.AddSaved(0, 3, K::Sticker);
    scene.Start();
    // Entry 5 starts; the list then holds 0..4 and 6..11 in order, so positions 1..9 are 0..4, 6..9.
    Choose(5, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    // Nine taps and the starting entry make ten.
    ASSERT_EQ(scene.craft->toCraft.size(), 10u);
    // The inputs share one collection, so it takes the whole draw, and its two candidates halve
    // it.
    EXPECT_NE(scene.craft->oddsText->text.find("M4 \"Bright\"</color>  50.00%"), std::string::npos)
        << scene.craft->oddsText->text;
    EXPECT_NE(scene.craft->oddsText->text.find("Kunai \"Edge\"</color>  50.00%"), std::string::npos);
    EXPECT_EQ(scene.craft->oddsText->text.find("Sticker"), std::string::npos);

    // The draw uses its highest value, 100, which a single collection with ten inputs must still
    // cover.
    scene.game.Random().Script({100, 1});  // the draw, then the second candidate: the Kunai
    EXPECT_TRUE(scene.craft->Craft());
    EXPECT_EQ(Names(), (std::vector<std::string>{"M4 \"Drab\"", "M4 \"Dull\"", "Sticker \"Dot\"", "Kunai \"Edge\""}))
        << "entries 10 and 11 and the sticker stay, the result comes last";
    const ItemData& made = scene.Entries().back();
    EXPECT_EQ(made.type, K::Knife);
    EXPECT_FALSE(made.info.stattrack);
    // Four empty slots, although each input had a sticker in its first one.
    EXPECT_EQ(made.info.stickers, std::vector<std::string>(4));
    EXPECT_EQ(made.info.charm, std::vector<std::string>(1));
    EXPECT_GE(made.price, 4.0);
    EXPECT_FALSE(scene.inventory->IsSelecting());
    EXPECT_TRUE(scene.craft->toCraft.empty());
    EXPECT_TRUE(scene.overview->mainObj->IsActiveSelf()) << "the result is shown";
    EXPECT_EQ(platform::Services::Current().prefs.GetInt(CraftSystem::CountKey), 1);
}

TEST_F(CraftSystemTest, FewerThanTenInputsCraftNothing) {
    for (int i = 0; i < 9; ++i) scene.AddSaved(1, 0, K::Weapon);
    scene.Start();
    // Eight taps plus the starting entry give nine inputs, one short of a craft.
    Choose(0, {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(scene.craft->toCraft.size(), 9u);
    EXPECT_FALSE(scene.craft->Craft());
    EXPECT_EQ(scene.Entries().size(), 9u);
    EXPECT_TRUE(scene.inventory->isCraftActive);
    // The counter key must not even be created, so a refused attempt does not bring the next
    // advertisement closer.
    EXPECT_FALSE(platform::Services::Current().prefs.HasKey(CraftSystem::CountKey));
}

TEST_F(CraftSystemTest, ACollectionWithNothingOfTheNextRarityTradesNothingAndSaysWhy) {
    // Fable has no Uncommon item: seven Fable inputs first, then three of Scorpion.
    for (int i = 0; i < 7; ++i) scene.AddSaved(0, 0, K::Weapon);
    for (int i = 0; i < 3; ++i) scene.AddSaved(1, 0, K::Weapon);
    scene.Start();
    Choose(0, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_NE(scene.craft->oddsText->text.find("CraftNothingRow"), std::string::npos) << "listed with its chance";
    // Seven inputs own the draws 0 to 70, so the chance of getting nothing is 71/101, or 70.30%,
    // not a plain 70%.
    EXPECT_NE(scene.craft->oddsText->text.find("70.30%"), std::string::npos) << scene.craft->oddsText->text;
    const std::vector<ItemData> before = scene.Entries();
    scene.game.Random().Script({70});  // the last draw that chooses Fable
    EXPECT_FALSE(scene.craft->Craft());
    // Compares whole entries in their order, so a refused craft may not remove, change or
    // rearrange anything.
    EXPECT_EQ(scene.Entries(), before);
    EXPECT_TRUE(scene.inventory->isCraftActive) << "the selection stays";
    EXPECT_EQ(scene.craft->toCraft.size(), 10u);
    EXPECT_EQ(scene.craft->message->text, "CraftNothing") << "the message's key, no language table loaded";
    EXPECT_FALSE(scene.overview->mainObj->IsActiveSelf());

    // The selection is still in place, so Craft can be called again without choosing anew. 71 is
    // the lowest draw that falls to Scorpion, and 0 takes its first candidate.
    scene.game.Random().Script({71, 0});  // Scorpion: its M4
    EXPECT_TRUE(scene.craft->Craft());
    ASSERT_EQ(scene.Entries().size(), 1u);
    EXPECT_EQ(scene.Entries()[0].info.name, "M4 \"Bright\"");
}

TEST_F(CraftSystemTest, EveryThirdCraftAsksForTheInterstitial) {
    scene.game.managers->AddComponent<yads_inter>().adUnitIdAndroid = "inter-unit";
    // Two crafts use ten entries each. The first leaves ten and puts its result last, so the same
    // positions choose old entries again and leave that result out. All inputs are of one
    // collection with usable candidates, so no scripted draw is needed.
    for (int i = 0; i < 20; ++i) scene.AddSaved(1, 0, K::Weapon);
    scene.Start();
    // The scene's frame comes before the network's update, which is given the scene's time as it
    // stands after that frame.
    auto frames = [this](int count) {  // stepping the ad network as the game host does
        for (int i = 0; i < count; ++i) {
            scene.game.Frames();
            scene.game.services.adNetwork.Update(scene.game.scene.Time());
        }
    };
    frames(90);  // the placement has its ad loaded
    // Starting the counter at 1 makes the crafts below the second and the third, so both sides of
    // the rule are seen with two crafts.
    platform::Services::Current().prefs.SetInt(CraftSystem::CountKey, 1);
    auto showing = [this] {
        // There may be no advertisement on screen, so the result is tested before its unit is
        // read. Comparing the unit makes sure it is the one set up here.
        auto ad = scene.game.services.adNetwork.CurrentlyShowing();
        return ad && ad->adUnitId == "inter-unit";
    };
    for (int craft = 2; craft <= 3; ++craft) {
        Choose(0, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        ASSERT_TRUE(scene.craft->Craft());
        // A frame passes before the check, giving the request time to reach the network.
        frames(1);
        EXPECT_EQ(platform::Services::Current().prefs.GetInt(CraftSystem::CountKey), craft);
        EXPECT_EQ(showing(), craft == 3) << craft;
    }
}

}  // namespace
