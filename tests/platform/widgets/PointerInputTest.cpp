#include "platform/widgets/PointerInput.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "WidgetScene.h"
#include "platform/core/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/Text.h"

using namespace platform;

namespace {

// Writes every pointer event it gets into a shared journal, as "name:event".
class Recorder : public ComponentOf<Recorder>,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    // The journal is borrowed, not owned. Note writes straight through the pointer, so a recorder
    // that will receive events must be given one.
    explicit Recorder(std::vector<std::string>* journal = nullptr) : journal(journal) {}
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }

private:
    void Note(const char* what) { journal->push_back(Object().Name() + ":" + what); }
    std::vector<std::string>* journal;
};

// Logs the stages of a drag and adds up the deltas, so a test can tell which part of the movement
// was reported.
class Dragger : public ComponentOf<Dragger>, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit Dragger(std::vector<std::string>* journal = nullptr) : journal(journal) {}
    void OnBeginDrag(const PointerEventData& event) override {
        journal->push_back("begin");
        // Where the press began, not where the drag was recognised.
        pressedAt = event.pressPosition;
    }
    void OnDrag(const PointerEventData& event) override {
        journal->push_back("drag");
        moved += event.delta;
    }
    void OnEndDrag(const PointerEventData&) override { journal->push_back("end"); }
    glm::vec2 pressedAt{0, 0};
    glm::vec2 moved{0, 0};

private:
    std::vector<std::string>* journal;
};

// Sums the wheel movement it receives, so events that went elsewhere show up as a smaller total.
class Wheeler : public ComponentOf<Wheeler>, public IScrollHandler {
public:
    void OnScroll(const PointerEventData& event) override { total += event.scrollDelta; }
    glm::vec2 total{0, 0};
};

class Thrower : public ComponentOf<Thrower>, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData&) override { throw std::runtime_error("handler broke"); }
};

}  // namespace

class PointerInputTest : public widgettest::WidgetScene {
protected:
    std::vector<std::string> journal;

    void SetUp() override { scene.Load(); }
    // Gives "none" for a miss, so a null hit can be compared as text like the others.
    std::string HitName(glm::vec2 point) {
        GameObject* hit = input.HitTest(point);
        return hit ? hit->Name() : "none";
    }
};

TEST_F(PointerInputTest, TopMostIsTheLastDrawn) {
    GameObject& back = Box(canvas, "Back", 0, 0, 1000, 1000);
    Box(back, "Child", 100, 100, 200, 200);
    Box(canvas, "Front", 500, 500, 1000, 500);
    EXPECT_EQ(HitName({150, 150}), "Child");  // a child is drawn over its parent
    EXPECT_EQ(HitName({50, 50}), "Back");
    EXPECT_EQ(HitName({600, 600}), "Front");  // a later sibling is drawn over an earlier one's subtree
    EXPECT_EQ(HitName({1400, 100}), "none");
}

TEST_F(PointerInputTest, InactiveDisabledAndNonTargetGraphicsAreSkipped) {
    Box(canvas, "Back", 0, 0, 1000, 1000);
    GameObject& hidden = Box(canvas, "Hidden", 0, 0, 1000, 1000);
    GameObject& label = canvas.AddChild("Label");
    label.rect = testsupport::BottomLeftRect(0, 0, 1000, 1000);
    label.AddComponent<Text>().raycastTarget = false;
    GameObject& disabled = Box(canvas, "Disabled", 0, 0, 1000, 1000);
    disabled.GetComponent<Image>()->SetEnabled(false);
    hidden.SetActive(false);
    EXPECT_EQ(HitName({500, 500}), "Back");
    hidden.SetActive(true);
    EXPECT_EQ(HitName({500, 500}), "Hidden");
}

TEST_F(PointerInputTest, CanvasGroupBlocksOnlyWhenBlocksRaycastsIsOff) {
    Box(canvas, "Back", 0, 0, 1000, 1000);
    GameObject& page = Box(canvas, "Page", 0, 0, 1000, 1000);
    Box(page, "Item", 100, 100, 100, 100);
    auto& group = page.AddComponent<CanvasGroup>();
    group.alpha = 0;
    EXPECT_EQ(HitName({150, 150}), "Item") << "a transparent page still takes input";
    // Turning this off takes the page and its child alike out of the hit test, so both points fall
    // through.
    group.blocksRaycasts = false;
    EXPECT_EQ(HitName({150, 150}), "Back");
    EXPECT_EQ(HitName({500, 500}), "Back");
}

