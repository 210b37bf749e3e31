#include "platform/widgets/Slider.h"

#include <gtest/gtest.h>

#include <cmath>

#include <vector>

#include "WidgetScene.h"

using namespace platform;

class SliderTest : public widgettest::WidgetScene {
protected:
    GameObject& sliderObject = Box(canvas, "Qty", 100, 100, 1000, 40);
    Slider& slider = sliderObject.AddComponent<Slider>();
    std::vector<float> notified;

    void SetUp() override {
        slider.SetMaxValue(100);
        slider.SetMinValue(1);
        slider.SetWholeNumbers(true);
        // The listener writes to the fixture's vector; tests that compare the whole list clear it
        // first to drop what earlier calls added.
        slider.onValueChanged.AddListener([this](float value) { notified.push_back(value); });
        scene.Load();
        Frames();
    }
};

TEST_F(SliderTest, WholeNumberValuesAreRoundedAndClamped) {
    struct Case {
        float input;
        float expected;
    } cases[] = {{5, 5}, {5.4f, 5}, {5.6f, 6}, {0, 1}, {-30, 1}, {100, 100}, {100.4f, 100}, {250, 100}, {1.5f, 2}};
    for (const Case& c : cases) {
        slider.SetValue(c.input);
        EXPECT_EQ(slider.Value(), c.expected) << c.input;
    }
}

TEST_F(SliderTest, FractionalSliderClampsWithoutRounding) {
    slider.SetWholeNumbers(false);
    slider.SetValue(2.75f);
    EXPECT_FLOAT_EQ(slider.Value(), 2.75f);
    slider.SetValue(1000);
    EXPECT_FLOAT_EQ(slider.Value(), 100);
}

TEST_F(SliderTest, NotifiesOnlyOnRealChangesAndNotForSilentSets) {
    notified.clear();
    slider.SetValue(10);
    slider.SetValue(10.2f);  // rounds to the same value
    // The silent call does change the value, so the SetValue(20) after it is no change and stays
    // silent too.
    slider.SetValueWithoutNotify(20);
    slider.SetValue(20);
    slider.SetValue(30);
    EXPECT_EQ(notified, (std::vector<float>{10, 30}));
}

TEST_F(SliderTest, ShrinkingTheRangeReclampsAndNotifies) {
    slider.SetValue(80);
    notified.clear();
    // Lowering the maximum below the current 80 moves the value to 50, and listeners hear of it as
    // of any other change.
    slider.SetMaxValue(50);
    EXPECT_EQ(slider.Value(), 50);
    EXPECT_EQ(notified, (std::vector<float>{50}));
}

TEST_F(SliderTest, NotANumberIsRefused) {
    slider.SetValue(7);
    // NaN can be neither ordered nor rounded, so the call must leave the old value.
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(slider.Value(), 7);
}

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointer) {
    // 1..100 over 1000 units from x = 100: x = 100 + 10 (v - 1) / 0.99
    input.QueuePointerDown({600, 120});
    Frames();
    EXPECT_EQ(slider.Value(), 51);       // halfway: 1 + 49.5, rounded
    input.QueuePointerMove({603, 120});  // a few pixels already move a slider
    Frames();
    EXPECT_EQ(slider.Value(), 51);
    input.QueuePointerMove({1090, 300});  // leaving its rectangle keeps dragging
    Frames();
    EXPECT_EQ(slider.Value(), 99);
    input.QueuePointerMove({2000, 300});
    Frames();
    EXPECT_EQ(slider.Value(), 100);
    input.QueuePointerUp({0, 300});
    Frames();
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_EQ(notified.back(), 1);
}

TEST_F(SliderTest, NonInteractableIgnoresThePointer) {
    slider.SetValue(10);
    slider.interactable = false;
    // Without the flag this drag would end at 1 + 0.9 x 99 = 90.1, so an unchanged 10 shows that
    // it was ignored.
    Drag({150, 120}, {1000, 120});
    EXPECT_EQ(slider.Value(), 10);
}

