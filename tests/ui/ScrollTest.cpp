#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerInput.h"
#include "ui/ScaleOnTouch.h"
#include "ui/Scroll.h"

namespace {

using platform::PointerEventData;

constexpr float ViewportHeight = 500;
constexpr float ContentHeight = 2000;
constexpr float Travel = ContentHeight - ViewportHeight;

// A viewport 500 high in the middle of the canvas with content 2000 high pinned to its top edge:
// the content can travel 1500 units. The camera draws the canvas 1:1 unless a test changes it.
struct ScrollTest : ::testing::Test {
    platform::Scene scene;
    platform::PointerInput& input = scene.AddSystem<platform::PointerInput>(scene);
    platform::Camera& camera = scene.CreateObject("Main Camera").AddComponent<platform::Camera>();
    platform::GameObject& canvas = MakeCanvas();
    platform::GameObject& viewport = canvas.AddChild("List");
    platform::GameObject& content = viewport.AddChild("Content");
    Scroll& scroll = viewport.AddComponent<Scroll>();
    int changes = 0;

    void SetUp() override {
        viewport.rect = platform::RectLayout::Centered({0, 0}, {1000, ViewportHeight});
        viewport.AddComponent<platform::Image>();
        // Anchors and pivot sit on the viewport's top edge, so y = 0 shows the start of the
        // content and y = 1500 its end.
        content.rect = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, ContentHeight}};
        scroll.viewport = &viewport;
        scroll.content = &content;
        scroll.onValueChanged.AddListener([this] { ++changes; });
        scene.Load();
        scene.Frame(1.0 / 60);  // the first frame's zero step
        // Loading and the first frame may already have announced a change, so the count restarts
        // here and tests see only their own.
        changes = 0;
    }
    platform::GameObject& MakeCanvas() {
        platform::GameObject& object = scene.CreateObject("Canvas");
        object.rect = platform::RectLayout::Stretch();
        return object;
    }
    float Y() const { return content.rect.anchoredPosition.y; }
    void Frame() { scene.Frame(1.0 / 60); }

    // Pixel and canvas fields get the same numbers even when a test changes the camera. The view
    // works from the pixel ones, as the 5 pixel drag that moves the content by 10 shows.
    static PointerEventData At(float y, float pressY) {
        PointerEventData event;
        event.position = {500, y};
        event.pressPosition = {500, pressY};
        event.canvasPosition = event.position;
        event.canvasPressPosition = event.pressPosition;
        return event;
    }
    // Pointer down at the first y, a drag event at each of the middle ones, up at the last.
    void Gesture(const std::vector<float>& ys) {
        // The list must not be empty, since both ends are read unchecked. The release counts as a
        // move too: {100, 110, 120, 130, 140, 150} sends four drags and an up, yet the content
        // travels all 50. Repeating the last value, as in {100, 120, 120}, makes the release a
        // step of zero.
        scroll.OnPointerDown(At(ys.front(), ys.front()));
        for (size_t i = 1; i + 1 < ys.size(); ++i) scroll.OnDrag(At(ys[i], ys.front()));
        scroll.OnPointerUp(At(ys.back(), ys.front()));
    }
    // Where the content is after each of `frames` frames.
    std::vector<float> Glide(int frames) {
        std::vector<float> positions;
        for (int i = 0; i < frames; ++i) {
            Frame();
            positions.push_back(Y());
        }
        return positions;
    }
};

TEST_F(ScrollTest, TheFirstFrameClampsTheContentAndAnnouncesItOnce) {
    // A separate scene is needed because SetUp has already run the first frame of the fixture's
    // own.
    platform::Scene other;
    platform::GameObject& list = other.CreateObject("List");
    list.rect = platform::RectLayout::Centered({0, 0}, {1000, ViewportHeight});
    platform::GameObject& inside = list.AddChild("Content");
    // 3000 is twice the travel, so the first frame has to pull the content back to 1500. The
    // second finds it in range and must stay silent.
    inside.rect = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 3000}, {0, ContentHeight}};
    auto& view = list.AddComponent<Scroll>();
    view.viewport = &list;
    view.content = &inside;
    int raised = 0;
    view.onValueChanged.AddListener([&] { ++raised; });
    other.Load();
    other.Frame(1.0 / 60);
    other.Frame(1.0 / 60);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(inside.rect.anchoredPosition.y, Travel);
}

