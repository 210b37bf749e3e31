/*
 * Checks a vertical layout that is recomputed in a frame, once after loading and again after
 * children are shown and hidden. Positions are measured downwards from the content's top as
 * negative values, and the parent panel's height follows the last active child.
 */
#include "ui/StackActiveChildren.h"

#include <gtest/gtest.h>

#include "platform/core/Scene.h"

namespace {

TEST(StackActiveChildrenTest, ActiveChildrenStackFromTheTopAndThePanelFitsThem) {
    platform::Scene scene;
    platform::GameObject& panel = scene.CreateObject("Panel");
    platform::GameObject& content = panel.AddChild("Content");
    auto& stack = content.AddComponent<ui::StackActiveChildren>();
    stack.gap = 10;
    stack.resized = &panel;
    stack.margin = 40;
    const float heights[] = {100, 50, 100, 80};
    for (float height : heights) content.AddChild("Control").rect.sizeDelta = {300, height};
    content.Child(1)->SetActive(false);
    scene.Load();
    scene.Frame(1.0 / 60);
    // With the 50-high child hidden, the tops fall at 0, 100 + 10 = 110 and 110 + 100 + 10 = 220.
    EXPECT_EQ(content.Child(0)->rect.anchoredPosition.y, 0);
    EXPECT_EQ(content.Child(2)->rect.anchoredPosition.y, -110) << "the hidden control leaves no hole";
    EXPECT_EQ(content.Child(3)->rect.anchoredPosition.y, -220);
    // The last child ends at 220 + 80 = 300. The margin is added once and no gap follows the last
    // child.
    EXPECT_EQ(panel.rect.sizeDelta.y, 300 + 40);
    content.Child(1)->SetActive(true);
    content.Child(3)->SetActive(false);
    scene.Frame(1.0 / 60);
    // The child shown again takes 110 to 160, so the next starts at 170 and ends at 270. The child
    // now hidden at the end adds neither height nor gap.
    EXPECT_EQ(content.Child(2)->rect.anchoredPosition.y, -170);
    EXPECT_EQ(panel.rect.sizeDelta.y, 270 + 40);
}

}  // namespace