TEST_F(SliderTest, FillAndHandleFollowTheValueAndCopiesPointAtTheirOwn) {
    GameObject& fill = sliderObject.AddChild("Fill");
    GameObject& handle = sliderObject.AddChild("Handle");
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    // Going to 100 first makes the next call a real change, whatever the value was before.
    slider.SetValue(100);
    slider.SetValue(34);  // normalized (34 - 1) / 99 = 1/3
    EXPECT_FLOAT_EQ(fill.rect.anchorMax.x, 1.0f / 3);
    EXPECT_FLOAT_EQ(handle.rect.anchorMin.x, 1.0f / 3);

    GameObject& copy = scene.Instantiate(sliderObject, canvas);
    auto* copied = copy.GetComponent<Slider>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->fillRect, copy.ChildNamed("Fill"));
    EXPECT_EQ(copied->handleRect, copy.ChildNamed("Handle"));
    EXPECT_EQ(copied->Value(), 34);
    // Moving the copy must leave the first slider's fill at 1/3, which shows that they share no
    // child.
    copied->SetValue(100);
    EXPECT_FLOAT_EQ(copy.ChildNamed("Fill")->rect.anchorMax.x, 1);
    EXPECT_FLOAT_EQ(fill.rect.anchorMax.x, 1.0f / 3);
}

TEST_F(SliderTest, TheHandleStaysOnTheTrackAtEveryValue) {
    GameObject& handle = sliderObject.AddChild("Handle");
    // A handle 60 wide needs 30 units on either side of its centre, so on the track from 100 to
    // 1100 the centre runs from 130 to 1070.
    handle.rect = RectLayout::Centered({0, 0}, {60, 60});
    slider.handleRect = &handle;
    const Rect track = sliderObject.WorldRect();
    struct Case {
        float value;
        float centreX;  // where the handle's centre belongs
    } cases[] = {{1, track.x + 30}, {100, track.x + track.width - 30}, {50.5f, track.x + track.width / 2}};
    // Needed for the middle case: 50.5 is exactly half way, (50.5 - 1) / 99 = 0.5, and would
    // otherwise be rounded to 51.
    slider.SetWholeNumbers(false);
    slider.SetValue(20);
    for (const Case& c : cases) {
        slider.SetValue(c.value);
        const Rect placed = handle.WorldRect();
        EXPECT_GE(placed.x, track.x - 1e-3f) << c.value;
        EXPECT_LE(placed.x + placed.width, track.x + track.width + 1e-3f) << c.value;
        EXPECT_NEAR(placed.x + placed.width / 2, c.centreX, 1e-2f) << c.value;
    }
}

TEST_F(SliderTest, EachWheelNotchOverTheSliderMovesATwentiethOfTheRange) {
    slider.SetValue(50);
    input.QueueWheel({0, 1}, {600, 120});
    Frames();
    EXPECT_EQ(slider.Value(), 55) << "99 / 20 rounds to a step of 5";
    input.QueueWheel({0, -3}, {600, 120});
    Frames();
    EXPECT_EQ(slider.Value(), 40);
    input.QueueWheel({2, 0}, {600, 120});  // a tilted wheel: right raises
    Frames();
    EXPECT_EQ(slider.Value(), 50);
    input.QueueWheel({0, 40}, {600, 120});
    Frames();
    EXPECT_EQ(slider.Value(), 100) << "clamped";

    slider.SetWholeNumbers(false);
    slider.SetValue(10);
    input.QueueWheel({0, 1}, {600, 120});
    Frames();
    EXPECT_FLOAT_EQ(slider.Value(), 14.95f);

    slider.interactable = false;
    input.QueueWheel({0, 1}, {600, 120});
    Frames();
    EXPECT_FLOAT_EQ(slider.Value(), 14.95f) << "a switched-off slider takes no wheel";
}
