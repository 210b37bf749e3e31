// The case screen and the roulette through the real screen: theme, contents, odds, the drop's
// StatTrack rule, the counters and the refund-safe end of a spin.
#include <gtest/gtest.h>

#include "cases/SpinItemInfo.h"
#include "cases/StripLayout.h"
#include "cases/StripMarker.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "support/CaseScreenScene.h"
#include "support/TempDir.h"

namespace {

using R = mainDBTypes::RarityGradation;
using T = mainDBTypes::CaseType;

// Two colours that differ from each other, put into rarityColor slots 6 and 7 by SetUp, so that
// the theme test can tell from the colour alone which slot the screen took.
const platform::Color GoldColor = platform::Color::FromBytes(200, 160, 40);
const platform::Color SilverColor = platform::Color::FromBytes(180, 180, 190);

class CaseLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& catalogue = *screen.game.catalogue;
        catalogue.rarityColor[6] = GoldColor;
        catalogue.rarityColor[7] = SilverColor;
        // One single-item case per item of Fable, each sure to draw its item with a draw of 0.
        for (const auto& item : catalogue.mainDB_[0].collection) {
            mainDBTypes::CaseInfo single;
            single.name = "Only " + item.name;
            single.includes = {item.name};
            single.useCustomChances = true;
            // The chances are indexed by rarity, so the list is filled with zeros up to the item's
            // own rarity and its last entry becomes 100. An item of rarity 2 gets {0, 0, 100}.
            single.customChances.assign(static_cast<size_t>(item.rarity) + 1, 0.0f);
            single.customChances.back() = 100;
            catalogue.caseDB_.push_back(single);
        }
        // A copy of the first case, so whatever is not overwritten below stays as in that case.
        // The cases added above were appended and left index 0 where it was.
        mainDBTypes::CaseInfo box = catalogue.caseDB_[0];
        box.name = "\"Fable\" Box";
        box.caseType = T::Box;
        box.includes = {"AKR \"Swirl\"", "Gloves \"Soft\"", "AKR \"Plain\""};
        catalogue.caseDB_.push_back(box);
        // Load comes after the catalogue edits, so that the scene starts with the changed colours
        // and the added cases.
        screen.Load();
    }

    // Opens `caseName`, spins with every filled cell drawn by `draw` and the given draws after the
    // push, and runs until the strip has stopped.
    void Open(const std::string& caseName, int draw, std::vector<int> after) {
        screen.OpenOwned(caseName);
        screen.ScriptSpin(draw, 0, std::move(after));
        screen.logic->Spin();
        screen.RunUntilStopped();
    }
    std::vector<ItemData>& Entries() { return screen.game.player->saveData.itemData; }
    float StripX() const { return screen.screen.mainSpinObject->rect.anchoredPosition.x; }
    // The item the strip's cell `index` shows.
    std::string CellName(int index) const {
        const platform::GameObject* cell = screen.screen.mainSpinObject->Child(static_cast<size_t>(index));
        return cell ? cell->GetComponent<SpinItemInfo>()->itemInfo.info.name : "";
    }

    testsupport::TempDir dir;
    testsupport::CaseScreenScene screen{dir.Path()};
};

TEST_F(CaseLogicTest, ABoxAndACaseWearTheirThemes) {
    CaseLogic& logic = *screen.logic;
    // The box takes slot 7 for both strip and light. The case, opened next on the same screen,
    // takes slot 6 for the strip but the logic's own colors[0] for the light, so nothing of the
    // box's theme may remain.
    logic.OpenCasinoInStore("\"Fable\" Box");
    EXPECT_EQ(screen.screen.strip->color, SilverColor);
    EXPECT_EQ(screen.screen.light_->color, SilverColor);
    EXPECT_EQ(logic.openButtonImage->sprite, logic.buttonSprites[1]);
    EXPECT_EQ(screen.screen.caseName->text, "\"FABLE\" BOX");
    logic.OpenCasinoInStore("\"Fable\" Case");
    EXPECT_EQ(screen.screen.strip->color, GoldColor);
    EXPECT_EQ(screen.screen.light_->color, logic.colors[0]);
    EXPECT_EQ(logic.openButtonImage->sprite, logic.buttonSprites[0]);
}

