#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "ui/FlowLayout.h"

TEST(FlowLayoutTest, BoxesFillALineAndWrapBelowTheTallestOfIt) {
    const std::vector<glm::vec2> positions = FlowPositions({{100, 40}, {100, 60}, {100, 40}, {50, 40}}, 330, {10, 5});
    ASSERT_EQ(positions.size(), 4u);
    EXPECT_EQ(positions[0], glm::vec2(0, 0));
    EXPECT_EQ(positions[1], glm::vec2(110, 0));
    EXPECT_EQ(positions[2], glm::vec2(220, 0));  // ends at 320, inside 330
    EXPECT_EQ(positions[3], glm::vec2(0, 65));   // below the 60-high box
}

TEST(FlowLayoutTest, ABoxWiderThanTheLineTakesALineOfItsOwn) {
    // The first box stays at y = 0 although it is too wide, so no empty line is left above it.
    const std::vector<glm::vec2> positions = FlowPositions({{500, 40}, {500, 40}}, 300, {10, 10});
    EXPECT_EQ(positions[0], glm::vec2(0, 0));
    EXPECT_EQ(positions[1], glm::vec2(0, 50));
}

TEST(FlowLayoutTest, ChildrenBeingDestroyedOrHiddenTakeNoRoom) {
    platform::Scene scene;
    platform::GameObject& row = scene.CreateObject("Row");
    row.rect = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {1000, 100}};
    auto& layout = row.AddComponent<FlowLayout>();
    layout.spacing = {10, 10};
    for (const char* name : {"A", "B", "C", "D"}) row.AddChild(name).rect.sizeDelta = {100, 40};
    scene.Load();
    row.Child(1)->SetActive(false);
    // No frame runs after Destroy and C is still child 2 below, so Arrange has to skip A while it
    // is in the list, as well as the hidden B.
    scene.Destroy(*row.Child(0));
    layout.Arrange();
    EXPECT_EQ(row.Child(2)->rect.anchoredPosition, glm::vec2(0, 0));
    EXPECT_EQ(row.Child(3)->rect.anchoredPosition, glm::vec2(110, 0));
    EXPECT_EQ(row.Child(3)->rect.pivot, glm::vec2(0, 1));
}

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/InteractableTint.h"

TEST(InteractableTintTest, TheImageFollowsTheButtonsFlag) {
    platform::Scene scene;
    platform::GameObject& control = scene.CreateObject("Buy");
    auto& image = control.AddComponent<platform::Image>();
    auto& button = control.AddComponent<platform::Button>();
    auto& tint = control.AddComponent<InteractableTint>();
    tint.usable = platform::Color::White();
    tint.unusable = platform::Color::Clear();
    scene.Load();
    // The colour is updated during a frame, so one has to run after each change of the flag.
    scene.Frame(1.0 / 60);
    EXPECT_EQ(image.color, platform::Color::White());
    button.interactable = false;
    scene.Frame(1.0 / 60);
    EXPECT_EQ(image.color, platform::Color::Clear());
}