TEST_F(PointerInputTest, MaskedChildrenAreHitOnlyInsideTheMask) {
    Box(canvas, "Back", 0, 0, 2000, 1000);
    GameObject& viewport = Box(canvas, "Viewport", 100, 100, 400, 400);
    viewport.AddComponent<RectMask>();
    GameObject& content = viewport.AddChild("Content");
    content.rect = testsupport::BottomLeftRect(0, 0, 400, 400);
    Box(content, "Cell", 300, 300, 300, 300);  // sticks out of the viewport at the top right
    EXPECT_EQ(HitName({450, 450}), "Cell");
    EXPECT_EQ(HitName({550, 550}), "Back");
    EXPECT_EQ(HitName({300, 300}), "Viewport");
}

TEST_F(PointerInputTest, ClickNeedsDownAndUpOnTheSameHandler) {
    GameObject& a = Box(canvas, "A", 0, 0, 200, 200);
    GameObject& b = Box(canvas, "B", 300, 0, 200, 200);
    a.AddComponent<Recorder>(&journal);
    b.AddComponent<Recorder>(&journal);
    Tap({100, 100});
    EXPECT_EQ(journal, (std::vector<std::string>{"A:down", "A:up", "A:click"}));
    journal.clear();
    input.QueuePointerDown({100, 100});
    input.QueuePointerMove({400, 100});
    input.QueuePointerUp({400, 100});
    Frames();
    // The release goes to the pressed one, and no one gets a click.
    EXPECT_EQ(journal, (std::vector<std::string>{"A:down", "A:up"}));
}

TEST_F(PointerInputTest, DragInsideAListTakesThePressFromTheButton) {
    GameObject& list = Box(canvas, "List", 0, 0, 1000, 1000);
    auto& dragger = list.AddComponent<Dragger>(&journal);
    GameObject& cell = Box(list, "Cell", 100, 100, 200, 200);
    cell.AddComponent<Recorder>(&journal);
    input.QueuePointerDown({150, 150});
    input.QueuePointerMove({150, 158});  // under the threshold: still a press
    Frames();
    EXPECT_EQ(journal, (std::vector<std::string>{"Cell:down"}));
    input.QueuePointerMove({150, 190});
    input.QueuePointerMove({150, 250});
    input.QueuePointerUp({150, 250});
    Frames();
    // Once the move passes the threshold the cell gets its up without a click, and only then does
    // the list's drag begin.
    EXPECT_EQ(journal, (std::vector<std::string>{"Cell:down", "Cell:up", "begin", "drag", "drag", "end"}));
    EXPECT_EQ(dragger.pressedAt, glm::vec2(150, 150));
    // Counted from (150, 158), the last position before the drag: 32 + 60 = 92. The first 8 units
    // are not reported.
    EXPECT_EQ(dragger.moved, glm::vec2(0, 92)) << "drag deltas are per event, from the threshold on";
}

TEST_F(PointerInputTest, TapInsideAListStillClicksTheCell) {
    GameObject& list = Box(canvas, "List", 0, 0, 1000, 1000);
    list.AddComponent<Dragger>(&journal);
    GameObject& cell = Box(list, "Cell", 100, 100, 200, 200);
    cell.AddComponent<Recorder>(&journal);
    input.QueuePointerDown({150, 150});
    input.QueuePointerMove({155, 153});
    input.QueuePointerUp({155, 153});
    Frames();
    EXPECT_EQ(journal, (std::vector<std::string>{"Cell:down", "Cell:up", "Cell:click"}));
}

TEST_F(PointerInputTest, WheelGoesToTheScrollHandlerUnderThePointer) {
    GameObject& list = Box(canvas, "List", 0, 0, 1000, 1000);
    auto& wheeler = list.AddComponent<Wheeler>();
    Box(list, "Cell", 100, 100, 200, 200);
    // The cell has no scroll handler, so the event passes up to the list.
    input.QueueWheel({0, -2}, {150, 150});
    input.QueueWheel({0, -1}, {1500, 150});  // outside: nobody
    Frames();
    EXPECT_EQ(wheeler.total, glm::vec2(0, -2));
}

