#include <gtest/gtest.h>

#include "minigames/MiniGameScene.h"
#include "minigames/range/CameraPosition.h"
#include "minigames/range/GameOneLogic.h"
#include "minigames/range/RangeRules.h"
#include "minigames/range/ShotAnimation.h"
#include "overview/ItemOverview.h"
#include "overview/StickersPosition.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshCollider.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/Viewport3D.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "support/TempDir.h"

namespace {

using platform::GameObject;
using ItemType = mainDBTypes::ItemType;

// The range with three target slots, two maps, the standard weapon, an AKR model (counter, both
// layouts, sticker places, a camera placement) beside a bare one and no gloves model, and the
// overview whose materials it shares.
class GameOneLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Items are reached by index: 1 is the Swirl, 3 the sticker and 4 the charm. Saved
        // references such as 0/3 and 0/4 therefore lead to the art set here.
        auto* items = scene.game.catalogue->mainDB_[0].collection.data();
        items[1].texture = {"skin/Swirl"};
        items[1].newUV = true;
        items[3].texture = {"sticker/Dot"};
        items[4].texture = {"charm/Bell"};
        items[4].mesh = {"mesh/Bell"};
        // There is one mask for each type, in type order, so the mask found on the skin tells
        // which type it was chosen for.
        for (int type = 0; type < mainDBTypes::TypeCount; ++type)
            scene.game.catalogue->patternMasks.push_back({"mask/" + std::to_string(type)});
        BuildOverview();
        BuildRange();
    }

    // The range writes the skin, the stickers and the charm into these materials, so the tests
    // read the result here and not on the range. The transparent sprite is what a sticker slot
    // shows when it has no sticker.
    void BuildOverview() {
        overview = &scene.game.managers->AddComponent<ItemOverview>();
        overview->material = std::make_shared<platform::Material>("Skin");
        overview->charmMaterial = std::make_shared<platform::Material>("Lit");
        for (auto& slot : overview->stickersMaterial) slot = std::make_shared<platform::Material>("StickerSlot");
        overview->transparentSprite = {"art/transparent"};
    }

    void BuildRange() {
        GameObject& root = scene.game.scene.CreateObject("Range");
        range = &root.AddComponent<GameOneLogic>();
        for (int slot = 0; slot < 3; ++slot) {
            GameObject& target = root.AddChild("Target" + std::to_string(slot));
            target.AddComponent<platform::Image>();
            auto& health = target.AddChild("Health").AddComponent<platform::Image>();
            range->enemies.push_back({&target, 0, {}, &health});
            target.SetActive(false);
        }
        range->enemiesSprites = {
            {"art/range/target0"}, {"art/range/target1"}, {"art/range/target2"}, {"art/range/target3"}};
        range->maps = {{{"art/range/map0"}, false, {{-500, 100}, {0, 120}, {500, 100}}},
                       {{"art/range/map1"}, true, {{-600, 0}, {-100, 50}, {400, -20}}}};
        range->BG = &root.AddChild("BG").AddComponent<platform::Image>();
        range->obg = &root.AddChild("Front");
        range->gold = &root.AddChild("Gold").AddComponent<platform::Text>();
        range->coin = &root.AddChild("Coin").AddComponent<platform::Text>();
        range->enemiesDefeat = &root.AddChild("Kills").AddComponent<platform::Text>();
        range->player = &root.AddChild("Sound").AddComponent<platform::AudioSource>();
        range->player->clip = std::make_shared<const platform::AudioClip>("shot", 0.3);
        range->standardWeaponHint = &root.AddChild("Hint");
        range->standartWeapon = &root.AddChild("StandardWeapon");
        range->standartWeapon->SetActive(false);
        range->_camera = &root.AddChild("View").AddComponent<platform::Viewport3D>();
        GameObject& holder = range->_camera->Object().AddChild("Holder");
        range->mainObj = &holder;
        range->models = &holder.AddChild("models");
        GameObject& akr = range->models->AddChild("AKR");
        akr.AddChild("StatTrack").SetActive(false);
        akr.AddChild("old");
        akr.AddChild("new").SetActive(false);
        auto& layout = akr.AddComponent<StickersPosition>();
        for (size_t i = 0; i < 4; ++i) layout.positions[i] = {0.1f * static_cast<float>(i), 0.05f, 0.02f};
        layout.charmPos = {-0.3f, -0.1f, 0};
        auto& framing = akr.AddComponent<CameraPosition>();
        framing.cameraPos = {-0.35f, 0.12f, 0.55f};
        framing.FoV = 55;
        akr.SetActive(false);
        range->models->AddChild("Sticker").SetActive(false);
        for (size_t i = 0; i < 4; ++i) range->stickers[i] = &holder.AddChild("Slot" + std::to_string(i));
        range->charmMain = &holder.AddChild("CharmMain");
        GameObject& charmBody = range->charmMain->AddChild("Charm");
        range->charm = &charmBody.AddComponent<platform::MeshRenderer>();
        range->charmCollider = &charmBody.AddComponent<platform::MeshCollider>();
        range->charmMain->SetActive(false);
        holder.SetActive(false);
        for (size_t i = 0; i < 2; ++i) {
            auto& animation = root.AddChild("Shot" + std::to_string(i)).AddComponent<ShotAnimation>();
            animation.weapon = i == 0 ? range->standartWeapon : range->mainObj;
            range->shot[i] = &animation;
        }
        root.SetActive(false);
    }

    void Start() { scene.Start(); }
    // Starts a match whose first target goes up in `slot`, showing picture `picture`.
    void StartMatch(int map, int slot, int picture = 0) {
        scene.game.Random().Script({slot, picture});
        range->StartGame(map);
        scene.game.Frames(1);
    }
    // Hits the slot until one hit is left, then downs it with a reward of `reward`.
    void Down(int slot, int reward) {
        for (int hit = 0; hit < range::HitsToDown - 1; ++hit) range->Shot(slot);
        scene.game.Random().Script({reward});
        range->Shot(slot);
    }
    int VisibleCount() const {
        int count = 0;
        for (size_t slot = 0; slot < range->enemies.size(); ++slot) count += range->IsVisible(slot) ? 1 : 0;
        return count;
    }
    ItemData& AddWeapon(std::vector<std::string> stickers, std::vector<std::string> charm) {
        ItemData entry("AKR \"Swirl\"", mainDBTypes::Collection_::Fable, 12, std::move(stickers), std::move(charm), 123,
                       true);
        entry.type = ItemType::Weapon;
        return scene.Save().itemData.emplace_back(std::move(entry));
    }

    // Declared before the scene, so the directory exists when the scene takes its path and is
    // destroyed after the scene.
    testsupport::TempDir dir;
    minigamestest::MiniGameScene scene{dir.Path()};
    ItemOverview* overview = nullptr;
    GameOneLogic* range = nullptr;
};

