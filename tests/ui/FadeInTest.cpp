/*
 * Checks that a panel's alpha climbs from 0 to 1 each time the panel is activated, and that no
 * canvas group is added where there is none.
 */
#include "ui/FadeIn.h"

#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/widgets/CanvasGroup.h"

namespace {

TEST(FadeInTest, EachShowingRisesFromTransparentToOpaqueOverItsSeconds) {
    platform::Scene scene;
    platform::GameObject& panel = scene.CreateObject("Panel");
    auto& group = panel.AddComponent<platform::CanvasGroup>();
    panel.AddComponent<ui::FadeIn>().seconds = 0.2f;
    panel.SetActive(false);
    scene.Load();
    // The second pass shows that activation starts the fade again instead of keeping the alpha of
    // 1 left by the first.
    for (int showing = 0; showing < 2; ++showing) {
        panel.SetActive(true);
        EXPECT_EQ(group.alpha, 0) << "not a flash of the full panel first";
        // Six frames are 0.1 s, half of the 0.2 s fade. Twelve more make 0.3 s, past its end,
        // where alpha must be exactly 1.
        for (int frame = 0; frame < 6; ++frame) scene.Frame(1.0 / 60);
        EXPECT_NEAR(group.alpha, 0.5f, 0.01f);
        for (int frame = 0; frame < 12; ++frame) scene.Frame(1.0 / 60);
        EXPECT_EQ(group.alpha, 1);
        panel.SetActive(false);
        scene.Frame(1.0 / 60);
    }
}

TEST(FadeInTest, WithoutACanvasGroupNothingHappens) {
    platform::Scene scene;
    platform::GameObject& panel = scene.CreateObject("Panel");
    panel.AddComponent<ui::FadeIn>();
    scene.Load();
    scene.Frame(1.0 / 60);
    EXPECT_EQ(panel.GetComponent<platform::CanvasGroup>(), nullptr);
}

}  // namespace