TEST_F(ScrollTest, AReleaseSpeedOfTenGlidesEightSixFiveFourThreeTwoOneAndStops) {
    struct Case {
        std::vector<float> gesture;
        float start;
    };
    // Four steps of 10 kept at release (the oldest of five dropped): speed 40 / 4 = 10, either way.
    for (const Case& c : {Case{{100, 110, 120, 130, 140, 150}, 0}, Case{{150, 140, 130, 120, 110, 100}, 1000}}) {
        // Since 1 is the top, 1 - start / Travel puts the content at start: 0 gives 1 and 1000
        // gives a third. The second case moves back by 50 + 29 = 79 in all, so starting at 1000
        // keeps it clear of the edge.
        scroll.SetVerticalNormalizedPosition(1 - c.start / Travel);
        Gesture(c.gesture);
        const float sign = c.gesture.back() > c.gesture.front() ? 1.0f : -1.0f;
        EXPECT_EQ(scroll.Velocity(), 10 * sign);
        const float released = Y();
        EXPECT_EQ(released, c.start + 50 * sign);
        std::vector<float> expected;
        float at = released;
        // Each step gets the sign of the drag, so the slowdown must be the same both ways. The
        // steps add up to 29, and the two zeros at the end show that the content then rests.
        for (float step : {8, 6, 5, 4, 3, 2, 1, 0, 0}) expected.push_back(at += step * sign);
        EXPECT_EQ(Glide(9), expected);
        EXPECT_EQ(Y() - released, 29 * sign);
        EXPECT_EQ(scroll.Velocity(), 0);
    }
}

TEST_F(ScrollTest, EveryGlideFrameIsAnnouncedUntilTheSpeedIsGone) {
    Gesture({100, 110, 120, 130, 140, 150});
    // Drops the announcements of the drag itself. Twenty frames outlast the glide, so the twelve
    // idle ones must add nothing.
    changes = 0;
    Glide(20);
    EXPECT_EQ(changes, 8);  // seven moves and the frame on which the speed falls to 0
}

TEST_F(ScrollTest, AOneStepDragReleasesWithAQuarterOfThatStep) {
    // One move of 20 and a release on the spot: the sum is still divided by four, so the speed is
    // 20 / 4 = 5.
    Gesture({100, 120, 120});
    EXPECT_EQ(Y(), 20);
    EXPECT_EQ(scroll.Velocity(), 5);
}