TEST_F(GameOneLogicTest, AMatchShowsTheRangeTheMapAndItsFirstTargetAtOnce) {
    Start();
    StartMatch(1, 2, 3);
    EXPECT_TRUE(range->Object().IsActiveSelf());
    EXPECT_EQ(range->BG->sprite.name, "art/range/map1");
    EXPECT_TRUE(range->obg->IsActiveSelf()) << "the second map puts its front wall up";
    for (size_t slot = 0; slot < 3; ++slot)
        EXPECT_EQ(range->enemies[slot].enemy->rect.anchoredPosition, range->maps[1].enemiesPos[slot]) << slot;
    EXPECT_EQ(VisibleCount(), 1);
    EXPECT_TRUE(range->IsVisible(2));
    EXPECT_EQ(range->enemies[2].enemy->GetComponent<platform::Image>()->sprite.name, "art/range/target3");
    EXPECT_EQ(range->enemies[2].enemyHP, 4);
    EXPECT_EQ(range->enemiesDefeat->text, "Enemies defeated: 0");

    // Slot 2 is still up when this match ends. If the next match did not take it down, two targets
    // would be counted.
    range->ExitGame();
    StartMatch(0, 0);
    EXPECT_FALSE(range->obg->IsActiveSelf());
    EXPECT_EQ(range->enemies[0].enemy->rect.anchoredPosition, range->maps[0].enemiesPos[0]);
    EXPECT_EQ(VisibleCount(), 1) << "the targets of the last match were taken down";
}