TEST_F(PointerInputTest, AThrowingHandlerIsLoggedAndInputGoesOn) {
    Box(canvas, "Broken", 0, 0, 200, 200).AddComponent<Thrower>();
    GameObject& fine = Box(canvas, "Fine", 300, 0, 200, 200);
    fine.AddComponent<Recorder>(&journal);
    Log::ClearRecent();
    Tap({100, 100});
    Tap({400, 100});
    EXPECT_TRUE(Log::Contains("handler broke"));
    EXPECT_EQ(journal.back(), "Fine:click");
}

TEST_F(PointerInputTest, AxesReportThisFramesMovementOnly) {
    // Sets the starting position, so that the next frame's movement is measured from (100, 100).
    input.QueuePointerMove({100, 100});
    Frames();
    input.QueuePointerMove({130, 80});
    input.QueuePointerMove({150, 60});
    Frames();
    // Both moves add up to (50, -40), and the axes report a tenth of it.
    EXPECT_FLOAT_EQ(input.Axis("Mouse X"), 5.0f);
    EXPECT_FLOAT_EQ(input.Axis("Mouse Y"), -4.0f);
    EXPECT_FLOAT_EQ(input.Axis("Horizontal"), 0);
    Frames();
    EXPECT_FLOAT_EQ(input.Axis("Mouse X"), 0);
}

TEST_F(PointerInputTest, KeysAreDownForOneFrameAndRaised) {
    std::vector<std::string> raised;
    auto subscription = input.keyPressed.Subscribe([&](std::string name) { raised.push_back(name); });
    input.QueueKey("Escape");
    input.QueueKey("T");
    Frames();
    EXPECT_TRUE(input.KeyDown("Escape"));
    // The lookup ignores case, while the raised name keeps the case it was queued with.
    EXPECT_TRUE(input.KeyDown("t"));
    EXPECT_FALSE(input.KeyDown("F11"));
    EXPECT_EQ(raised, (std::vector<std::string>{"Escape", "T"}));
    Frames();
    EXPECT_FALSE(input.KeyDown("Escape"));
}

TEST_F(PointerInputTest, AWiderScreenIsLetterboxedAroundTheCanvas) {
    // 2880 - 2160 = 720 spare pixels, half on each side; the height matches the canvas, so the
    // scale is 1.
    input.SetScreenSize({2880, 1080});  // 360 px bars left and right
    EXPECT_EQ(input.ScreenToCanvas({360, 0}), glm::vec2(0, 0));
    EXPECT_EQ(input.ScreenToCanvas({2520, 1080}), glm::vec2(2160, 1080));
    input.SetScreenSize({1440, 720});  // the default window: two thirds
    // Both sides shrink by the same factor, so there are no bars: 720 * 1.5 = 1080 and 360 * 1.5 =
    // 540.
    const glm::vec2 centre = input.ScreenToCanvas({720, 360});
    EXPECT_NEAR(centre.x, 1080, 1e-3);
    EXPECT_NEAR(centre.y, 540, 1e-3);
    EXPECT_NEAR(input.CanvasToScreen({2160, 0}).x, 1440, 1e-3);
    Box(canvas, "Corner", 2060, 980, 100, 100).AddComponent<Recorder>(&journal);
    // Maps to (2130, 1050) on the canvas, inside the corner box; taken as canvas coordinates the
    // point would miss it.
    Tap({1420, 700});
    EXPECT_EQ(journal.back(), "Corner:click");
}

TEST_F(PointerInputTest, EventsQueuedByAHandlerWaitForTheNextFrame) {
    GameObject& button = Box(canvas, "Button", 0, 0, 200, 200);
    int clicks = 0;
    auto& b = button.AddComponent<Button>();
    b.onClick.AddListener([&] {
        // Queues a second tap on the first click only; otherwise every click would queue another.
        if (++clicks == 1) {
            input.QueuePointerDown({100, 100});
            input.QueuePointerUp({100, 100});
        }
    });
    Tap({100, 100});
    // Handling the new events in the same frame would have given 2 here.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(input.HasPendingInput());
    Frames();
    EXPECT_EQ(clicks, 2);
}
