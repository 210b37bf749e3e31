// The pad's buttons by the game's table: the table itself, the keys it stands for reaching the
// scene, the shoulders and Start pressing tabs a tap could reach, and the hint row following the pad.
#include "ui/PadControls.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerInput.h"
#include "support/BottomLeftRect.h"
#include "ui/PadBindings.h"
#include "ui/ShowWhilePadInUse.h"
#include "ui/SwitchPages.h"

using platform::PadButton;

TEST(PadBindingsTest, EachButtonHasItsActionAndTheKeyItStandsFor) {
    struct Case {
        PadButton button;
        std::optional<PadAction> action;
        std::string key;
    };
    const Case cases[] = {
        {PadButton::A, PadAction::Select, "Return"},
        {PadButton::B, PadAction::Back, "Escape"},
        {PadButton::DpadUp, PadAction::Up, "Up"},
        {PadButton::DpadDown, PadAction::Down, "Down"},
        {PadButton::DpadLeft, PadAction::Left, "Left"},
        {PadButton::DpadRight, PadAction::Right, "Right"},
        {PadButton::LeftShoulder, PadAction::PreviousPage, ""},
        {PadButton::RightShoulder, PadAction::NextPage, ""},
        {PadButton::Start, PadAction::Settings, ""},
        {PadButton::X, std::nullopt, ""},
        {PadButton::Y, std::nullopt, ""},
        {PadButton::Back, std::nullopt, ""},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(PadActionFor(test.button), test.action) << platform::NameOf(test.button);
        if (test.action) {
            EXPECT_EQ(KeyFor(*test.action), test.key) << platform::NameOf(test.button);
        }
    }
}

namespace {

// Three pages with a tab each along the bottom, the last the settings page, and a hint row.
class PadControlsTest : public ::testing::Test {
protected:
    platform::Scene scene;
    platform::PointerInput& input = scene.AddSystem<platform::PointerInput>(scene);
    platform::GameObject& canvas = scene.CreateObject("Canvas");
    platform::GameObject& bar = Box(canvas, "Bar", 0, 0, 2160, 130);
    SwitchPages& tabs = bar.AddComponent<SwitchPages>();
    PadControls& pad = bar.AddComponent<PadControls>();
    platform::GameObject& hints = Box(canvas, "Hints", 0, 130, 2160, 36);
    platform::GameObject& row = Box(hints, "Row", 0, 130, 2160, 36);
    std::vector<std::string> keys;
    platform::Subscription keySubscription =
        input.keyPressed.Subscribe([this](const std::string& key) { keys.push_back(key); });

    void SetUp() override {
        canvas.rect = platform::RectLayout::Stretch();
        for (int i = 0; i < 3; ++i) {
            platform::GameObject& page = Box(canvas, "Page" + std::to_string(i), 0, 130, 2160, 950);
            tabs.pages.push_back(&page.AddComponent<platform::CanvasGroup>());
            platform::GameObject& tab = Box(bar, "Tab" + std::to_string(i), 200 + 600.0f * i, 10, 400, 100);
            tab.AddComponent<platform::Button>().onClick.AddListener([this, i] { tabs.Switch(i); });
            tabs.buttons.push_back(tab.GetComponent<platform::Image>());
        }
        pad.tabs = &tabs;
        pad.settingsPage = 2;
        row.GetComponent<platform::Image>()->raycastTarget = false;
        hints.AddComponent<ShowWhilePadInUse>().shown = &row;
        scene.Load();
        scene.Frame(1.0 / 60);
        tabs.Switch(0);
    }
    platform::GameObject& Box(platform::GameObject& parent, std::string name, float x, float y, float w, float h) {
        platform::GameObject& object = parent.AddChild(std::move(name));
        object.rect = testsupport::BottomLeftRect(x, y, w, h);
        object.AddComponent<platform::Image>();
        return object;
    }
    void Press(PadButton button) {
        input.QueuePadButton(button);
        scene.Frame(1.0 / 60);
    }
};

}  // namespace

TEST_F(PadControlsTest, AButtonThatStandsForAKeyIsHeardAsThatKey) {
    Press(PadButton::A);
    Press(PadButton::B);
    Press(PadButton::DpadLeft);
    Press(PadButton::X);
    EXPECT_EQ(keys, (std::vector<std::string>{"Return", "Escape", "Left"}));
}

TEST_F(PadControlsTest, TheShouldersGoToTheNeighbouringPageAndStopAtTheEnds) {
    struct Step {
        PadButton button;
        int page;
    };
    const Step steps[] = {{PadButton::LeftShoulder, 0},  {PadButton::RightShoulder, 1}, {PadButton::RightShoulder, 2},
                          {PadButton::RightShoulder, 2}, {PadButton::LeftShoulder, 1},  {PadButton::Start, 2},
                          {PadButton::Start, 2}};
    for (const Step& step : steps) {
        Press(step.button);
        EXPECT_EQ(tabs.currentPage, step.page) << platform::NameOf(step.button);
    }
}

TEST_F(PadControlsTest, ATabCoveredByAPanelIsNotPressed) {
    Box(canvas, "Panel", 0, 0, 2160, 1080);
    Press(PadButton::RightShoulder);
    Press(PadButton::Start);
    EXPECT_EQ(tabs.currentPage, 0);
}

TEST_F(PadControlsTest, TheHintRowShowsOnThePadsUseAndGoesWhenTheMouseMovesOrPresses) {
    EXPECT_FALSE(row.IsActiveSelf()) << "nothing pressed on a pad yet";
    Press(PadButton::DpadDown);
    EXPECT_TRUE(row.IsActiveSelf());
    input.QueuePointerMove({500, 500});
    scene.Frame(1.0 / 60);
    EXPECT_FALSE(row.IsActiveSelf()) << "the mouse moved";
    Press(PadButton::RightShoulder);
    EXPECT_TRUE(row.IsActiveSelf());
    input.QueuePointerDown({500, 500});
    input.QueuePointerUp({500, 500});
    scene.Frame(1.0 / 60);
    EXPECT_FALSE(row.IsActiveSelf()) << "the mouse pressed";
}

TEST_F(PadControlsTest, ATapReachesTheTabsUnderTheShownHintRow) {
    Press(PadButton::A);
    ASSERT_TRUE(row.IsActiveSelf());
    for (platform::Image* tab : tabs.buttons) EXPECT_TRUE(input.IsTappable(tab->Object()));
}