TEST_F(GameOneLogicTest, ThreeHitsLeaveATargetUpAndTheFourthDownsItAndPaysOnce) {
    Start();
    scene.Save().gold = 100;
    scene.Save().coin = 7;
    StartMatch(0, 1);
    for (int hit = 1; hit <= 3; ++hit) {
        range->Shot(1);
        EXPECT_TRUE(range->IsVisible(1)) << hit;
        EXPECT_FLOAT_EQ(range->enemies[1].health->FillAmount(), (4.0f - static_cast<float>(hit)) / 4) << hit;
    }
    EXPECT_EQ(scene.Save().enemiesDefeat, 0);
    EXPECT_DOUBLE_EQ(scene.Save().gold, 100);
    // One draw pays both currencies, so a single value is scripted: 100 + 37 gold and 7 + 37
    // coins. The earlier hits draw nothing, which is why it can wait until now.
    scene.game.Random().Script({37});
    range->Shot(1);
    EXPECT_FALSE(range->IsVisible(1));
    EXPECT_EQ(scene.Save().enemiesDefeat, 1);
    EXPECT_DOUBLE_EQ(scene.Save().gold, 137);
    EXPECT_DOUBLE_EQ(scene.Save().coin, 44);
    EXPECT_EQ(scene.Save().points, 20);
    EXPECT_EQ(range->gold->text, "137.00");
    EXPECT_EQ(range->coin->text, "44");
    EXPECT_EQ(range->enemiesDefeat->text, "Enemies defeated: 1");
    range->Shot(1);
    EXPECT_EQ(scene.Save().enemiesDefeat, 1) << "a downed target takes no more hits";
}

TEST_F(GameOneLogicTest, RewardsRunFromTenToFiftyTheSameInBothCurrencies) {
    Start();
    // These are the two ends of the reward draw. Both balances restart from zero in each round, so
    // the amounts do not add up.
    for (const int reward : {10, 50}) {
        scene.Save().gold = scene.Save().coin = 0;
        StartMatch(0, 0);
        Down(0, reward);
        EXPECT_DOUBLE_EQ(scene.Save().gold, reward);
        EXPECT_DOUBLE_EQ(scene.Save().coin, reward);
        range->ExitGame();
    }
    StartMatch(0, 0);
    for (int hit = 0; hit < 3; ++hit) range->Shot(0);
    // The value is checked against the range when it is consumed, so the exception comes out of
    // the fourth Shot.
    scene.game.Random().Script({51});
    EXPECT_THROW(range->Shot(0), std::logic_error) << "51 lies outside the draw";
}

TEST_F(GameOneLogicTest, ATargetEscapesAfterThreeSecondsPayingNothingAndComesBackWithFourHits) {
    Start();
    // Slot 0 rises at 0 s and loses two hits, slot 1 rises at 1.5 s, slot 0 leaves at 3 s while
    // slot 2 rises, and slot 0 is raised again at 4.5 s. The two lost hits must not carry over
    // into its second showing.
    StartMatch(0, 0);
    range->Shot(0);
    range->Shot(0);
    scene.game.Random().Script({1, 0});  // the spawn 1.5 s in
    scene.Seconds(2.9);
    EXPECT_TRUE(range->IsVisible(0));
    EXPECT_TRUE(range->IsVisible(1));
    scene.game.Random().Script({2, 0});  // the spawn 3 s in
    scene.Seconds(0.2);
    EXPECT_FALSE(range->IsVisible(0)) << "escaped";
    EXPECT_EQ(scene.Save().enemiesDefeat, 0);
    EXPECT_DOUBLE_EQ(scene.Save().gold, 0);
    scene.game.Random().Script({0, 1});  // the spawn 4.5 s in raises slot 0 again
    scene.Seconds(1.5);
    ASSERT_TRUE(range->IsVisible(0));
    EXPECT_EQ(range->enemies[0].enemyHP, 4);
    EXPECT_EQ(range->enemies[0].enemy->GetComponent<platform::Image>()->sprite.name, "art/range/target1");
}

TEST_F(GameOneLogicTest, ADownedTargetDoesNotEscapeLaterWhenRaisedAgain) {
    Start();
    StartMatch(0, 0);
    Down(0, 20);
    // Raised again 1.5 s in; its first countdown was cancelled, so it stays its full 3 s.
    scene.game.Random().Script({0, 0});
    scene.Seconds(1.55);
    ASSERT_TRUE(range->IsVisible(0));
    // The spawn at 3 s goes to slot 1, so slot 0 is not simply raised a third time just before the
    // check.
    scene.game.Random().Script({1, 0});
    scene.Seconds(1.5);
    EXPECT_TRUE(range->IsVisible(0)) << "3.05 s after the first spawn, 1.5 s into its second showing";
}

TEST_F(GameOneLogicTest, EveryFifteenthKillOverTheSavesLifeAsksForAnInterstitial) {
    Start();
    // The count belongs to the save and not to the match: the first kill makes 14 and asks for
    // nothing, the second makes 15. Setting it to 29 further down turns the next kill into the
    // 30th without playing the ones between.
    scene.Save().enemiesDefeat = 13;
    StartMatch(0, 0);
    Down(0, 10);
    EXPECT_EQ(scene.InterstitialRequests(), 0) << "the 14th";
    // The next target appears 1.5 s after the last spawn, so its slot is scripted first and the
    // clock is run up to it.
    scene.game.Random().Script({1, 0});
    scene.Seconds(1.5);
    Down(1, 10);
    EXPECT_EQ(scene.Save().enemiesDefeat, 15);
    EXPECT_EQ(scene.InterstitialRequests(), 1);
    scene.Save().enemiesDefeat = 29;
    scene.game.Random().Script({2, 0});
    scene.Seconds(1.5);
    Down(2, 10);
    EXPECT_EQ(scene.InterstitialRequests(), 2) << "the 30th";
}

