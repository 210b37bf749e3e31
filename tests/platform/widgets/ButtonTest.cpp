#include "platform/widgets/Button.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "WidgetScene.h"
#include "platform/core/Log.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"

using namespace platform;

class ButtonTest : public widgettest::WidgetScene {
protected:
    // Members are initialised in declaration order, so the box must come before the button and the
    // label that are added to it.
    GameObject& buttonObject = Box(canvas, "Buy", 100, 100, 200, 80);
    Button& button = buttonObject.AddComponent<Button>();
    GameObject& label = MakeLabel();
    int clicks = 0;

    void SetUp() override {
        button.onClick.AddListener([this] { ++clicks; });
        scene.Load();
        Frames();
    }
    GameObject& MakeLabel() {
        GameObject& object = buttonObject.AddChild("Label");
        object.rect = testsupport::BottomLeftRect(20, 20, 160, 40);
        object.AddComponent<Text>().text = "Buy";
        return object;
    }
};

TEST_F(ButtonTest, TapOnTheLabelReachesTheButton) {
    Tap({200, 140});
    EXPECT_EQ(clicks, 1);
    Tap({105, 105});  // on the button's own image, beside the label
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, NonInteractableTakesTheHitButDoesNothing) {
    auto& behind = Box(canvas, "Behind", 0, 0, 2160, 1080);
    // Moved to the bottom of the sibling order, because a later sibling would lie over the button
    // and take the taps itself.
    behind.SetSiblingIndex(0);
    auto& behindButton = behind.AddComponent<Button>();
    int behindClicks = 0;
    behindButton.onClick.AddListener([&] { ++behindClicks; });

    button.interactable = false;
    Tap({200, 140});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(behindClicks, 0) << "the press must not fall through to what is behind";

    button.interactable = true;
    canvas.AddComponent<CanvasGroup>().interactable = false;
    Tap({200, 140});
    EXPECT_EQ(clicks, 0);
    canvas.GetComponent<CanvasGroup>()->interactable = true;
    Tap({200, 140});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ListenersRunInOrderAndAThrowingOneDoesNotStopTheRest) {
    std::vector<int> order;
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([&] { order.push_back(1); });
    button.onClick.AddListener([&] { throw std::runtime_error("listener failed"); });
    button.onClick.AddListener([&] { order.push_back(3); });
    Log::ClearRecent();
    Tap({200, 140});
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_TRUE(Log::Contains("listener failed"));
    EXPECT_EQ(clicks, 0) << "RemoveAllListeners cleared the fixture's listener";
}

TEST_F(ButtonTest, ListenerRewiringDuringAClickAffectsOnlyTheNextClick) {
    int replacement = 0;
    button.onClick.AddListener([&] {
        // Clears the list while it is being run, this listener included. The click in progress
        // must not run the replacement, so that one counts 0 after the first tap and 1 after the
        // second.
        button.onClick.RemoveAllListeners();
        button.onClick.AddListener([&] { ++replacement; });
    });
    Tap({200, 140});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(replacement, 0);
    Tap({200, 140});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(replacement, 1);
}

TEST_F(ButtonTest, ACopiedButtonHasNoListeners) {
    GameObject& copy = scene.Instantiate(buttonObject, canvas);
    auto* copied = copy.GetComponent<Button>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->onClick.ListenerCount(), 0u);
    EXPECT_EQ(button.onClick.ListenerCount(), 1u);
    // The copy sits on top of the original and takes the tap, doing nothing.
    Tap({200, 140});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ReleaseOutsideThePressedButtonIsNoClick) {
    input.QueuePointerDown({200, 140});
    Frames();
    input.QueuePointerUp({600, 600});
    Frames();
    EXPECT_EQ(clicks, 0);
}