TEST_F(ScrollTest, ContentShorterThanTheWindowNeverMoves) {
    // 300 of content in a window of 500 leaves no travel. A drag of 400 must not move it, the
    // position reads 0, and writing a position neither moves nor announces anything.
    content.rect.sizeDelta.y = 300;
    Frame();
    Gesture({100, 300, 500, 500});
    Glide(10);
    EXPECT_EQ(Y(), 0);
    EXPECT_EQ(scroll.VerticalNormalizedPosition(), 0);
    changes = 0;
    for (float value : {0.3f, 1.5f, -0.2f}) scroll.SetVerticalNormalizedPosition(value);
    EXPECT_EQ(Y(), 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(ScrollTest, WritingTheNormalizedPositionIsClampedAndAnnouncedOnlyWhenItMoves) {
    struct Case {
        float written;
        float y;
        float read;
    };
    for (const Case& c :
         {Case{-0.2f, Travel, 0}, Case{1.5f, 0, 1}, Case{0.5f, Travel / 2, 0.5f}, Case{0.5f, Travel / 2, 0.5f}}) {
        const float before = scroll.VerticalNormalizedPosition();
        changes = 0;
        scroll.SetVerticalNormalizedPosition(c.written);
        EXPECT_EQ(Y(), c.y) << c.written;
        EXPECT_EQ(scroll.VerticalNormalizedPosition(), c.read) << c.written;
        EXPECT_EQ(changes, before != c.read ? 1 : 0) << c.written;
    }
}

TEST_F(ScrollTest, DraggingPastEitherEndStopsThereAndIsStillAnnounced) {
    scroll.OnPointerDown(At(100, 100));
    // The first drag pulls below 0 and the third starts from the end, so neither moves the
    // content, yet both are announced. A written position behaves differently and stays silent
    // when nothing moves.
    scroll.OnDrag(At(90, 100));
    EXPECT_EQ(Y(), 0);
    scroll.OnDrag(At(5000, 100));
    EXPECT_EQ(Y(), Travel);
    scroll.OnDrag(At(6000, 100));
    EXPECT_EQ(Y(), Travel);
    EXPECT_EQ(changes, 3);
}

TEST_F(ScrollTest, WheelStepsAreScaledBySensitivityAndTheCameraWithoutTouchingAGlide) {
    struct Case {
        float sensitivity;
        int pixelHeight;
        float notches;
        float moved;
    };
    for (const Case& c : {Case{0, 1080, 1, 0}, Case{120, 1080, 1, 120}, Case{120, 540, 1, 240},
                          Case{-120, 1080, 1, -120}, Case{120, 1080, -2, -240}}) {
        scroll.SetVerticalNormalizedPosition(0.5f);
        scroll.scrollSensitivity = c.sensitivity;
        camera.pixelHeight = c.pixelHeight;
        PointerEventData wheel;
        wheel.scrollDelta = {0, c.notches};
        changes = 0;
        scroll.OnScroll(wheel);
        EXPECT_EQ(Y(), Travel / 2 + c.moved) << c.sensitivity << " " << c.pixelHeight;
        EXPECT_EQ(changes, 1);
    }
    camera.pixelHeight = 1080;
    Gesture({100, 110, 120, 130, 140, 150});
    PointerEventData wheel;
    wheel.scrollDelta = {0, 1};
    scroll.OnScroll(wheel);
    EXPECT_EQ(scroll.Velocity(), 10);
}

TEST_F(ScrollTest, PointerPositionsAreConvertedThroughTheCamerasPixelSize) {
    camera.pixelWidth = 1080;
    camera.pixelHeight = 540;
    Gesture({100, 105, 105});  // 5 pixels are 10 canvas units
    EXPECT_EQ(Y(), 10);
}

TEST_F(ScrollTest, ANewPressStopsAGlideWhereItIs) {
    Gesture({100, 110, 120, 130, 140, 150});
    // After the steps of 8 and 6 there is still speed left, so it must be the press that stops the
    // content and not the end of the glide.
    Glide(2);
    const float stopped = Y();
    scroll.OnPointerDown(At(300, 300));
    Glide(5);
    EXPECT_EQ(Y(), stopped);
    EXPECT_EQ(scroll.Velocity(), 0);
}

TEST_F(ScrollTest, ShrinkingContentIsPulledBackIntoRangeAtTheEndOfTheFrame) {
    scroll.SetVerticalNormalizedPosition(0);
    // The content stood at its end, y = 1500. With 1000 of height the travel is only 500, so y is
    // pulled to 500, which is again the end and reads 0.
    content.rect.sizeDelta.y = 1000;
    Frame();
    EXPECT_EQ(Y(), 500);
    EXPECT_EQ(scroll.VerticalNormalizedPosition(), 0);
}

// A real press on a control inside the list, dragged: the list follows from the press point
// (not from an older press), glides on after release and the control's pressed look is undone.
TEST_F(ScrollTest, ADragThatStartsOnAPressedControlInsideScrollsAndGlides) {
    platform::GameObject& cell = content.AddChild("Cell");
    cell.rect = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}};
    cell.AddComponent<platform::Image>();
    cell.AddComponent<platform::Button>();
    auto& feedback = cell.AddComponent<ScaleOnTouch>();
    feedback.smallScale = {0.9f, 0.9f, 1};
    Gesture({1000, 1000, 1000});  // an older gesture far away, which must not count
    Frame();
    const glm::vec2 start = cell.WorldRect().Center();
    input.QueuePointerDown(start);
    Frame();
    EXPECT_EQ(cell.localScale.x, 0.9f);
    // During these moves the press turns into a drag of the list, so the cell is back at full
    // scale while the pointer is still down.
    for (int i = 1; i <= 6; ++i) {
        input.QueuePointerMove(start + glm::vec2{0, 20.0f * static_cast<float>(i)});
        Frame();
    }
    EXPECT_EQ(cell.localScale.x, 1);
    const float beforeRelease = Y();
    EXPECT_NEAR(beforeRelease, 120, 20);  // the glide of the frames in between adds a little
    // The release lies 20 beyond the last move, so a fresh step feeds the speed. That step alone
    // accounts for 20 units, and the final check asks for more, which only the glide can supply.
    input.QueuePointerUp(start + glm::vec2{0, 140});
    Frame();
    EXPECT_GT(scroll.Velocity(), 0);
    Glide(30);
    EXPECT_GT(Y(), beforeRelease + 20);
}

}  // namespace
