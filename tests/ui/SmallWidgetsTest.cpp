#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerInput.h"
#include "support/FrameStep.h"
#include "ui/DestroyYG.h"
#include "ui/EditCasesRect.h"
#include "ui/ScaleOnTouch.h"
#include "ui/Scroll.h"
#include "ui/ScrollHider.h"
#include "ui/ScrollIndicator.h"
#include "ui/ToggleObjects.h"

namespace {

using testsupport::FrameStep;

void RunSeconds(platform::Scene& scene, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) scene.Frame(FrameStep);
}

TEST(ToggleObjectsTest, BlinksEveryFiveSecondsAndStartsOverAfterADisable) {
    platform::Scene scene;
    platform::GameObject& first = scene.CreateObject("First");
    platform::GameObject& second = scene.CreateObject("Second");
    auto& blinker = scene.CreateObject("Blinker").AddComponent<ToggleObjects>();
    blinker.objectToEnable = &first;
    blinker.objectToDisable = &second;
    scene.Load();
    // The checks stand 0.1 second either side of the flip: still active at 4.9 seconds, inverted
    // at 5.1. This leaves room for rounding in the summed frame times.
    RunSeconds(scene, 4.9);
    EXPECT_TRUE(first.IsActiveSelf());
    RunSeconds(scene, 0.2);
    // Both were active, so both are inverted to inactive; five seconds later both come back.
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_FALSE(second.IsActiveSelf());
    RunSeconds(scene, 5);
    EXPECT_TRUE(first.IsActiveSelf());
    EXPECT_TRUE(second.IsActiveSelf());
    // Three more seconds leave the timer partly run when the component is disabled. Had it kept
    // that progress, the flip would come about two seconds after enabling and the check at 4.9
    // seconds would fail.
    RunSeconds(scene, 3);
    blinker.SetEnabled(false);
    RunSeconds(scene, 10);
    EXPECT_TRUE(first.IsActiveSelf());
    blinker.SetEnabled(true);
    RunSeconds(scene, 4.9);
    EXPECT_TRUE(first.IsActiveSelf()) << "enabling again waits a full five seconds";
    RunSeconds(scene, 0.2);
    EXPECT_FALSE(first.IsActiveSelf());
}

TEST(EditCasesRectTest, ScalesTheDisplayByTheVerticalSizeDeltaAndFollowsChanges) {
    platform::Scene scene;
    platform::GameObject& area = scene.CreateObject("Area");
    platform::GameObject& display = scene.CreateObject("Display");
    area.rect.sizeDelta = {400, 1000};
    auto& fit = area.AddComponent<EditCasesRect>();
    fit.targetContent = &display;
    scene.Load();
    EXPECT_NEAR(display.localScale.x, 0.9f, 1e-6);
    EXPECT_EQ(display.localScale.x, display.localScale.z);
    area.rect.sizeDelta.y = 0;
    scene.Frame(FrameStep);
    EXPECT_EQ(display.localScale, glm::vec3(0, 0, 0));
}

TEST(ScaleOnTouchTest, ShrinksWhileHeldAndRestoresOnAReleaseElsewhere) {
    platform::Scene scene;
    auto& input = scene.AddSystem<platform::PointerInput>(scene);
    platform::GameObject& control = scene.CreateObject("Control");
    control.rect = platform::RectLayout::Centered({0, 0}, {200, 100});
    control.localScale = {2, 2, 1};
    control.AddComponent<platform::Image>();
    control.AddComponent<ScaleOnTouch>();
    scene.Load();
    scene.Frame(FrameStep);
    input.QueuePointerDown({1080, 540});
    scene.Frame(FrameStep);
    EXPECT_EQ(control.localScale, glm::vec3(0.5f, 0.5f, 0.5f));
    input.QueuePointerUp({10, 10});
    scene.Frame(FrameStep);
    EXPECT_EQ(control.localScale, glm::vec3(2, 2, 1));
    // Hidden while held: its release never comes, so hiding restores it.
    input.QueuePointerDown({1080, 540});
    scene.Frame(FrameStep);
    control.SetActive(false);
    EXPECT_EQ(control.localScale, glm::vec3(2, 2, 1));
}

