/*
 * Exercises a scroll bar tied to a recycling list in both directions: the list's position sizes
 * and moves the handle, and presses, drags and the wheel over the track move the list. The objects
 * are created while the fixture's members are initialised. Start then lays them out, connects
 * them, loads the scene and fills the list, so each test calls it first with its number of cells.
 * Input is queued and takes effect in the next frame.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/ICellSource.h"
#include "platform/widgets/IDataSource.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerInput.h"
#include "platform/widgets/RecyclingListView.h"
#include "ui/ListScrollBar.h"

namespace {

constexpr float ViewHeight = 500;
constexpr float CellHeight = 100;

// Cells made on demand, never pooled: enough for the list to scroll.
struct Cells : platform::ICellSource, platform::IDataSource {
    // Start sets this to the list's content before the first refill. GetObject uses it without a
    // null check.
    platform::GameObject* parent = nullptr;
    platform::GameObject* GetObject(int) override {
        platform::GameObject& cell = parent->AddChild("Cell");
        cell.AddComponent<platform::Image>();
        return &cell;
    }
    void ReturnObject(platform::GameObject& cell) override { cell.SetActive(false); }
    void ProvideData(platform::GameObject&, int) override {}
};

// A one-column list 500 high at the canvas's centre with a bar 500 high at its right edge.
struct ListScrollBarTest : ::testing::Test {
    // The order of declaration is the order of construction: the canvas needs the scene, and
    // MakeList uses listObject, which must therefore come before list.
    platform::Scene scene;
    platform::PointerInput& input = scene.AddSystem<platform::PointerInput>(scene);
    platform::GameObject& canvas = MakeCanvas();
    platform::GameObject& listObject = canvas.AddChild("List");
    platform::RecyclingListView& list = MakeList();
    // After the list's viewport, so the bar lies above it as in the game.
    platform::GameObject& holder = listObject.AddChild("ScrollBar");
    platform::GameObject& track = holder.AddChild("Track");
    platform::GameObject& handle = track.AddChild("Handle");
    ListScrollBar& bar = holder.AddComponent<ListScrollBar>();
    Cells cells;

    platform::GameObject& MakeCanvas() {
        scene.CreateObject("Main Camera").AddComponent<platform::Camera>();
        platform::GameObject& object = scene.CreateObject("Canvas");
        object.rect = platform::RectLayout::Stretch();
        return object;
    }
    platform::RecyclingListView& MakeList() {
        auto& view = listObject.AddComponent<platform::RecyclingListView>();
        view.EnsureViewport();
        return view;
    }
    void Start(int count) {
        listObject.rect = platform::RectLayout::Centered({0, 0}, {600, ViewHeight});
        list.cellSize = {500, CellHeight};
        cells.parent = list.content;
        list.cellSource = &cells;
        list.dataSource = &cells;
        // The anchors stretch the holder along the list's whole right edge, and the pivot at x = 1
        // keeps its 24 units of width inside the list.
        holder.rect = {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {24, 0}};
        track.rect = platform::RectLayout::Stretch();
        track.AddComponent<platform::Image>();
        // The handle hangs from the top of the track, so its y is 0 at the start of the list and
        // negative further down, and sizeDelta.y is its full height.
        handle.rect = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}};
        bar.list = &list;
        bar.track = &track;
        bar.handle = &handle;
        scene.Load();
        list.SetTotalCount(count);
        list.RefillCells();
        Frame();
    }
    void Frame() { scene.Frame(1.0 / 60); }
    // Turns a distance below the track's top into a world point. World y grows upwards, hence the
    // subtraction: on this 500 high track 1 is just inside the top and 499 just inside the bottom.
    glm::vec2 TrackPoint(float fromTop) const {
        const platform::Rect area = track.WorldRect();
        return {area.Center().x, area.y + area.height - fromTop};
    }
    // The press gets a frame of its own before the release is queued, so the two are handled
    // separately.
    void Press(glm::vec2 at) {
        input.QueuePointerDown(at);
        Frame();
        input.QueuePointerUp(at);
        Frame();
    }
};

}  // namespace

TEST_F(ListScrollBarTest, TheHandleIsTheShareInViewAndFollowsTheList) {
    Start(20);  // 2000 high, 1500 of travel
    ASSERT_TRUE(track.IsActiveSelf());
    // 500 in view out of 2000 is a quarter, and a quarter of the 500 high track is 125.
    EXPECT_FLOAT_EQ(bar.HandleShare(), 0.25f);
    EXPECT_FLOAT_EQ(handle.rect.sizeDelta.y, 125);
    EXPECT_FLOAT_EQ(handle.rect.anchoredPosition.y, 0);
    // 750 is half of the travel, so the handle has gone down half of its 375 of room, to -187.5.
    list.SetScrollPosition(750);
    Frame();
    EXPECT_FLOAT_EQ(handle.rect.anchoredPosition.y, -0.5f * (ViewHeight - 125));
    list.SetScrollPosition(1500);
    Frame();
    EXPECT_FLOAT_EQ(handle.rect.anchoredPosition.y, -(ViewHeight - 125));
}

TEST_F(ListScrollBarTest, AVeryLongListKeepsAHandleThatCanBeCaught) {
    Start(1000);
    // The true share would be 500 / 100000 = 0.005. The floor of 0.08 applies instead and gives a
    // handle of 40.
    EXPECT_FLOAT_EQ(bar.HandleShare(), 0.08f);
    EXPECT_FLOAT_EQ(handle.rect.sizeDelta.y, 40);
}

TEST_F(ListScrollBarTest, TheBarHidesWhileEverythingFitsAndReturnsWhenTheListGrows) {
    // Three cells are 300 high and fit into 500, thirty are 3000. The bar component sits on the
    // holder, above the track it hides, so it can keep running and notice the growth.
    Start(3);
    EXPECT_FALSE(track.IsActiveSelf());
    list.SetTotalCount(30);
    Frame();
    EXPECT_TRUE(track.IsActiveSelf());
}

TEST_F(ListScrollBarTest, PressingTheTrackBringsThatPartIntoViewAndDraggingFollowsThePointer) {
    Start(20);
    const float length = 125, room = ViewHeight - length;
    // The handle's centre cannot come closer than 62.5 to either end, so a press 1 unit from the
    // end is clamped to the limit of the range.
    Press(TrackPoint(ViewHeight - 1));
    EXPECT_DOUBLE_EQ(list.ScrollPosition(), list.MaxScrollPosition()) << "the bottom shows the end";
    Press(TrackPoint(1));
    EXPECT_DOUBLE_EQ(list.ScrollPosition(), 0) << "the top shows the start";
    // The handle's centre goes under the pointer: a quarter of the way along the room.
    Press(TrackPoint(length / 2 + room / 4));
    // The press is 62.5 + 93.75 = 156.25 from the top, which puts the handle's top at 93.75 of 375
    // and the list at 375 of 1500.
    EXPECT_NEAR(list.ScrollPosition(), 0.25 * list.MaxScrollPosition(), 0.5);

    // 62.5 lies above the handle left at 93.75, so this press first brings the list back to its
    // start. Four moves of 75 then take the handle's top to 300 of 375, which is 0.8 of the
    // travel.
    input.QueuePointerDown(TrackPoint(length / 2));
    Frame();
    for (int i = 1; i <= 4; ++i) {
        input.QueuePointerMove(TrackPoint(length / 2 + room * 0.2f * static_cast<float>(i)));
        Frame();
    }
    EXPECT_NEAR(list.ScrollPosition(), 0.8 * list.MaxScrollPosition(), 0.5);
    input.QueuePointerUp(TrackPoint(length / 2 + room * 0.8f));
    Frame();
}

TEST_F(ListScrollBarTest, TheWheelOverTheBarScrollsTheList) {
    Start(20);
    // A negative wheel y scrolls towards the end, so two notches from 0 give twice the step.
    input.QueueWheel({0, -2}, TrackPoint(100));
    Frame();
    EXPECT_DOUBLE_EQ(list.ScrollPosition(), 2 * list.wheelStep);
}
