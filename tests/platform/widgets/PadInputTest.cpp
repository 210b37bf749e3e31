// The pad's part of the scene's input: its presses, when it counts as in use, the left stick moving
// the focus like the d-pad, and the right stick scrolling a list without taking the ring away.
#include "platform/widgets/PadInput.h"

#include <gtest/gtest.h>

#include <vector>

#include "WidgetScene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PointerHandlers.h"
#include "platform/widgets/PointerInput.h"
#include "platform/widgets/Slider.h"

using namespace platform;

namespace {

// A list stand-in: it counts the notches it was scrolled by.
class CountingList : public ComponentOf<CountingList>, public IScrollHandler {
public:
    float notches = 0;
    void OnScroll(const PointerEventData& event) override { notches += event.scrollDelta.y; }
};

class PadInputTest : public widgettest::WidgetScene {
protected:
    GameObject& list = Box(canvas, "List", 0, 0, 1000, 1080);
    GameObject& top = Control(list, "Top", 100, 700);
    GameObject& bottom = Control(list, "Bottom", 100, 300);
    GameObject& volume = Box(canvas, "Volume", 1400, 500, 400, 60);
    CountingList& counting = list.AddComponent<CountingList>();
    std::vector<PadButton> presses;
    Subscription subscription = input.Pad().pressed.Subscribe([this](PadButton b) { presses.push_back(b); });

    void SetUp() override {
        volume.AddComponent<Slider>().SetMaxValue(100);
        scene.Load();
        Frames();
    }
    GameObject& Control(GameObject& parent, const std::string& name, float x, float y) {
        GameObject& object = Box(parent, name, x, y, 300, 100);
        object.AddComponent<Button>();
        return object;
    }
    void Stick(PadStick stick, glm::vec2 position, int frames = 1) {
        input.QueuePadStick(stick, position);
        Frames(frames);
    }
};

TEST_F(PadInputTest, AButtonIsRaisedAndPutsThePadInUse) {
    EXPECT_FALSE(input.Pad().IsInUse());
    input.QueuePadButton(PadButton::B);
    Frames();
    EXPECT_EQ(presses, std::vector<PadButton>{PadButton::B});
    EXPECT_TRUE(input.Pad().IsInUse());
}

TEST_F(PadInputTest, ATiltInsideTheDeadZoneIsNotUse) {
    Stick(PadStick::Right, {0.1f, 0.1f});
    EXPECT_FALSE(input.Pad().IsInUse());
    EXPECT_EQ(input.Axis("Right Stick X"), 0);
    Stick(PadStick::Right, {0.6f, 0});
    EXPECT_TRUE(input.Pad().IsInUse());
    EXPECT_NEAR(input.Axis("Right Stick X"), 0.5f, 1e-5);
}

TEST_F(PadInputTest, TheMouseOrAKeyEndsThePadsUse) {
    struct Case {
        const char* what;
        std::function<void(PointerInput&)> act;
    };
    const Case cases[] = {
        {"a move",
         [](PointerInput& in) {
             in.QueuePointerMove({700, 700});
         }},
        {"a press",
         [](PointerInput& in) {
             in.QueuePointerDown({1500, 900}), in.QueuePointerUp({1500, 900});
         }},
        {"the wheel",
         [](PointerInput& in) {
             in.QueueWheel({0, 1}, in.PointerPosition());
         }},
        {"a key", [](PointerInput& in) { in.QueueKey("Down"); }},
    };
    for (const Case& test : cases) {
        input.QueuePadButton(PadButton::A);
        Frames();
        ASSERT_TRUE(input.Pad().IsInUse()) << test.what;
        test.act(input);
        Frames();
        EXPECT_FALSE(input.Pad().IsInUse()) << test.what;
    }
}

TEST_F(PadInputTest, AKeyAPadButtonStandsForKeepsThePadInUse) {
    input.QueuePadButton(PadButton::A);
    Frames();
    input.PressKey("Down");
    EXPECT_TRUE(input.Pad().IsInUse());
    EXPECT_EQ(input.Keyboard().Focused(), &top) << "the key reached the focus";
}

TEST_F(PadInputTest, TheLeftStickHeldPressesTheDpadsWayAgainAndAgain) {
    Stick(PadStick::Left, {0, -1}, 60);
    ASSERT_GE(presses.size(), 3u);
    for (PadButton press : presses) EXPECT_EQ(press, PadButton::DpadDown);
    Stick(PadStick::Left, {0, 0});
    const size_t held = presses.size();
    Frames(60);
    EXPECT_EQ(presses.size(), held) << "back at the centre it stops";
}

TEST_F(PadInputTest, PageDownScrollsTheFocusedListWithoutTakingTheRingAway) {
    input.PressKey("Down");
    input.PressKey("PageDown");
    Frames();
    EXPECT_LT(counting.notches, 0);
    EXPECT_TRUE(input.Keyboard().IsRingShown());
}

TEST_F(PadInputTest, TheRightStickScrollsTheFocusedControlsListAndTheRingStays) {
    input.PressKey("Down");
    ASSERT_EQ(input.Keyboard().Focused(), &top);
    const glm::vec2 pointer = input.PointerPosition();
    Stick(PadStick::Right, {0, 1}, 31);
    // Half a second at full tilt, a frame behind the stick.
    EXPECT_NEAR(counting.notches, PadInput::ScrollNotchesPerSecond * 0.5f, 0.5f);
    EXPECT_TRUE(input.Keyboard().IsRingShown());
    EXPECT_EQ(input.PointerPosition(), pointer) << "the pointer stays where it was";
    Stick(PadStick::Right, {0, -1}, 61);
    EXPECT_LT(counting.notches, 0) << "down scrolls the other way";
}

TEST_F(PadInputTest, TheRightStickLeavesASliderUnderThePointerAlone) {
    input.QueuePointerMove(volume.WorldRect().Center());
    Frames();
    Stick(PadStick::Right, {0, 1}, 30);
    EXPECT_EQ(volume.GetComponent<Slider>()->Value(), 0);
    EXPECT_EQ(counting.notches, 0);
}

TEST_F(PadInputTest, TheRightStickScrollsTheListUnderThePointerWhenNothingIsFocused) {
    input.QueuePointerMove(bottom.WorldRect().Center());
    Frames();
    Stick(PadStick::Right, {0, -1}, 10);
    EXPECT_LT(counting.notches, 0);
}

}  // namespace