TEST_F(GameOneLogicTest, TheSpawnerRaisesOneEveryOneAndAHalfSecondsAndNeverMoreThanTheSlots) {
    Start();
    StartMatch(0, 0);
    int most = 0;
    // Runs 2400 frames with unscripted draws. A target stays for 3 s and a spawn comes every 1.5
    // s, so showings overlap, but the count must stay within the three slots.
    for (int step = 0; step < 40 * 6; ++step) {
        scene.game.Frames(10);
        most = std::max(most, VisibleCount());
    }
    EXPECT_LE(most, 3);
    EXPECT_GE(most, 2) << "two are up between a spawn and the oldest one's escape";
    range->ExitGame();
    EXPECT_FALSE(range->Object().IsActiveSelf());
    // Each object's own flag is checked, so hiding the root alone would not be enough.
    EXPECT_FALSE(range->standartWeapon->IsActiveSelf());
    EXPECT_FALSE(range->mainObj->IsActiveSelf());
    EXPECT_FALSE(range->charmMain->IsActiveSelf());
}

TEST_F(GameOneLogicTest, EveryHitPlaysTheShotSoundAndTheWeaponsKick) {
    Start();
    StartMatch(0, 0);
    // The history is cleared once the match is running, so that it covers the two shots below and
    // nothing from the start.
    platform::AudioMixer::Current().ClearHistory();
    range->Shot(0);
    range->Shot(0);
    int shots = 0;
    for (const auto& played : platform::AudioMixer::Current().History()) shots += played.clipName == "shot" ? 1 : 0;
    EXPECT_EQ(shots, 2);
    EXPECT_EQ(range->selShot, range->shot[0]);
    EXPECT_TRUE(range->shot[0]->IsPlaying());
    EXPECT_FALSE(range->shot[1]->IsPlaying());
}

TEST_F(GameOneLogicTest, WithoutAChosenSkinTheStandardWeaponAndTheHintShow) {
    Start();
    StartMatch(0, 0);
    EXPECT_TRUE(range->standartWeapon->IsActiveSelf());
    EXPECT_FALSE(range->mainObj->IsActiveSelf());
    EXPECT_TRUE(range->standardWeaponHint->IsActiveSelf());
}

TEST_F(GameOneLogicTest, AChoiceThatNamesNoWeaponFallsBackToTheStandardWeapon) {
    Start();
    ItemData sticker("Sticker \"Dot\"", mainDBTypes::Collection_::Fable, 2, {}, {}, 0, false);
    sticker.type = ItemType::Sticker;
    scene.Save().itemData.push_back(sticker);
    // selectedWeapon is an index into the owned items, and the save holds one. Index 0 is a
    // sticker, 1 is just past the end, 57 far past it and -5 below zero.
    for (const int selected : {0, 1, 57, -5}) {
        scene.Save().selectedWeapon = selected;
        StartMatch(0, 0);
        EXPECT_TRUE(range->standartWeapon->IsActiveSelf()) << selected;
        EXPECT_FALSE(range->mainObj->IsActiveSelf()) << selected;
        EXPECT_EQ(range->selShot, range->shot[0]) << selected;
        range->ExitGame();
    }
}

