#include <gtest/gtest.h>

#include "market/Filter.h"
#include "market/InitMarket.h"
#include "market/MarketFixture.h"
#include "platform/services/Services.h"
#include "platform/widgets/RecyclingListView.h"

namespace {

using testsupport::MarketFixture;

// The small catalogue's trading place: AKR Plain (Common), AKR Swirl (Rare, pattern) and its StatTrack
// twin, Gloves (Epic), a sticker and a charm (both Rare), all of collection Fable.
class FilterTest : public MarketFixture {
protected:
    void BeforeLoad() override {
        platform::GameObject& panel = game.scene.CreateObject("FilterPanel");
        filter = &game.managers->AddComponent<Filter>();
        filter->filterMain = &panel;
        for (const auto& group :
             {std::vector<std::string>{"Item_AKR", "Item_AKR12", "Item_Gloves"},
              std::vector<std::string>{"Rarity_Rare", "Rarity_Epic", "Rarity_Legendary"},
              std::vector<std::string>{"Collection_Fable", "Collection_Empire"},
              std::vector<std::string>{"Category_StatTrack", "Category_Pattern", "Category_Plain"}}) {
            platform::GameObject& chips = panel.AddChild("Group");
            for (const std::string& name : group) chips.AddChild(name).AddComponent<platform::Button>();
            filter->filtres.push_back(&chips);
        }
        filter->categories = &panel.AddChild("Selected");
        section = &game.scene.CreateObject("Section");
        filter->section = section;
        filter->marketCategories = &section->AddChild("Mirror");
        filter->filterButton = &filter->marketCategories->AddChild("FilterButton");
        platform::GameObject& scroll = section->AddChild("Scroll");
        auto& list = scroll.AddComponent<platform::RecyclingListView>();
        list.cellSize = {100, 100};
        list.EnsureViewport();
        scroll.AddComponent<InitMarket>().item = &scroll.AddChild("Template");
        scroll.Child(scroll.ChildCount() - 1)->SetActive(false);
        store->scroll = &scroll;
        panel.SetActive(false);
    }

    void Tap(const std::string& chip) {
        for (platform::GameObject* group : filter->filtres)
            if (platform::GameObject* found = group->ChildNamed(chip))
                found->GetComponent<platform::Button>()->onClick.Invoke();
    }
    void Open() {
        filter->OpenCloseFilter();
        ASSERT_TRUE(filter->filterMain->IsActiveSelf());
        ASSERT_FALSE(section->IsActiveSelf());
    }
    void Apply() {
        filter->RunFilter();
        game.Frames(1);
    }
    int GridCount() const { return store->scroll->GetComponent<platform::RecyclingListView>()->TotalCount(); }
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const StoreItem& entry : store->viewItems)
            names.push_back(entry.itemInfo.info.name + (entry.itemInfo.info.stattrack ? " ST" : ""));
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> ChildNames(const platform::GameObject* row) const {
        std::vector<std::string> names;
        for (size_t i = 0; i < row->ChildCount(); ++i) names.push_back(row->Child(i)->Name());
        return names;
    }
    platform::Prefs& Prefs() { return game.services.prefs; }

    Filter* filter = nullptr;
    platform::GameObject* section = nullptr;
};

TEST_F(FilterTest, ARarityAndACollectionShowOnlyTheirEntriesAndMirrorTheChips) {
    Open();
    Tap("Rarity_Rare");
    Tap("Collection_Fable");
    Apply();
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"AKR \"Swirl\"", "AKR \"Swirl\" ST", "Charm \"Bell\"", "Sticker \"Dot\""}));
    EXPECT_EQ(GridCount(), 4);
    EXPECT_FALSE(filter->filterMain->IsActiveSelf());
    EXPECT_TRUE(section->IsActiveSelf());
    EXPECT_EQ(ChildNames(filter->marketCategories),
              (std::vector<std::string>{"FilterButton", "Rarity_Rare", "Collection_Fable"}));
    EXPECT_EQ(filter->marketCategories->Child(1)->GetComponent<platform::Button>()->onClick.ListenerCount(), 0u)
        << "the mirror is not interactive";
    EXPECT_EQ(Prefs().GetInt("outfilter"), 1);
}

