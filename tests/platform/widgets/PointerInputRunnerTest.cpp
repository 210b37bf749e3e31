#include <gtest/gtest.h>

#include <string>

#include "WidgetScene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/PointerInput.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

using namespace platform;

class PointerInputRunnerTest : public widgettest::WidgetScene {
protected:
    GameObject& page = Box(canvas, "Page", 0, 0, 2160, 1080);
    GameObject& buy = Box(page, "Buy", 100, 100, 300, 100);
    int clicks = 0;

    void SetUp() override {
        buy.AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
        scene.Load();
        Frames();
    }
    // The cap of 100 rounds keeps a queue that never drains from hanging the test run.
    void RunUntilIdle() {
        for (int guard = 0; input.HasPendingInput() && guard < 100; ++guard) Frames();
    }
};

TEST_F(PointerInputRunnerTest, TapTakesEffectOnTheNextFrame) {
    const InputResult result = input.TapObject(buy);
    ASSERT_TRUE(result) << result.reason;
    EXPECT_EQ(result.hit, &buy);
    EXPECT_EQ(clicks, 0);
    Frames();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(input.HasPendingInput());
}

TEST_F(PointerInputRunnerTest, TapOnAChildOfTheTargetCounts) {
    GameObject& label = buy.AddChild("Label");
    label.rect = RectLayout::Stretch();
    label.AddComponent<Text>().text = "Buy";
    ASSERT_TRUE(input.TapObject(buy));
    Frames();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInputRunnerTest, InactiveTargetIsRefusedNamingWhatIsOff) {
    page.SetActive(false);
    const InputResult result = input.TapObject(buy);
    EXPECT_FALSE(result);
    EXPECT_NE(result.reason.find("Canvas/Page/Buy is inactive"), std::string::npos) << result.reason;
    // The ancestor that was switched off is named as well as the target, since the button's own
    // flag is still on.
    EXPECT_NE(result.reason.find("Canvas/Page is switched off"), std::string::npos) << result.reason;
    EXPECT_FALSE(input.HasPendingInput());
}

TEST_F(PointerInputRunnerTest, CoveredTargetIsRefusedNamingWhatIsOnTop) {
    // Added to the canvas after the page, so it is drawn over the page's subtree, and it spans the
    // button's centre at (250, 150).
    Box(canvas, "Popup", 0, 0, 1000, 1000);
    const InputResult result = input.TapObject(buy);
    EXPECT_FALSE(result);
    ASSERT_NE(result.hit, nullptr);
    EXPECT_EQ(result.hit->Name(), "Popup");
    EXPECT_NE(result.reason.find("covered by Canvas/Popup"), std::string::npos) << result.reason;
    Frames();
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerInputRunnerTest, TargetThatTakesNoInputIsRefused) {
    GameObject& group = page.AddChild("Group");  // no graphic, nothing under its centre
    group.rect = testsupport::BottomLeftRect(1500, 500, 100, 100);
    const InputResult result = input.TapObject(group);
    EXPECT_FALSE(result);
    EXPECT_NE(result.reason.find("takes no pointer input"), std::string::npos) << result.reason;
    EXPECT_NE(result.reason.find("land on Canvas/Page"), std::string::npos) << result.reason;
}

TEST_F(PointerInputRunnerTest, DragMovesASliderAcrossFrames) {
    GameObject& sliderObject = Box(page, "Qty", 500, 500, 1000, 40);
    auto& slider = sliderObject.AddComponent<Slider>();
    slider.SetMaxValue(100);
    slider.SetWholeNumbers(true);
    // The slider is 1000 wide and its values run up to 100, so a press at its centre gives 50 and
    // moving 250 to the right adds 25.
    ASSERT_TRUE(input.DragObject(sliderObject, 250, 0));
    Frames();
    EXPECT_EQ(slider.Value(), 50);  // pressed at the centre
    EXPECT_TRUE(input.IsPointerDown());
    RunUntilIdle();
    EXPECT_EQ(slider.Value(), 75);
    EXPECT_FALSE(input.IsPointerDown());
}

TEST_F(PointerInputRunnerTest, TypeReplacesTheFieldsText) {
    GameObject& fieldObject = Box(page, "Name", 600, 100, 400, 80);
    auto& field = fieldObject.AddComponent<InputField>();
    field.SetText("Player");
    ASSERT_TRUE(input.TypeInto(fieldObject, "Алиса"));
    Frames();
    EXPECT_EQ(field.GetText(), "Алиса");
    EXPECT_TRUE(field.IsFocused());
    input.QueueKey("Return");
    Frames();
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(PointerInputRunnerTest, TypeRefusesWhatIsNoUsableField) {
    // The button object has no field, so the refusal comes back as a reason, not as an exception.
    EXPECT_NE(input.TypeInto(buy, "x").reason.find("has no input field"), std::string::npos);
    GameObject& fieldObject = Box(page, "Name", 600, 100, 400, 80);
    fieldObject.AddComponent<InputField>().interactable = false;
    const InputResult result = input.TypeInto(fieldObject, "x");
    EXPECT_FALSE(result);
    EXPECT_NE(result.reason.find("not interactable"), std::string::npos) << result.reason;
}