TEST_F(CaseLogicTest, TheLeadInCellsShowTheCasesEmblemAndNoNameBar) {
    CaseLogic& logic = *screen.logic;
    const platform::Sprite emblem{"collection/Fable/emblem"};
    screen.game.catalogue->mainDB_[static_cast<size_t>(mainDBTypes::Collection_::Fable)].collectionIcon = emblem;
    logic.OpenCasinoInStore("\"Fable\" Case");
    for (int i = 0; i < StripLayout::LeadInCells; ++i) {
        const platform::GameObject& cell = *logic.mainSpinObject->Child(static_cast<size_t>(i));
        const auto* picture = cell.Child(0)->GetComponent<platform::Image>();
        EXPECT_EQ(picture->sprite, emblem) << i;
        EXPECT_GT(picture->color.a, 0.3f) << i << ": the emblem shows";
        EXPECT_FALSE(cell.Child(1)->IsActiveSelf()) << i << ": no empty name bar";
        EXPECT_TRUE(cell.GetComponent<platform::Image>()->sprite.name.empty()) << i << ": a plain card, not a hatch";
    }
}

TEST_F(CaseLogicTest, ContentsReadFromCommonToArcaneWithTheirDisclosedChances) {
    screen.logic->OpenCasinoInStore("\"Fable\" Box");  // includes listed Rare, Epic, Common
    const platform::GameObject& grid = *screen.screen.mainIncludesObject;
    // Texts are found by child index, so these tests depend on the order inside a cell: the name
    // is the first child of Child(1), the chance is in Child(2).
    const auto name = [&](size_t slot) {
        return grid.Child(slot)->Child(1)->Child(0)->GetComponent<platform::Text>()->text;
    };
    const auto chance = [&](size_t slot) { return grid.Child(slot)->Child(2)->GetComponent<platform::Text>()->text; };
    EXPECT_EQ(name(0), "AKR \"Plain\"");
    EXPECT_EQ(name(1), "AKR \"Swirl\"");
    EXPECT_EQ(name(2), "Gloves \"Soft\"");
    EXPECT_FALSE(grid.Child(3)->IsActiveSelf());
    // The shown chances and the remainder add up to 100: 56.77 + 3.79 + 1.42 = 61.98, which leaves
    // 38.02 for draws that give no new item. The odds line runs from the rarest down, the reverse
    // of the grid.
    EXPECT_EQ(chance(0), "56.77%");  // 5678 of 10001
    EXPECT_EQ(chance(1), "3.79%");
    EXPECT_EQ(chance(2), "1.42%");
    // Uncommon, Legendary and Arcane have no items here: their draws fill no cell, and the screen says so.
    EXPECT_EQ(screen.screen.oddsText->text, "Epic 1.42%   Rare 3.79%   Common 56.77%   No new item 38.02%");
}

TEST_F(CaseLogicTest, FromTheShopOnlyBuyingIsOfferedAndBuyOpensThePurchasePanel) {
    screen.logic->OpenCasinoInStore("\"Fable\" Case");
    EXPECT_FALSE(screen.screen.openButton->Object().IsActiveSelf());
    EXPECT_TRUE(screen.screen.buyButton->Object().IsActiveSelf());
    screen.logic->PurchaseCase();
    EXPECT_FALSE(screen.screen.casino->IsActiveSelf());
    EXPECT_TRUE(screen.purchase.panel.mainObject->IsActiveSelf());
    // The store must have been handed the case that was on screen, not just have had its panel
    // opened.
    EXPECT_EQ(screen.store->PurchasedCase().name, "\"Fable\" Case");
}

