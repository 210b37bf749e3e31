/*
 * Checks that a section switch in SwitchPages runs the leavingSection hook, which hides the market
 * screen and the filter panel, while an ordinary page switch leaves the market open. The fixture
 * wires three pages and tabs to that hook; each test adds its own market components afterwards.
 */
#include <gtest/gtest.h>

#include "market/Filter.h"
#include "market/StoreEngine.h"
#include "platform/core/Scene.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "ui/SwitchPages.h"

namespace {

// The shop's section tabs as the scene wires them: leaving a section closes the market's screens.
struct ShopSectionsTest : ::testing::Test {
    // Must come before tabs, whose initialiser creates an object in it.
    platform::Scene scene;
    SwitchPages* tabs = &scene.CreateObject("Tabs").AddComponent<SwitchPages>();

    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            tabs->pages.push_back(
                &scene.CreateObject("Page" + std::to_string(i)).AddComponent<platform::CanvasGroup>());
            tabs->buttons.push_back(&scene.CreateObject("Tab" + std::to_string(i)).AddComponent<platform::Image>());
        }
        // Set before any store exists, which works because the hook is first called at a switch.
        tabs->leavingSection = StoreEngine::CloseMarketScreens;
        scene.Load();
    }
    bool Shown(int page) const {
        const platform::CanvasGroup& group = *tabs->pages[static_cast<size_t>(page)];
        return group.alpha == 1 && group.blocksRaycasts && group.Object().IsActiveSelf();
    }
};

}  // namespace

TEST_F(ShopSectionsTest, EverySectionSwitchClosesTheMarketScreenAndTheFilterPanelEvenToTheShownSection) {
    platform::GameObject& managers = scene.CreateObject("Managers");
    auto& store = managers.AddComponent<StoreEngine>();
    auto& filter = managers.AddComponent<Filter>();
    store.market = &scene.CreateObject("Market");
    filter.filterMain = &scene.CreateObject("FilterPanel");
    // The components were added after the load, so a frame passes before the switch relies on
    // them.
    scene.Frame(1.0 / 60);
    tabs->type = SwitchPages::Type::Sections;
    tabs->Switch(0);
    EXPECT_FALSE(store.market->IsActiveSelf());
    EXPECT_FALSE(filter.filterMain->IsActiveSelf());
    EXPECT_TRUE(Shown(0));

    store.market->SetActive(true);
    filter.filterMain->SetActive(true);
    // Shown also requires the page's object to be active, so the switch has to turn it back on.
    tabs->pages[2]->Object().SetActive(false);  // a section the filter had replaced
    tabs->Switch(2);
    EXPECT_FALSE(store.market->IsActiveSelf());
    EXPECT_FALSE(filter.filterMain->IsActiveSelf());
    EXPECT_TRUE(Shown(2));
    // Tab 0 is no longer selected and shows the dimmed colour.
    EXPECT_EQ(tabs->buttons[0]->color, (platform::Color{0, 0, 0, 125.0f / 255}));
}

TEST_F(ShopSectionsTest, PageSwitchesLeaveTheMarketScreenAlone) {
    platform::GameObject& managers = scene.CreateObject("Managers");
    auto& store = managers.AddComponent<StoreEngine>();
    store.market = &scene.CreateObject("Market");
    scene.Frame(1.0 / 60);
    // The type is left at its default here, unlike the Sections value set in the test above.
    tabs->Switch(1);
    EXPECT_TRUE(store.market->IsActiveSelf());
}