TEST_F(FilterTest, TappingASelectedChipAgainAddsNoSecondCopy) {
    Tap("Item_AKR");
    Tap("Item_AKR");
    EXPECT_EQ(ChildNames(filter->categories), std::vector<std::string>{"Item_AKR"});
    EXPECT_EQ(filter->item, std::vector<std::string>{"Item_AKR"});
}

TEST_F(FilterTest, DeselectingTheLongerTypeDropsTheShorterSelectionButNotItsCopy) {
    Tap("Item_AKR");
    Tap("Item_AKR12");
    // Taps the copy in the selected row, because that is what deselects; a second tap on the
    // panel's chip changes nothing, as the previous test shows.
    filter->categories->ChildNamed("Item_AKR12")->GetComponent<platform::Button>()->onClick.Invoke();
    game.Frames(1);
    EXPECT_TRUE(filter->item.empty());
    EXPECT_EQ(ChildNames(filter->categories), std::vector<std::string>{"Item_AKR"});
}

TEST_F(FilterTest, NothingSelectedShowsEverythingAndIsNotCounted) {
    Tap("Rarity_Epic");
    Open();
    Apply();
    ASSERT_EQ(Shown().size(), 1u);
    ASSERT_EQ(Prefs().GetInt("outfilter"), 1);
    filter->DeleteAllFilt();
    game.Frames(1);
    EXPECT_TRUE(filter->categories->ChildCount() == 0);
    EXPECT_EQ(Shown().size(), 1u) << "the list waits for the next apply";
    Open();
    Apply();
    // With no chip selected the whole catalogue of six returns, and the counter below stays at the
    // 1 left by the Epic run.
    EXPECT_EQ(Shown().size(), 6u);
    EXPECT_EQ(GridCount(), 6);
    EXPECT_FALSE(filter->filterMain->IsActiveSelf());
    EXPECT_EQ(ChildNames(filter->marketCategories), std::vector<std::string>{"FilterButton"});
    EXPECT_EQ(Prefs().GetInt("outfilter"), 1);
}

TEST_F(FilterTest, NoMatchClosesThePanelLeavesAnEmptyGridAndIsNotCounted) {
    Open();
    Tap("Collection_Empire");
    Apply();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(GridCount(), 0);
    EXPECT_FALSE(filter->filterMain->IsActiveSelf());
    // The key is not even written as 0, so a run without a result leaves the counter alone.
    EXPECT_FALSE(Prefs().HasKey("outfilter"));
}

TEST_F(FilterTest, CategoriesStatTrackAndPatternTogetherOrPlainAlone) {
    Tap("Category_StatTrack");
    Tap("Category_Pattern");
    Open();
    Apply();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"AKR \"Swirl\"", "AKR \"Swirl\" ST"}));
    filter->DeleteAllFilt();
    Tap("Category_Plain");
    Open();
    Apply();
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"AKR \"Plain\"", "Charm \"Bell\"", "Gloves \"Soft\"", "Sticker \"Dot\""}));
}

TEST_F(FilterTest, TheFifthFilteringWithAResultShowsAnInterstitial) {
    // Starting from 3, the first apply counts 4 and asks for nothing; the second counts 5 and
    // asks. The Gloves chip stays selected for both.
    Prefs().SetInt("outfilter", 3);
    Tap("Item_Gloves");
    Open();
    Apply();
    EXPECT_FALSE(InterstitialAsked());
    Open();
    Apply();
    EXPECT_TRUE(InterstitialAsked());
    EXPECT_EQ(Prefs().GetInt("outfilter"), 5);
}

TEST_F(FilterTest, TheGridReEnabledAfterTheListChangedTakesTheNewCount) {
    // Shortens the list without telling the grid, so the new count can arrive through the off and
    // on switch below.
    store->viewItems.resize(2);
    store->scroll->SetActive(false);
    store->scroll->SetActive(true);
    EXPECT_EQ(GridCount(), 2);
}

}  // namespace
