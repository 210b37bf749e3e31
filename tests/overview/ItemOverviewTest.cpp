#include <gtest/gtest.h>

#include "overview/ItemOverview.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "support/GameTestScene.h"
#include "support/TempDir.h"

namespace {

using R = mainDBTypes::RarityGradation;
using C = mainDBTypes::Collection_;

TEST(ItemOverviewLabels, NameLinePatternAndCollection) {
    struct Case {
        std::string name;
        R rarity;
        bool stattrack;
        std::string line;
    } cases[] = {
        {"AKR \"Swirl\"", R::Legendary, false, "AKR \"SWIRL\"  <size=50>LEGENDARY</size>"},
        {"AKR \"Swirl\"", R::Rare, true, "<color=#eead3e>STATTRACK* </color>AKR \"SWIRL\"  <size=50>RARE</size>"},
        {"Gloves \"Soft 2\"", R::Arcane, false, "GLOVES \"SOFT 2\"  <size=50>ARCANE</size>"},
        {"", R::Common, false, "  <size=50>COMMON</size>"},
    };
    for (const Case& c : cases) EXPECT_EQ(ItemOverview::ComposeItemName(c.name, c.rarity, c.stattrack), c.line);
    const std::pair<int, const char*> patterns[] = {{7, "PATTERN: 007"}, {42, "PATTERN: 042"}, {999, "PATTERN: 999"},
                                                    {1000, "PATTERN: 1000"}};
    for (const auto& [pattern, label] : patterns) EXPECT_EQ(ItemOverview::ComposePatternLabel(pattern), label);
    EXPECT_EQ(ItemOverview::ComposeCollectionLabel(C::_2Years), "_2Years Collection");
    EXPECT_EQ(ItemOverview::ComposeCollectionLabel(C::HotWinterParty2023), "HotWinterParty2023 Collection");
}

class ItemOverviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.catalogue->rarityColor[2] = platform::Color::FromBytes(75, 105, 255);
        game.catalogue->mainDB_[0].collectionIcon = {"badge/Fable"};
        overview = &game.managers->AddComponent<ItemOverview>();
        platform::GameObject& root = game.scene.CreateObject("Overview");
        overview->mainObj = &root;
        overview->itemName = &root.AddChild("Name").AddComponent<platform::Text>();
        overview->collectionName = &root.AddChild("Collection").AddComponent<platform::Text>();
        overview->collectionIcon = &root.AddChild("Icon").AddComponent<platform::Image>();
        overview->light_ = &root.AddChild("Light").AddComponent<platform::Image>();
        overview->patternO = &root.AddChild("Pattern");
        overview->patternO->AddChild("Background");
        patternLabel = &overview->patternO->AddChild("Label").AddComponent<platform::Text>();
        overview->stattrackO = &root.AddChild("StatTrack");
        root.SetActive(false);
        game.Load();
    }

    testsupport::TempDir dir;
    testsupport::GameTestScene game{dir.Path()};
    ItemOverview* overview = nullptr;
    platform::Text* patternLabel = nullptr;
};

TEST_F(ItemOverviewTest, ShowsADropWithItsPatternStatTrackAndRarityGlow) {
    ItemInfo::Info info;
    info.name = "AKR \"Swirl\"";
    info.stattrack = true;
    overview->OpenOverview(info, 7);
    EXPECT_TRUE(overview->mainObj->IsActiveSelf());
    EXPECT_TRUE(overview->stattrackO->IsActiveSelf());
    EXPECT_TRUE(overview->patternO->IsActiveSelf());
    EXPECT_EQ(patternLabel->text, "PATTERN: 007");
    EXPECT_EQ(overview->itemName->text, "<color=#eead3e>STATTRACK* </color>AKR \"SWIRL\"  <size=50>RARE</size>");
    EXPECT_EQ(overview->collectionName->text, "Fable Collection");
    EXPECT_EQ(overview->collectionIcon->sprite.name, "badge/Fable");
    EXPECT_EQ(overview->light_->color, platform::Color::FromBytes(75, 105, 255));
    overview->CloseOverview();
    EXPECT_FALSE(overview->mainObj->IsActiveSelf());
}

TEST_F(ItemOverviewTest, PatternZeroDrawsAFreshNumberAndAPlainItemHidesTheBadge) {
    ItemInfo::Info swirl;
    swirl.name = "AKR \"Swirl\"";
    game.Random().Script({5});
    overview->OpenOverview(swirl, 0);
    EXPECT_EQ(patternLabel->text, "PATTERN: 005");
    EXPECT_FALSE(overview->stattrackO->IsActiveSelf());
    ItemInfo::Info plain;
    plain.name = "AKR \"Plain\"";
    overview->OpenOverview(plain, 0);
    EXPECT_FALSE(overview->patternO->IsActiveSelf());
    EXPECT_EQ(game.Random().ScriptedLeft(), 0u);
}

TEST_F(ItemOverviewTest, AnUnknownItemOrCollectionShowsTheEmptyRecord) {
    ItemInfo::Info unknown;
    unknown.name = "Nothing";
    unknown.collection = static_cast<C>(99);
    overview->OpenOverview(unknown, 3);
    EXPECT_EQ(overview->itemName->text, "  <size=50>COMMON</size>");
    EXPECT_EQ(overview->collectionName->text, "Fable Collection");
}

}  // namespace
