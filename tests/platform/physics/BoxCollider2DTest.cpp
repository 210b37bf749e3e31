/*
 * Checks where box colliders really lie in the physics world by casting rays at them and comparing
 * the distance to the first edge. Boxes are changed through their size, offset, layout position,
 * parent body or enabled state, and the next query or step must reflect it. Expected distances
 * follow from the box's centre and half its width, measured from the canvas centre.
 */
#include "platform/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace {

using namespace platform;
using physicstest::CanvasCentre;

class BoxCollider2DTest : public physicstest::PhysicsScene {
protected:
    // Distance from `from` along `direction` to the first box, or -1 for none.
    float DistanceTo(glm::vec2 from, glm::vec2 direction) {
        // Real distances cannot be negative, so -1 is free to mark a miss.
        auto hit = physics.Raycast(from, direction);
        return hit ? hit->distance : -1;
    }
};

TEST_F(BoxCollider2DTest, WithoutASizeItCoversTheLayoutRectangleWhateverThePivot) {
    GameObject& cell = Object("Cell", {0, 0}, {200, 100});
    cell.rect.pivot = {0, 0};  // the rectangle now spans 0..200 and 0..100 from the pivot
    cell.AddComponent<BoxCollider2D>();
    EXPECT_NEAR(DistanceTo(CanvasCentre + glm::vec2(-50, 50), {1, 0}), 50, 1e-2);
    EXPECT_NEAR(DistanceTo(CanvasCentre + glm::vec2(100, -80), {0, 1}), 80, 1e-2);
    // From x = 300 leftwards the right edge at 200 is 100 away; a box centred on the pivot would
    // end at 100 and give 200.
    EXPECT_NEAR(DistanceTo(CanvasCentre + glm::vec2(300, 50), {-1, 0}), 100, 1e-2);
}

TEST_F(BoxCollider2DTest, SizeAndOffsetChangesTakeEffectAtTheNextQuery) {
    BoxCollider2D& box = Box("Box", {0, 0}, {100, 100});
    const glm::vec2 left = CanvasCentre - glm::vec2(500, 0);
    // The left edge lies at -50, so 500 - 50 = 450. Widening to 300 moves it to -150, and the
    // offset then to -250. No step runs in between, so the query itself must pick up the changes.
    EXPECT_NEAR(DistanceTo(left, {1, 0}), 450, 1e-2);
    box.size = glm::vec2{300, 20};
    EXPECT_NEAR(DistanceTo(left, {1, 0}), 350, 1e-2);
    box.offset = {-100, 0};
    EXPECT_NEAR(DistanceTo(left, {1, 0}), 250, 1e-2);
    box.size = glm::vec2{0, 0};  // degenerate sizes are widened, not fed to Box2D
    // The centre is 400 away and the hit comes half a unit earlier, so the empty width has been
    // widened to one unit.
    EXPECT_NEAR(DistanceTo(left, {1, 0}), 399.5f, 1e-2);
}

TEST_F(BoxCollider2DTest, ChildBoxesBecomePartsOfTheAncestorBodyAndMoveWithIt) {
    Rigidbody2D& strip = Body("Strip", {0, 0}, {100, 100});
    // Carries no body of its own, so the cell has to look past its direct parent to find the
    // strip.
    GameObject& row = Object("Row", {0, 0}, {100, 100}, &strip.Object());
    BoxCollider2D& cell = Box("Cell", {300, 0}, {100, 100}, &row);
    strip.SetVelocity({-1000, 0});
    Steps(1);
    EXPECT_EQ(cell.AttachedBody(), &strip);
    Steps(9);  // 200 units to the left in all
    // The cell now spans 50 to 150, so a ray at x = 0 finds nothing. At x = 100 it meets the
    // bottom edge at -50, 250 above its start.
    EXPECT_EQ(DistanceTo(CanvasCentre - glm::vec2(0, 300), {0, 1}), -1);
    EXPECT_NEAR(DistanceTo(CanvasCentre + glm::vec2(100, -300), {0, 1}), 250, 1e-2);
    EXPECT_EQ(cell.Object().rect.anchoredPosition.x, 300);  // only the body's own object moves
}

TEST_F(BoxCollider2DTest, AStandaloneBoxFollowsItsObject) {
    BoxCollider2D& box = Box("Box", {0, 0}, {100, 100});
    EXPECT_EQ(box.AttachedBody(), nullptr);
    EXPECT_NEAR(DistanceTo(CanvasCentre - glm::vec2(500, 0), {1, 0}), 450, 1e-2);
    // Moved by its layout position without any step: the left edge goes to 150, hence 500 + 150 =
    // 650.
    box.Object().rect.anchoredPosition = {200, 0};
    EXPECT_NEAR(DistanceTo(CanvasCentre - glm::vec2(500, 0), {1, 0}), 650, 1e-2);
}

TEST_F(BoxCollider2DTest, BoxesStandAloneWhileTheirBodyIsDisabledAndRejoinItAfterwards) {
    Rigidbody2D& strip = Body("Strip", {0, 0}, {100, 100});
    BoxCollider2D& cell = Box("Cell", {300, 0}, {100, 100}, &strip.Object());
    Steps(1);
    ASSERT_EQ(cell.AttachedBody(), &strip);

    strip.SetEnabled(false);
    Steps(1);
    EXPECT_TRUE(cell.IsSimulated());
    EXPECT_EQ(cell.AttachedBody(), nullptr);
    // Standing alone, the box keeps its place in the layout, with its left edge at 300 - 50 = 250.
    EXPECT_NEAR(DistanceTo(CanvasCentre, {1, 0}), 250, 1e-2);

    strip.SetEnabled(true);
    strip.SetVelocity({500, 0});
    Steps(2);
    EXPECT_EQ(cell.AttachedBody(), &strip);
    // Two steps of 0.02 s at 500 units a second carry the strip, and the cell with it, 20 units to
    // the right.
    EXPECT_NEAR(DistanceTo(CanvasCentre, {1, 0}), 270, 1e-2);
}

TEST_F(BoxCollider2DTest, DisabledBoxesAreNotHit) {
    BoxCollider2D& near = Box("Near", {100, 0}, {50, 50});
    BoxCollider2D& far = Box("Far", {300, 0}, {50, 50});
    near.SetEnabled(false);
    EXPECT_FALSE(near.IsSimulated());
    // The near box spans 75 to 125 and would be hit first if disabling had left it in the world.
    EXPECT_EQ(physics.Raycast(CanvasCentre, {1, 0})->collider, &far);
    far.Object().SetActive(false);
    EXPECT_FALSE(physics.Raycast(CanvasCentre, {1, 0}));
}

}  // namespace