TEST_F(CaseLogicTest, StatTrackOnlyForGunsOfRareOrHigherOutsideBarredCollections) {
    struct Case {
        std::string item;
        bool barred;             // the collection has CantBeStattrack
        std::vector<int> after;  // pattern and StatTrack draws the drop must take
        bool stattrack;
    } cases[] = {
        {"AKR \"Swirl\"", false, {7, 3}, true},   // Rare gun with a pattern: pattern, then StatTrack
        {"AKR \"Swirl\"", false, {7, 4}, false},  // the other nine values
        {"AKR \"Swirl\"", true, {7, 3}, false},   // drawn, then forced off
        {"AKR \"Plain\"", false, {}, false},      // Common gun: no draw
        {"Gloves \"Soft\"", false, {}, false},    // knife class
        {"Sticker \"Dot\"", false, {}, false},   {"Charm \"Bell\"", false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item + (c.barred ? " (barred)" : ""));
        screen.game.catalogue->mainDB_[0].CantBeStattrack = c.barred;
        Open("Only " + c.item, 0, c.after);
        ASSERT_EQ(Entries().size(), 1u);
        EXPECT_EQ(Entries()[0].info.name, c.item);
        EXPECT_EQ(Entries()[0].info.stattrack, c.stattrack);
        EXPECT_EQ(Entries()[0].info.pattern, c.after.empty() ? 0 : 7);
        EXPECT_EQ(screen.game.Random().ScriptedLeft(), 0u);
    }
}

TEST_F(CaseLogicTest, AnOpeningGrantsExperienceCountsItsTypeAndReleasesTheControls) {
    Open("\"Fable\" Box", 10000, {});  // Common: AKR "Plain"
    EXPECT_EQ(Entries().back().info.name, "AKR \"Plain\"");
    // Only the second counter, the one for boxes, goes up.
    EXPECT_EQ(screen.game.player->saveData.qtySpins, (std::vector<int32_t>{0, 1, 0, 0}));
    EXPECT_FALSE(screen.screen.casino->IsActiveSelf());
    EXPECT_FALSE(screen.screen.shieldPanel->IsActiveSelf());
    EXPECT_TRUE(screen.screen.openButton->interactable);
    EXPECT_EQ(screen.game.player->saveData.points, 100);
}

TEST_F(CaseLogicTest, TheScreenCannotBeClosedWhileTheStripSpinsAndTheSpinEndsInItsDrop) {
    screen.OpenOwned("\"Fable\" Box");
    screen.ScriptSpin(10000, 0);  // every cell Common: AKR "Plain"
    screen.logic->Spin();
    // Tries to close and to buy once per 60 frames, six times at most. The spin is checked before
    // each try, because the grant closes the screen and the expectation inside would then fail for
    // a good reason.
    for (int second = 0; second < 6 && screen.logic->IsSpinning(); ++second) {
        screen.logic->CloseCasino();
        screen.logic->PurchaseCase();
        EXPECT_TRUE(screen.screen.casino->IsActiveSelf()) << "closed after " << second << " s";
        screen.Frames(60);
    }
    screen.RunUntilStopped();
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0].info.name, "AKR \"Plain\"");
    EXPECT_FALSE(screen.screen.casino->IsActiveSelf()) << "the grant closes the screen";
    EXPECT_FALSE(screen.purchase.panel.mainObject->IsActiveSelf()) << "no purchase panel opened over a spin";
}

TEST_F(CaseLogicTest, EveryFifthOpeningShowsTheCaseInterstitial) {
    screen.Frames(120);  // an interstitial is loaded
    ASSERT_TRUE(screen.interCase->HasInterstitial());
    for (int opening = 1; opening <= 5; ++opening) {
        // A draw of 5000 gives the Rare gun, which takes two more draws: 7 as the pattern and 0
        // for StatTrack, which is not the winning 3.
        Open("\"Fable\" Case", 5000, {7, 0});
        screen.Frames(2);
        EXPECT_EQ(screen.game.services.prefs.GetInt("countcase"), opening);
        // Openings 1 to 4 must leave the network showing nothing; only the fifth may put an ad up.
        EXPECT_EQ(screen.game.services.adNetwork.CurrentlyShowing().has_value(), opening == 5) << opening;
    }
}

