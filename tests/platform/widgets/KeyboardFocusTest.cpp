// Playing without a mouse: Tab order, arrows, pressing, the ring, and a panel taking the focus and
// giving it back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetScene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/KeyboardFocus.h"
#include "platform/widgets/PointerInput.h"
#include "platform/widgets/Slider.h"

using namespace platform;

class KeyboardFocusTest : public widgettest::WidgetScene {
protected:
    // Two rows of two buttons, a switched-off one and one that cannot be pressed, and a slider.
    GameObject& page = Box(canvas, "Page", 0, 0, 2160, 1080);
    GameObject& a = Control(page, "A", 100, 700);
    GameObject& b = Control(page, "B", 600, 700);
    GameObject& c = Control(page, "C", 100, 300);
    GameObject& d = Control(page, "D", 600, 300);
    GameObject& off = Control(page, "Off", 1100, 700);
    GameObject& locked = Control(page, "Locked", 1100, 300);
    GameObject& volume = Box(page, "Volume", 1600, 500, 400, 60);
    std::vector<std::string> pressed;

    void SetUp() override {
        off.SetActive(false);
        locked.GetComponent<Button>()->interactable = false;
        auto& slider = volume.AddComponent<Slider>();
        slider.SetMaxValue(100);
        slider.SetValue(50);
        scene.Load();
        Frames();
    }
    GameObject& Control(GameObject& parent, const std::string& name, float x, float y) {
        GameObject& object = Box(parent, name, x, y, 300, 100);
        object.AddComponent<Button>().onClick.AddListener([this, name] { pressed.push_back(name); });
        return object;
    }
    void Key(const std::string& name) {
        input.QueueKey(name);
        Frames();
    }
    GameObject* Focused() { return input.Keyboard().Focused(); }
};

TEST_F(KeyboardFocusTest, TabGoesThroughWhatATapCouldReachInReadingOrderAndShiftTabBack) {
    std::vector<GameObject*> order;
    for (int i = 0; i < 6; ++i) {
        Key("Tab");
        order.push_back(Focused());
    }
    // The slider sits between the rows' heights, so it comes after the top row.
    EXPECT_EQ(order, (std::vector<GameObject*>{&a, &b, &volume, &c, &d, &a}));
    Key("Shift+Tab");
    EXPECT_EQ(Focused(), &d);
}

TEST_F(KeyboardFocusTest, ArrowsMoveToTheNearestControlThatWayAndASliderTakesLeftAndRight) {
    Key("Tab");
    ASSERT_EQ(Focused(), &a);
    struct Step {
        const char* key;
        GameObject* then;
    };
    const Step steps[] = {{"Right", &b}, {"Down", &d}, {"Left", &c}, {"Up", &a}, {"Up", &a}, {"Left", &a}};
    for (const Step& step : steps) {
        Key(step.key);
        EXPECT_EQ(Focused(), step.then) << step.key << " gave " << (Focused() ? Focused()->Name() : "nothing");
    }
    Key("Right");
    Key("Right");
    ASSERT_EQ(Focused(), &volume);
    Key("Right");
    EXPECT_FLOAT_EQ(volume.GetComponent<Slider>()->Value(), 55);
    Key("Left");
    Key("Left");
    EXPECT_FLOAT_EQ(volume.GetComponent<Slider>()->Value(), 45);
}

TEST_F(KeyboardFocusTest, EnterAndSpacePressTheFocusedControlAndOthersHearTheKeyWasTaken) {
    std::vector<bool> taken;
    const Subscription listening =
        input.keyPressed.Subscribe([this, &taken](const std::string&) { taken.push_back(input.KeyTaken()); });
    Key("Return");
    EXPECT_TRUE(pressed.empty()) << "nothing has the focus yet";
    Key("Tab");
    Key("Return");
    Key("Space");
    EXPECT_EQ(pressed, (std::vector<std::string>{"A", "A"}));
    EXPECT_EQ(taken, (std::vector<bool>{false, true, true, true}));
}

TEST_F(KeyboardFocusTest, TheFocusWearsTheRingUntilTheMouseMovesAndAPressMovesTheFocus) {
    KeyboardFocus& keyboard = input.Keyboard();
    Key("Tab");
    const Image& ring = *a.GetComponent<Image>();
    EXPECT_FLOAT_EQ(ring.borderWidth, keyboard.ringWidth);
    EXPECT_EQ(ring.borderColor, keyboard.ringColor);
    input.QueuePointerMove({1500, 900});
    Frames();
    EXPECT_FLOAT_EQ(ring.borderWidth, 0) << "the ring goes with the mouse";
    EXPECT_EQ(Focused(), &a) << "the focus stays";
    Tap({750, 350});
    EXPECT_EQ(Focused(), &d);
    EXPECT_FALSE(keyboard.IsRingShown());
    Key("Return");
    EXPECT_EQ(pressed, (std::vector<std::string>{"D"})) << "only the tap pressed D; Enter waits for keys to steer";
    Key("Shift+Tab");
    EXPECT_EQ(Focused(), &c) << "the keys go on from where the press left the focus";
    EXPECT_FLOAT_EQ(d.GetComponent<Image>()->borderWidth, 0);
}

