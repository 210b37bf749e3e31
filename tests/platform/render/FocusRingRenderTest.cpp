// The keyboard focus's ring as the player sees it: drawn on the focused control's edge only, and
// gone again once the mouse moves.
#include <gtest/gtest.h>

#include "RenderScene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PointerInput.h"

using namespace platform;
using rendertest::Near;
using rendertest::Rgb;
using rendertest::ToRgb;

namespace {

constexpr Color Plate = Color::FromBytes(40, 44, 60);
constexpr Color Ring = Color::FromBytes(250, 210, 40);

class FocusRingRenderTest : public rendertest::RenderScene {
protected:
    PointerInput& input = scene.AddSystem<PointerInput>(scene);
    GameObject& first = Control("First", {300, 400, 400, 160});
    GameObject& second = Control("Second", {1000, 400, 400, 160});

    void SetUp() override {
        RenderScene::SetUp();
        input.Keyboard().ringColor = Ring;
        scene.Load();
        scene.Frame(1.0 / 60);
    }
    GameObject& Control(std::string name, Rect at) {
        GameObject& object = Panel(canvas, std::move(name), at, Plate);
        object.AddComponent<Button>();
        return object;
    }
    void Key(const char* name) {
        input.QueueKey(name);
        scene.Frame(1.0 / 60);
    }
    // Pixels of the ring's colour along the control's edge (a strip just inside its left side).
    int RingPixels(const GameObject& control) const {
        const Rect at = control.WorldRect();
        return Count({at.x, at.y, 4, at.height}, Region::Inside,
                     [](const Rgb& pixel) { return Near(pixel, ToRgb(Ring), 6); });
    }
};

TEST_F(FocusRingRenderTest, TheFocusedControlWearsTheRingAndTheOtherDoesNot) {
    Draw();
    ASSERT_EQ(RingPixels(first), 0) << "no ring before a key";
    Key("Tab");
    Draw();
    EXPECT_GT(RingPixels(first), 20);
    EXPECT_EQ(RingPixels(second), 0);
    EXPECT_TRUE(Near(ColorAt(first.WorldRect().Center()), ToRgb(Plate))) << "the ring lines the edge, the middle stays";
    Key("Tab");
    Draw();
    EXPECT_EQ(RingPixels(first), 0) << "the ring left with the focus";
    EXPECT_GT(RingPixels(second), 20);
}

TEST_F(FocusRingRenderTest, TheRingGoesWhenTheMouseMovesAndTheControlKeepsItsOwnBorder) {
    Image& plate = *second.GetComponent<Image>();
    plate.borderWidth = 2;
    plate.borderColor = Plate;
    Key("Tab");
    Key("Tab");
    Draw();
    ASSERT_GT(RingPixels(second), 20);
    input.QueuePointerMove({100, 100});
    scene.Frame(1.0 / 60);
    Draw();
    EXPECT_EQ(RingPixels(second), 0);
    EXPECT_FLOAT_EQ(plate.borderWidth, 2);
}

}  // namespace