TEST_F(CaseLogicTest, ARayThatFindsNoNumberedCellGrantsTheCellTheStripsTravelNames) {
    for (size_t i = 0; i < screen.screen.mainSpinObject->ChildCount(); ++i)
        screen.screen.mainSpinObject->Child(i)->SetName("cell");
    Open("\"Fable\" Case", 5000, {});
    EXPECT_FALSE(screen.logic->IsSpinning());
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0].info.name, CellName(StripMarker::CellUnderMarker(StripX())));
    EXPECT_NE(Entries()[0].type, mainDBTypes::ItemType::Case);
    EXPECT_FALSE(screen.screen.shieldPanel->IsActiveSelf());
    EXPECT_TRUE(screen.screen.openButton->interactable);
    EXPECT_TRUE(platform::Log::Contains("which is not a numbered strip cell"));
}

// Hidden before it moved, the strip stands at its start: the first filled cell is the nearest the
// marker has, and the spin still ends on it rather than keeping the case.
TEST_F(CaseLogicTest, ARayThatHitsNothingGrantsTheCellTheStripsTravelNames) {
    screen.OpenOwned("\"Fable\" Case");
    screen.ScriptSpin(5000, 0);
    screen.logic->Spin();
    screen.screen.mainSpinObject->SetActive(false);  // no collider left under the marker
    screen.RunUntilStopped();
    EXPECT_FALSE(screen.logic->IsSpinning());
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0].info.name, CellName(static_cast<int>(StripLayout::LeadInCells)));
    EXPECT_NE(Entries()[0].type, mainDBTypes::ItemType::Case);
    EXPECT_TRUE(platform::Log::Contains("The stop ray found no strip cell"));
}

}  // namespace

TEST(CaseCounter, SurvivesARestart) {
    testsupport::TempDir dir;
    {
        // The inner scope destroys the first scene before the second one opens the same folder, so
        // the count can reach the second only through what was stored.
        testsupport::CaseScreenScene first(dir.Path());
        first.Load();
        first.OpenOwned("\"Fable\" Case");
        first.ScriptSpin(5000, 0, {7, 0});
        first.logic->Spin();
        first.RunUntilStopped();
    }
    testsupport::CaseScreenScene second(dir.Path());
    // Read before Load and before any spin, so this 1 is the stored value and not a new count.
    EXPECT_EQ(second.game.services.prefs.GetInt("countcase"), 1);
    second.Load();
    second.OpenOwned("\"Fable\" Case");
    second.ScriptSpin(5000, 0, {7, 0});
    second.logic->Spin();
    second.RunUntilStopped();
    EXPECT_EQ(second.game.services.prefs.GetInt("countcase"), 2);
}

// At the maximum, one more opening used to wrap both counters negative (undefined for an int).
TEST(CaseCounter, BothCountersStopAtTheirMaximum) {
    testsupport::TempDir dir;
    testsupport::CaseScreenScene screen(dir.Path());
    screen.Load();
    constexpr int top = std::numeric_limits<int>::max();
    screen.game.services.prefs.SetInt("countcase", top);
    // All four counters start at the limit, so the check holds whichever one this opening would
    // raise.
    screen.game.player->saveData.qtySpins = {top, top, top, top};
    screen.OpenOwned("\"Fable\" Case");
    screen.ScriptSpin(5000, 0, {7, 0});
    screen.logic->Spin();
    screen.RunUntilStopped();
    EXPECT_EQ(screen.game.services.prefs.GetInt("countcase"), top);
    EXPECT_EQ(screen.game.player->saveData.qtySpins, (std::vector<int32_t>{top, top, top, top}));
}