TEST_F(KeyboardFocusTest, APanelOverTheFocusTakesItAndGivesItBackWhenItCloses) {
    Key("Tab");
    Key("Tab");
    ASSERT_EQ(Focused(), &b);
    GameObject& panel = Box(canvas, "Panel", 0, 0, 2160, 1080);
    GameObject& ok = Control(panel, "Ok", 900, 500);
    Frames();
    EXPECT_EQ(Focused(), &ok);
    EXPECT_FLOAT_EQ(b.GetComponent<Image>()->borderWidth, 0) << "a covered control wears no ring";
    Key("Tab");
    EXPECT_EQ(Focused(), &ok) << "Tab stays inside the panel";
    panel.SetActive(false);
    Frames();
    EXPECT_EQ(Focused(), &b);
    EXPECT_TRUE(input.Keyboard().IsRingShown());
}

TEST_F(KeyboardFocusTest, AControlUsedUpByItsPressHandsTheFocusToItsNearestNeighbour) {
    d.GetComponent<Button>()->onClick.AddListener([this] { d.GetComponent<Button>()->interactable = false; });
    Key("Tab");
    Key("Right");
    Key("Down");
    ASSERT_EQ(Focused(), &d);
    Key("Return");
    Frames();
    EXPECT_EQ(Focused(), &b) << "B is nearest to D; the first control A is not";
    EXPECT_TRUE(input.Keyboard().IsRingShown());
}

TEST_F(KeyboardFocusTest, AControlUsedUpInsideAPanelDoesNotKeepTheFocusFromComingBack) {
    Key("Tab");
    Key("Tab");
    ASSERT_EQ(Focused(), &b);
    GameObject& panel = Box(canvas, "Panel", 0, 0, 2160, 1080);
    GameObject& take = Control(panel, "Take", 900, 500);
    take.GetComponent<Button>()->onClick.AddListener([&take] { take.SetActive(false); });
    Control(panel, "Close", 900, 200);
    Frames();
    ASSERT_EQ(Focused(), &take);
    Key("Return");
    Frames();
    panel.SetActive(false);
    Frames();
    EXPECT_EQ(Focused(), &b);
}

TEST_F(KeyboardFocusTest, APressWithKeysActsAtTheFocusedControlAndTheNextMouseMoveAtThePointer) {
    input.QueuePointerMove(input.CanvasToScreen({2000, 1000}));
    Frames();
    Key("Tab");
    Key("Right");
    Key("Down");
    ASSERT_EQ(Focused(), &d);
    Key("Return");
    EXPECT_EQ(input.ScreenToCanvas(input.ActionPosition()), d.WorldRect().Center())
        << "a panel opening beside the press opens beside D, not where the mouse was left";
    input.QueuePointerMove(input.CanvasToScreen({1500, 900}));
    Frames();
    EXPECT_EQ(input.ScreenToCanvas(input.ActionPosition()), (glm::vec2{1500, 900}));
}

TEST_F(KeyboardFocusTest, ACoverWithNothingToPressHoldsTheFocusUntilItGoes) {
    Key("Tab");
    ASSERT_EQ(Focused(), &a);
    GameObject& cover = Box(canvas, "Cover", 0, 0, 2160, 1080);
    Frames();
    EXPECT_EQ(Focused(), nullptr);
    cover.SetActive(false);
    Frames();
    EXPECT_EQ(Focused(), &a);
    EXPECT_TRUE(input.Keyboard().IsRingShown());
}

TEST_F(KeyboardFocusTest, APanelLeavingTheTopRowUncoveredTakesTheFocusToItsOwnFirstControl) {
    Key("Tab");
    Key("Down");
    ASSERT_EQ(Focused(), &c);
    GameObject& panel = Box(canvas, "Panel", 0, 0, 2160, 600);
    GameObject& ok = Control(panel, "Ok", 900, 200);
    Frames();
    EXPECT_EQ(Focused(), &ok) << "A and B above the panel stay in reach, yet the panel is what opened";
}
