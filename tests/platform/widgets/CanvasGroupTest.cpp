/*
 * Checks how nested canvas groups combine: alpha values multiply from the object up through its
 * ancestors, while one group that is not interactable is enough to block interaction below it.
 * Both results follow the current fields at the time of the call, so no frame has to run between a
 * change and the check.
 */
#include "platform/widgets/CanvasGroup.h"

#include <gtest/gtest.h>

#include "WidgetScene.h"
#include "platform/widgets/Graphic.h"

using namespace platform;

class CanvasGroupTest : public widgettest::WidgetScene {};

TEST_F(CanvasGroupTest, AlphaMultipliesDownTheTreeAndInteractionIsGatedByAnyGroup) {
    GameObject& page = Box(canvas, "Page", 0, 0, 1000, 1000);
    GameObject& panel = Box(page, "Panel", 0, 0, 500, 500);
    GameObject& icon = Box(panel, "Icon", 0, 0, 50, 50);
    auto& pageGroup = page.AddComponent<CanvasGroup>();
    auto& panelGroup = panel.AddComponent<CanvasGroup>();
    pageGroup.alpha = 0.5f;
    panelGroup.alpha = 0.5f;
    icon.GetComponent<Image>()->color.a = 0.8f;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(icon), 0.25f);
    // The groups give 0.5 * 0.5 = 0.25, and the image's own 0.8 brings that to 0.2.
    EXPECT_FLOAT_EQ(icon.GetComponent<Image>()->EffectiveAlpha(), 0.2f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(page), 0.5f);

    EXPECT_TRUE(CanvasGroup::AllowsInteraction(icon));
    pageGroup.interactable = false;
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(icon));
    // A disabled group does not count.
    pageGroup.SetEnabled(false);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(icon));
    // Only the panel's 0.5 is left.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(icon), 0.5f);
}

TEST_F(CanvasGroupTest, AlphaOutsideZeroToOneIsClamped) {
    GameObject& page = Box(canvas, "Page", 0, 0, 100, 100);
    page.AddComponent<CanvasGroup>().alpha = 3;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(page), 1);
    page.GetComponent<CanvasGroup>()->alpha = -2;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(page), 0);
}