TEST_F(GameOneLogicTest, AChosenSkinWearsItsPatternCounterStickersAndCharmThroughTheOverviewsMaterials) {
    // A reference names a collection and an item in it: 0/3 is the dot sticker, 0/4 the bell
    // charm. The empty string and 9/9, which matches nothing in the catalogue, both end as the
    // transparent picture.
    AddWeapon({"0/3", "", "0/3", "9/9"}, {"0/4"});
    scene.Save().selectedWeapon = 0;
    Start();
    StartMatch(0, 0);
    EXPECT_TRUE(range->mainObj->IsActiveSelf());
    EXPECT_FALSE(range->standartWeapon->IsActiveSelf());
    EXPECT_FALSE(range->standardWeaponHint->IsActiveSelf());
    EXPECT_EQ(range->selShot, range->shot[1]);
    GameObject& akr = *range->models->ChildNamed("AKR");
    EXPECT_TRUE(akr.IsActiveSelf());
    EXPECT_TRUE(akr.Child(0)->IsActiveSelf()) << "StatTrack counter";
    // The Swirl is marked newUV in SetUp, so the layouts must have changed places from the way the
    // model was built.
    EXPECT_FALSE(akr.ChildNamed("old")->IsActiveSelf());
    EXPECT_TRUE(akr.ChildNamed("new")->IsActiveSelf());
    EXPECT_FALSE(range->models->ChildNamed("Sticker")->IsActiveSelf());

    const platform::Material& skin = *overview->material;
    EXPECT_EQ(skin.GetTexture(platform::Material::MainTexture).name, "skin/Swirl");
    EXPECT_EQ(skin.GetTexture(ItemOverview::MaskProperty).name, "mask/0");
    EXPECT_EQ(skin.GetTexture(ItemOverview::OverlayProperty).name, "pattern/AKR \"Swirl\"");
    // The saved pattern number drives the overlay twice: its offset is computed from 123 and its
    // angle is 123 itself.
    EXPECT_EQ(skin.GetTextureOffset(ItemOverview::OverlayProperty), ItemOverview::ComputePatternOffset(123));
    EXPECT_FLOAT_EQ(skin.GetFloat(ItemOverview::AngleProperty), 123);

    const char* stickerArt[] = {"sticker/Dot", "art/transparent", "sticker/Dot", "art/transparent"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(overview->stickersMaterial[i]->GetTexture(ItemOverview::StickerArtProperty).name, stickerArt[i]) << i;
        EXPECT_EQ(range->stickers[i]->localPosition, akr.GetComponent<StickersPosition>()->positions[i]) << i;
    }
    EXPECT_TRUE(range->charmMain->IsActiveSelf());
    EXPECT_EQ(range->charmMain->localPosition, glm::vec3(-0.3f, -0.1f, 0));
    EXPECT_EQ(overview->charmMaterial->GetTexture(platform::Material::MainTexture).name, "charm/Bell");
    EXPECT_EQ(range->charm->mesh.name, "mesh/Bell");
    EXPECT_EQ(range->charmCollider->mesh.name, "mesh/Bell");
    EXPECT_EQ(range->_camera->cameraPosition, glm::vec3(-0.35f, 0.12f, 0.55f));
    EXPECT_FLOAT_EQ(range->_camera->fieldOfView, 55);
    EXPECT_EQ(range->itemDBinfo.name, "AKR \"Swirl\"");

    range->ExitGame();
    EXPECT_FALSE(range->charmMain->IsActiveSelf());
}

TEST_F(GameOneLogicTest, ASkinWithoutACharmSlotOrWithoutAModelStillPlays) {
    AddWeapon({"", "", "", ""}, {});
    scene.Save().selectedWeapon = 0;
    Start();
    StartMatch(0, 0);
    EXPECT_FALSE(range->charmMain->IsActiveSelf());
    EXPECT_TRUE(range->models->ChildNamed("AKR")->IsActiveSelf());
    range->ExitGame();
    // Gloves have no range model. Saved as a weapon they would be repaired to a knife at the start,
    // so the entry comes in afterwards, as an item of a kind the range has no model for.
    ItemData gloves("Gloves \"Soft\"", mainDBTypes::Collection_::Fable, 50, {"", "", "", ""}, {""}, 0, false);
    gloves.type = ItemType::Weapon;
    scene.Save().itemData.push_back(gloves);
    scene.Save().selectedWeapon = 1;
    StartMatch(0, 1);
    for (size_t i = 0; i < range->models->ChildCount(); ++i)
        EXPECT_FALSE(range->models->Child(i)->IsActiveSelf()) << "the range has no gloves model: " << i;
    EXPECT_TRUE(range->IsVisible(1));
    Down(1, 30);
    EXPECT_EQ(scene.Save().enemiesDefeat, 1);
}

TEST_F(GameOneLogicTest, AMapOrTargetThatDoesNotExistChangesNothing) {
    Start();
    // With two maps, 2 and -1 are the nearest numbers outside the list on either side.
    range->StartGame(2);
    range->StartGame(-1);
    EXPECT_FALSE(range->Object().IsActiveSelf());
    StartMatch(0, 0);
    range->Shot(3);
    range->Shot(-1);
    range->Shot(1);  // not up
    EXPECT_EQ(range->enemies[0].enemyHP, 4);
    // The shot at the lowered target must not push its hits below zero.
    EXPECT_EQ(range->enemies[1].enemyHP, 0);
}

}  // namespace
