#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Scene.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "ui/SwitchPages.h"
#include "ui/TabHighlight.h"

namespace {

struct SwitchPagesTest : ::testing::Test {
    platform::Scene scene;
    SwitchPages* tabs = &scene.CreateObject("Tabs").AddComponent<SwitchPages>();

    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            tabs->pages.push_back(
                &scene.CreateObject("Page" + std::to_string(i)).AddComponent<platform::CanvasGroup>());
            tabs->buttons.push_back(&scene.CreateObject("Tab" + std::to_string(i)).AddComponent<platform::Image>());
        }
        scene.Load();
    }
    bool Shown(int page) const {
        const platform::CanvasGroup& group = *tabs->pages[static_cast<size_t>(page)];
        return group.alpha == 1 && group.blocksRaycasts && group.Object().IsActiveSelf();
    }
};

const platform::Color Selected{0, 0, 0, 50.0f / 255};
const platform::Color Unselected{10.0f / 255, 10.0f / 255, 10.0f / 255, 100.0f / 255};

}  // namespace

TEST_F(SwitchPagesTest, ShowsOnePageAndMarksItsTabWhileHiddenPagesStayActive) {
    tabs->Switch(2);
    EXPECT_EQ(tabs->currentPage, 2);
    EXPECT_TRUE(Shown(2));
    EXPECT_EQ(tabs->pages[0]->alpha, 0);
    EXPECT_FALSE(tabs->pages[0]->blocksRaycasts);
    EXPECT_TRUE(tabs->pages[0]->Object().IsActiveSelf());
    EXPECT_EQ(tabs->buttons[0]->color, Unselected);
    EXPECT_EQ(tabs->buttons[2]->color, Selected);
}

TEST_F(SwitchPagesTest, SwitchingToTheShownPageLeavesItShown) {
    tabs->Switch(1);
    // Guards the order of work inside Switch: showing the new page and then hiding the old one
    // would leave page 1 hidden, as both are the same.
    tabs->Switch(1);
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(tabs->buttons[1]->color, Selected);
}

TEST_F(SwitchPagesTest, AnIndexOutsideTheTabsChangesNothing) {
    tabs->Switch(1);
    // Valid indices are 0 to 2, so 3 and -1 are the nearest values outside at either end.
    tabs->Switch(3);
    tabs->Switch(-1);
    EXPECT_EQ(tabs->currentPage, 1);
    EXPECT_TRUE(Shown(1));
    tabs->currentPage = 7;  // a scene value outside the tabs: the switch still shows the new page
    tabs->Switch(0);
    EXPECT_TRUE(Shown(0));
}

TEST_F(SwitchPagesTest, SectionsAreShownAsActiveObjectsWithTheirOwnTabShade) {
    tabs->type = SwitchPages::Type::Sections;
    // The object is switched off first, so Shown can hold only if Switch activates it again.
    tabs->pages[1]->Object().SetActive(false);
    tabs->Switch(1);
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(tabs->buttons[0]->color, (platform::Color{0, 0, 0, 125.0f / 255}));
}

TEST_F(SwitchPagesTest, EverySectionSwitchCallsTheLeavingHookBeforeTheSectionShowsAndPageSwitchesDoNot) {
    int calls = 0;
    std::vector<bool> targetShownWhenCalled;
    // The hook records whether section 2 is already shown at the moment of the call. It captures
    // locals by reference, so it must not run after this test's body ends.
    tabs->leavingSection = [this, &calls, &targetShownWhenCalled] {
        ++calls;
        targetShownWhenCalled.push_back(Shown(2));
    };
    tabs->Switch(1);
    EXPECT_EQ(calls, 0);
    tabs->type = SwitchPages::Type::Sections;
    tabs->Switch(0);
    // Switching to the section already shown counts as leaving too, which makes two calls.
    tabs->Switch(0);
    EXPECT_EQ(calls, 2);
    // Deactivated beforehand so that section 2 is certainly not shown yet. Only the last recorded
    // value is judged, as that is the call made by the switch to it.
    tabs->pages[2]->Object().SetActive(false);
    tabs->Switch(2);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(targetShownWhenCalled.back());
    EXPECT_TRUE(Shown(2));
}

TEST(TabHighlightTest, TheMarkerFollowsTheCurrentTab) {
    platform::Scene scene;
    platform::GameObject& bar = scene.CreateObject("Bar");
    auto& tabs = bar.AddComponent<SwitchPages>();
    auto& highlight = bar.AddComponent<TabHighlight>();
    highlight.switcher = &tabs;
    highlight.marker = &bar.AddChild("Marker");
    for (int i = 0; i < 3; ++i) {
        // The switcher gets pages but no buttons here, so Switch must work without a button for
        // each page.
        tabs.pages.push_back(&scene.CreateObject("Page" + std::to_string(i)).AddComponent<platform::CanvasGroup>());
        platform::GameObject& tab = bar.AddChild("Tab" + std::to_string(i));
        tab.rect.anchoredPosition.x = 100.0f * static_cast<float>(i);
        highlight.tabs.push_back(&tab);
    }
    scene.Load();
    tabs.Switch(2);
    scene.Frame(1.0 / 60);
    EXPECT_EQ(highlight.marker->rect.anchoredPosition.x, 200);
    // Written directly, without Switch, so the highlight has to notice the change by reading
    // currentPage in the next frame.
    tabs.currentPage = 9;  // no such tab: no marker
    scene.Frame(1.0 / 60);
    EXPECT_FALSE(highlight.marker->IsActiveSelf());
}

TEST_F(SwitchPagesTest, EveryPageSwitchIsAnnouncedButARefusedOneIsNot) {
    int switches = 0;
    // Declared after the counter its callback captures, so it is destroyed before the counter.
    const platform::Subscription subscription = tabs->OnPageSwitched.Subscribe([&switches] { ++switches; });
    tabs->Switch(1);
    tabs->Switch(1);  // the shown page again: still a switch, so a selection mode ends
    EXPECT_EQ(switches, 2);
    tabs->Switch(7);
    EXPECT_EQ(switches, 2);
}
