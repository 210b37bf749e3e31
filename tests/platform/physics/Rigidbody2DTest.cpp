#include "platform/physics/Rigidbody2D.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/PhysicsLayout.h"

namespace {

using namespace platform;
using physicstest::CanvasCentre;
using physicstest::StepSeconds;

class Rigidbody2DTest : public physicstest::PhysicsScene {};

// The closed form the strips' layout is computed from: each step keeps 1 / (1 + h·k) of the speed and
// then moves by h·v, so a body let go at v0 travels v0 / k in the limit and
// v0 / k · (1 - (1 + h·k)^-n) after n steps.
TEST_F(Rigidbody2DTest, DragStopsAPushedBodyAtInitialSpeedOverDrag) {
    struct Case {
        float speed;
        float drag;
    };
    // Both signs and a range of drags. For speed 1000 and drag 1 a step keeps 1 / 1.02 of the
    // speed, so after 10 steps about 820 is left and the body has travelled about 180 of its limit
    // of 1000.
    const Case cases[] = {{1000, 1}, {-520, 2.5f}, {300, 0.5f}, {-2400, 8}, {50, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("v0 " + std::to_string(c.speed) + ", drag " + std::to_string(c.drag));
        Rigidbody2D& body = Body("Strip", {0, 0}, {100, 100}, c.drag);
        body.SetVelocity({c.speed, 0});
        const float start = body.Object().rect.anchoredPosition.x;
        const float limit = c.speed / c.drag;

        Steps(10);
        // Computed in double so that the reference adds little rounding of its own to the float
        // result under test.
        const double kept = std::pow(1.0 / (1.0 + StepSeconds * c.drag), 10);
        EXPECT_NEAR(body.Object().rect.anchoredPosition.x - start, limit * (1 - kept), std::abs(limit) * 1e-4);
        EXPECT_NEAR(body.Velocity().x, c.speed * kept, std::abs(c.speed) * 1e-4);

        // 120 seconds more, long enough for the weakest drag of 0.2 to bring the speed to
        // practically zero. The fixed 0.01 in the tolerance leaves room for rounding built up over
        // thousands of small moves.
        Steps(6000);
        EXPECT_NEAR(body.Object().rect.anchoredPosition.x - start, limit, std::abs(limit) * 1e-4 + 0.01);
        EXPECT_NEAR(body.Velocity().x, 0, 1e-3);
        EXPECT_EQ(body.Object().rect.anchoredPosition.y, 0);
        // The body is removed and a frame run before the next case adds another object with the
        // same name.
        scene.Destroy(body.Object());
        Steps(1);
    }
}

TEST_F(Rigidbody2DTest, AddForceChangesVelocityByForceOverMassTimesStepOnce) {
    struct Case {
        float mass;
        glm::vec2 force;
        int cells;  // child boxes must not change the set mass
        bool beforeLoad;
    };
    const Case cases[] = {{1, {-25000, 0}, 0, false},
                          {2.5f, {-12500, 300}, 0, false},
                          {0.5f, {100, -40}, 5, false},
                          {4, {-26000, 0}, 40, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mass " + std::to_string(c.mass) + ", cells " + std::to_string(c.cells));
        Scene local;
        local.AddSystem<Physics2D>();
        GameObject& strip = local.CreateObject("Strip");
        strip.rect = RectLayout::Centered({0, 0}, {100, 100});
        for (int cell = 0; cell < c.cells; ++cell) {
            GameObject& child = strip.AddChild(std::to_string(cell));
            child.rect = RectLayout::Centered({cell * 200.0f, 0}, {200, 150});
            child.AddComponent<BoxCollider2D>();
        }
        auto& body = strip.AddComponent<Rigidbody2D>();
        body.SetMass(c.mass);
        if (c.beforeLoad) body.AddForce(c.force);
        local.Load();
        if (!c.beforeLoad) body.AddForce(c.force);

        local.Frame(Scene::FixedStepSeconds);
        const glm::vec2 expected = c.force / c.mass * StepSeconds;
        EXPECT_NEAR(body.Velocity().x, expected.x, std::abs(expected.x) * 1e-5);
        EXPECT_NEAR(body.Velocity().y, expected.y, std::abs(expected.y) * 1e-5);
        // Semi-implicit Euler: the step moves by the new velocity.
        EXPECT_NEAR(strip.rect.anchoredPosition.x, expected.x * StepSeconds, 1e-3);

        local.Frame(Scene::FixedStepSeconds);
        EXPECT_NEAR(body.Velocity().x, expected.x, std::abs(expected.x) * 1e-5);
        EXPECT_NEAR(body.Velocity().y, expected.y, std::abs(expected.y) * 1e-5);
    }
}

TEST_F(Rigidbody2DTest, ForcesAddedInOneFrameActTogetherInTheNextStep) {
    Rigidbody2D& body = Body("Strip", {0, 0}, {100, 100});
    body.AddForce({-100, 0});
    body.AddForce({-300, 50});
    Steps(1);
    // The two forces sum to (-400, 50), which at mass 1 gives (-8, 1) after one step.
    EXPECT_NEAR(body.Velocity().x, -400 * StepSeconds, 1e-4);
    EXPECT_NEAR(body.Velocity().y, 50 * StepSeconds, 1e-4);
}

TEST_F(Rigidbody2DTest, WritesItsPositionBackToTheAnchoredPositionUnderAnOffsetParent) {
    GameObject& panel = Object("Panel", {300, 200}, {800, 400});
    GameObject& stripObject = Object("Strip", {10, 20}, {100, 100}, &panel);
    auto& body = stripObject.AddComponent<Rigidbody2D>();
    // The panel's offset and the strip's add up: (300, 200) + (10, 20). The body has this position
    // before any frame runs.
    EXPECT_EQ(body.Position(), CanvasCentre + glm::vec2(310, 220));
    body.SetVelocity({100, -50});

    Steps(5);
    // Only the move is added to the local offset, so the panel's (300, 200) must not leak in:
    // after 0.1 s the strip is at (20, 15) within the panel.
    EXPECT_NEAR(stripObject.rect.anchoredPosition.x, 10 + 100 * 5 * StepSeconds, 1e-3);
    EXPECT_NEAR(stripObject.rect.anchoredPosition.y, 20 - 50 * 5 * StepSeconds, 1e-3);
    // Recomputes the pivot from the layout to confirm that rectangle and body still describe the
    // same canvas point.
    const glm::vec2 pivot = PhysicsLayout::PivotPoint(stripObject);
    EXPECT_NEAR(pivot.x, body.Position().x, 1e-3);
    EXPECT_NEAR(pivot.y, body.Position().y, 1e-3);
}

TEST_F(Rigidbody2DTest, FollowsTheLayoutWhenTheObjectOrItsParentIsMovedFromOutside) {
    GameObject& panel = Object("Panel", {0, 0}, {800, 400});
    GameObject& stripObject = Object("Strip", {0, 0}, {100, 100}, &panel);
    auto& body = stripObject.AddComponent<Rigidbody2D>();
    body.SetVelocity({-100, 0});
    Steps(1);

    // An outside write is a teleport that keeps the velocity: the next step starts from 22550 and
    // moves 2 to the left, to 22548. Floats of this size are about 0.002 apart, hence the looser
    // tolerance.
    stripObject.rect.anchoredPosition = {22550, -5};
    Steps(1);
    EXPECT_NEAR(stripObject.rect.anchoredPosition.x, 22550 - 100 * StepSeconds, 1e-2);
    EXPECT_NEAR(stripObject.rect.anchoredPosition.y, -5, 1e-3);
    EXPECT_NEAR(body.Velocity().x, -100, 1e-3);

    // Moving the parent shifts the body on the canvas by 300, while the strip's own offset within
    // the panel stays at -5.
    panel.rect.anchoredPosition = {0, 300};
    Steps(1);
    EXPECT_NEAR(body.Position().y, CanvasCentre.y + 300 - 5, 1e-2);
    EXPECT_NEAR(stripObject.rect.anchoredPosition.y, -5, 1e-2);
}

TEST_F(Rigidbody2DTest, MovePositionArrivesWithinOneStep) {
    for (RigidbodyType2D type : {RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic}) {
        SCOPED_TRACE(static_cast<int>(type));
        Rigidbody2D& body = Body("Mover", {0, 0}, {50, 50});
        body.SetBodyType(type);
        // The target is a canvas point, so the object should end at (40, -60) from the centre.
        body.MovePosition(CanvasCentre + glm::vec2(40, -60));
        Steps(1);
        EXPECT_NEAR(body.Object().rect.anchoredPosition.x, 40, 1e-3);
        EXPECT_NEAR(body.Object().rect.anchoredPosition.y, -60, 1e-3);
        // The move leaves no speed behind; otherwise the three further steps would carry the body
        // past its target.
        EXPECT_NEAR(glm::length(body.Velocity()), 0, 1e-4);
        Steps(3);
        EXPECT_NEAR(body.Object().rect.anchoredPosition.x, 40, 1e-3);
        scene.Destroy(body.Object());
        Steps(1);
    }
}

TEST_F(Rigidbody2DTest, DisablingRemovesTheBodyAndEnablingCreatesItAtTheObjectsPosition) {
    Rigidbody2D& body = Body("Strip", {0, 0}, {100, 100});
    body.SetVelocity({200, 0});
    Steps(2);
    // Takes effect at once, with no frame in between, and the object then stays exactly where it
    // was.
    body.Object().SetActive(false);
    EXPECT_FALSE(body.IsSimulated());
    const glm::vec2 parked = body.Object().rect.anchoredPosition;
    Steps(3);
    EXPECT_EQ(body.Object().rect.anchoredPosition, parked);

    // Moved while no body exists, so the new body must read its place from the rectangle. The old
    // speed of 200 is not restored.
    body.Object().rect.anchoredPosition = {-500, 0};
    body.Object().SetActive(true);
    ASSERT_TRUE(body.IsSimulated());
    EXPECT_NEAR(body.Position().x, CanvasCentre.x - 500, 1e-3);
    EXPECT_EQ(body.Velocity(), glm::vec2(0, 0));
}

TEST_F(Rigidbody2DTest, GravityPullsByItsScale) {
    physics.SetGravity({0, -1000});
    Rigidbody2D& falling = Body("Falling", {0, 0}, {50, 50});
    Rigidbody2D& floating = Body("Floating", {200, 0}, {50, 50});
    floating.SetGravityScale(0);
    Steps(10);
    // Ten steps are 0.2 s, so the speed reaches -200 whatever the mass.
    EXPECT_NEAR(falling.Velocity().y, -1000 * 10 * StepSeconds, 1e-2);
    EXPECT_EQ(floating.Velocity(), glm::vec2(0, 0));
    EXPECT_EQ(floating.Object().rect.anchoredPosition, glm::vec2(200, 0));
}

TEST_F(Rigidbody2DTest, RefusesNonFiniteInputAndClampsMass) {
    Rigidbody2D& body = Body("Strip", {0, 0}, {100, 100});
    body.SetVelocity({10, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The whole vector is refused if one component is not a number, so the earlier speed of 10
    // survives to the check at the end.
    body.SetVelocity({nan, 0});
    body.AddForce({0, std::numeric_limits<float>::infinity()});
    body.SetMass(nan);
    // A mass that is not a number leaves the current one, while a negative mass is raised to the
    // minimum.
    EXPECT_EQ(body.Mass(), 1);
    body.SetMass(-3);
    EXPECT_EQ(body.Mass(), Rigidbody2D::MinMass);
    body.SetMass(1);
    Steps(1);
    EXPECT_NEAR(body.Velocity().x, 10, 1e-4);
    // Exactly 0, so nothing of the infinite force was kept for the step.
    EXPECT_EQ(body.Velocity().y, 0);
}

TEST_F(Rigidbody2DTest, CopyTakesSettingsButNotTheBody) {
    Rigidbody2D& body = Body("Strip", {0, 0}, {100, 100}, 3);
    body.SetMass(7);
    body.SetVelocity({100, 0});
    GameObject& copy = scene.Instantiate(body.Object(), scene.Root());
    auto* copied = copy.GetComponent<Rigidbody2D>();
    ASSERT_NE(copied, nullptr);
    // The copy has a running body of its own straight away, because the scene is already loaded.
    EXPECT_TRUE(copied->IsSimulated());
    EXPECT_EQ(copied->Mass(), 7);
    EXPECT_EQ(copied->LinearDrag(), 3);
    EXPECT_EQ(copied->Velocity(), glm::vec2(0, 0));
    Steps(1);
    // The copy stays at rest while the original moves, so the two do not share a body.
    EXPECT_EQ(copy.rect.anchoredPosition, glm::vec2(0, 0));
    EXPECT_GT(body.Object().rect.anchoredPosition.x, 0);
}

}  // namespace