TEST(DestroyYGTest, RemovesItsObjectWithItsChildrenOnCreation) {
    platform::Scene scene;
    platform::GameObject& marked = scene.CreateObject("Marked");
    marked.AddChild("Child");
    marked.AddComponent<DestroyYG>();
    scene.CreateObject("Kept");
    scene.Load();
    scene.Frame(FrameStep);
    EXPECT_EQ(scene.Find("Marked"), nullptr);
    EXPECT_NE(scene.Find("Kept"), nullptr);
}

// The members are initialised in the order they are declared, so the scene must stay first and the
// viewport must come before the content and scroll taken from it.
struct ScrollHiderTest : ::testing::Test {
    platform::Scene scene;
    platform::GameObject& viewport = scene.CreateObject("List");
    platform::GameObject& content = viewport.AddChild("Content");
    Scroll& scroll = viewport.AddComponent<Scroll>();
    platform::CanvasGroup& group = scene.CreateObject("Entry").AddComponent<platform::CanvasGroup>();

    void SetUp() override {
        viewport.rect = platform::RectLayout::Centered({0, 0}, {500, 400});
        // The content is anchored to the viewport's top edge and stretched to its width, with a
        // height of 1400. With 400 in view, 1000 is left to scroll, so position 0.5 puts the top
        // of the view at 500.
        content.rect = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1400}};
        scroll.viewport = &viewport;
        scroll.content = &content;
        scene.Load();
        scroll.SetVerticalNormalizedPosition(0.5f);  // band 500..900 below the content's top
        // The band is kept in static members shared by all the tests, so it is computed anew for
        // each one, and only after the scroll position is set.
        ScrollHider::Setup(scroll);
    }
};

TEST_F(ScrollHiderTest, TheBandIsWhatTheViewportShows) {
    EXPECT_EQ(ScrollHider::contentTop, 500);
    EXPECT_EQ(ScrollHider::contentBottom, 900);
}

TEST_F(ScrollHiderTest, AnEntryCountsWhenOneOfItsEdgesLiesStrictlyInsideTheBand) {
    struct Case {
        float position, height;
        bool visible;
    };
    for (const Case& c : {Case{-600, 100, true},    // wholly inside; the sign of the position is ignored
                          Case{450, 100, true},     // bottom edge inside
                          Case{850, 100, true},     // top edge inside
                          Case{100, 100, false},    // above
                          Case{950, 100, false},    // below
                          Case{400, 800, false},    // covers the whole window, both edges outside
                          Case{500, 100, true},     // top on the band's edge: counts by its bottom
                          Case{400, 100, false},    // bottom exactly on the top edge, top outside
                          Case{900, 50, false}}) {  // top exactly on the bottom edge
        group.alpha = c.visible ? 0.0f : 1.0f;
        EXPECT_EQ(ScrollHider::HideObject(nullptr, &group, c.position, c.height), c.visible) << c.position;
        EXPECT_EQ(group.alpha, c.visible ? 1 : 0) << c.position;
    }
}

}  // namespace

namespace {

TEST(ScrollIndicatorTest, TheHandleShowsTheShareInViewAndFollowsThePositionAndTheBarHidesWhenAllFits) {
    platform::Scene scene;
    platform::GameObject& viewport = scene.CreateObject("List");
    viewport.rect = platform::RectLayout::Centered({0, 0}, {500, 400});
    platform::GameObject& content = viewport.AddChild("Content");
    content.rect = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1600}};
    platform::GameObject& bar = viewport.AddChild("Bar");
    bar.rect = {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {10, 0}};
    platform::GameObject& handle = bar.AddChild("Handle");
    handle.rect = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}};
    auto& scroll = viewport.AddComponent<Scroll>();
    scroll.viewport = &viewport;
    scroll.content = &content;
    auto& indicator = viewport.AddComponent<ScrollIndicator>();
    indicator.scroll = &scroll;
    indicator.bar = &bar;
    indicator.handle = &handle;
    scene.Load();
    scene.Frame(FrameStep);
    EXPECT_EQ(handle.rect.sizeDelta.y, 100);  // a quarter of the content is in view
    EXPECT_EQ(handle.rect.anchoredPosition.y, 0);
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_EQ(handle.rect.anchoredPosition.y, -300) << "at the end the handle sits at the bar's bottom";
    content.rect.sizeDelta.y = 300;
    scene.Frame(FrameStep);
    EXPECT_FALSE(bar.IsActiveSelf());
}

}  // namespace
