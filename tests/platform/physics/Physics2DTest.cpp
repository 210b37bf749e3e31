#include "platform/physics/Physics2D.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/ITriggerHandler2D.h"

namespace {

using namespace platform;
using physicstest::CanvasCentre;
using physicstest::StepSeconds;

enum class Phase { Enter, Exit };

struct Delivery {
    Phase phase;
    BoxCollider2D* other;
    bool duringStep;
};

// Records every trigger call; optionally switches an object off from inside the enter handler.
class TriggerRecorder : public ComponentOf<TriggerRecorder>, public ITriggerHandler2D {
public:
    explicit TriggerRecorder(Physics2D* physics = nullptr) : physics(physics) {}

    void OnTriggerEnter2D(BoxCollider2D& other) override { Record(Phase::Enter, other); }
    void OnTriggerExit2D(BoxCollider2D& other) override { Record(Phase::Exit, other); }

    int Count(Phase phase) const {
        int count = 0;
        for (const Delivery& delivery : deliveries) count += delivery.phase == phase;
        return count;
    }

    Physics2D* physics;
    GameObject* deactivateOnEnter = nullptr;
    std::vector<Delivery> deliveries;

private:
    void Record(Phase phase, BoxCollider2D& other) {
        deliveries.push_back({phase, &other, physics && physics->IsStepping()});
        if (phase == Phase::Enter && deactivateOnEnter) deactivateOnEnter->SetActive(false);
    }
};

class Physics2DTest : public physicstest::PhysicsScene {
protected:
    // A marker trigger at the canvas centre and a body approaching it from the right.
    void SetUpTriggerRun(float speed) {
        marker = &Box("Marker", {0, 0}, {10, 10});
        marker->isTrigger = true;
        markerLog = &marker->Object().AddComponent<TriggerRecorder>(&physics);
        mover = &Body("Mover", {200, 0}, {40, 40});
        moverBox = &mover->Object().AddComponent<BoxCollider2D>();
        moverLog = &mover->Object().AddComponent<TriggerRecorder>(&physics);
        mover->SetVelocity({-speed, 0});
    }

    BoxCollider2D* marker = nullptr;
    TriggerRecorder* markerLog = nullptr;
    Rigidbody2D* mover = nullptr;
    BoxCollider2D* moverBox = nullptr;
    TriggerRecorder* moverLog = nullptr;
};

TEST_F(Physics2DTest, RaycastReturnsTheFirstBoxAlongTheRay) {
    // Created far one first, so the answer cannot come from creation order.
    BoxCollider2D& far = Box("Far", {600, 0}, {100, 100});
    BoxCollider2D& near = Box("Near", {300, 0}, {100, 100});

    auto hit = physics.Raycast(CanvasCentre, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &near);
    EXPECT_EQ(hit->object, &near.Object());
    EXPECT_NEAR(hit->distance, 250, 1e-2);
    EXPECT_NEAR(hit->point.x, CanvasCentre.x + 250, 1e-2);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4);

    auto back = physics.Raycast(CanvasCentre + glm::vec2(1000, 0), {-3, 0});
    ASSERT_TRUE(back);
    EXPECT_EQ(back->collider, &far);
    EXPECT_NEAR(back->distance, 350, 1e-2);
}

TEST_F(Physics2DTest, RaycastMissesWhenNothingLiesOnTheRayOrWithinItsDistance) {
    Box("Box", {300, 0}, {100, 100});
    EXPECT_FALSE(physics.Raycast(CanvasCentre, {-1, 0}));
    EXPECT_FALSE(physics.Raycast(CanvasCentre, {0, 1}));
    EXPECT_FALSE(physics.Raycast(CanvasCentre, {1, 0}, 249));
    EXPECT_TRUE(physics.Raycast(CanvasCentre, {1, 0}, 251));
    EXPECT_FALSE(physics.Raycast(CanvasCentre, {0, 0}));
    EXPECT_FALSE(physics.Raycast(CanvasCentre, {1, 0}, std::numeric_limits<float>::quiet_NaN()));
}

TEST_F(Physics2DTest, RaycastSkipsTriggersUnlessAskedFor) {
    BoxCollider2D& trigger = Box("Trigger", {100, 0}, {20, 20});
    trigger.isTrigger = true;
    BoxCollider2D& solid = Box("Solid", {300, 0}, {20, 20});
    EXPECT_EQ(physics.Raycast(CanvasCentre, {1, 0})->collider, &solid);
    EXPECT_EQ(physics.Raycast(CanvasCentre, {1, 0}, 1000, QueryTriggers::Hit)->collider, &trigger);
}

TEST_F(Physics2DTest, RayStartingInsideABoxHitsItAtDistanceZero) {
    BoxCollider2D& around = Box("Around", {0, 0}, {100, 100});
    Box("Ahead", {300, 0}, {100, 100});
    auto hit = physics.Raycast(CanvasCentre, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &around);
    EXPECT_EQ(hit->distance, 0);
    EXPECT_EQ(hit->point, CanvasCentre);
}

// The roulette's use: a strip of cells slides left under drag; once it stops, a ray cast upward from a
// marker below it finds the cell the closed form says is there.
TEST_F(Physics2DTest, RayFromTheMarkerFindsTheCellTheStripStoppedOn) {
    constexpr float cellWidth = 200;
    constexpr float drag = 2;
    Rigidbody2D& strip = Body("Strip", {0, 0}, {cellWidth, 150}, drag);
    for (int index = 0; index < 30; ++index)
        Box(std::to_string(index), {index * cellWidth, 0}, {cellWidth - 10, 150}, &strip.Object());
    strip.SetVelocity({-4000, 0});
    Steps(2000);

    const float travelled = -4000 / drag;  // the strip's cell 0 is now this far left of the marker
    const int expectedCell = static_cast<int>(std::floor(-travelled / cellWidth + 0.5f));
    auto hit = physics.Raycast(CanvasCentre - glm::vec2(0, 300), {0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), std::to_string(expectedCell));
    EXPECT_EQ(hit->collider->AttachedBody(), &strip);
    EXPECT_NEAR(hit->distance, 300 - 75, 1e-2);
}

TEST_F(Physics2DTest, TriggerContactsAreDeliveredOnceAfterTheStepToBothSides) {
    SetUpTriggerRun(600);
    int stepsUntilEnter = 0;
    while (markerLog->deliveries.empty() && stepsUntilEnter < 100) {
        Steps(1);
        ++stepsUntilEnter;
    }
    ASSERT_EQ(markerLog->deliveries.size(), 1u);
    // The leading edge (180 units out) passes the marker's edge (5) in step 15, at 12 units a step;
    // Box2D finds the overlap when it updates contacts at the start of the following step.
    EXPECT_EQ(stepsUntilEnter, 16);
    EXPECT_EQ(markerLog->deliveries[0].phase, Phase::Enter);
    EXPECT_EQ(markerLog->deliveries[0].other, moverBox);
    EXPECT_FALSE(markerLog->deliveries[0].duringStep);
    ASSERT_EQ(moverLog->deliveries.size(), 1u);
    EXPECT_EQ(moverLog->deliveries[0].other, marker);

    Steps(10);  // still overlapping for a few steps, then gone past
    EXPECT_EQ(markerLog->Count(Phase::Enter), 1);
    EXPECT_EQ(markerLog->Count(Phase::Exit), 1);
    EXPECT_EQ(moverLog->Count(Phase::Exit), 1);
    EXPECT_FALSE(markerLog->deliveries.back().duringStep);
}

TEST_F(Physics2DTest, AHandlerMayChangeTheWorldAndItsChangeIsReportedAfterTheNextStep) {
    SetUpTriggerRun(600);
    markerLog->deactivateOnEnter = &mover->Object();
    Steps(16);
    ASSERT_EQ(markerLog->Count(Phase::Enter), 1);
    EXPECT_FALSE(mover->IsSimulated());
    EXPECT_EQ(markerLog->Count(Phase::Exit), 0);
    Steps(1);
    EXPECT_EQ(markerLog->Count(Phase::Exit), 1);
    EXPECT_EQ(markerLog->deliveries.back().other, moverBox);
}

TEST_F(Physics2DTest, ContactsOfADestroyedColliderAreSkipped) {
    SetUpTriggerRun(600);
    Steps(16);
    ASSERT_EQ(markerLog->Count(Phase::Enter), 1);
    // The end of this frame destroys the box; its fixture goes with an exit contact that now names a
    // freed collider.
    scene.Destroy(*moverBox);
    Steps(1);
    Steps(5);
    EXPECT_EQ(markerLog->Count(Phase::Exit), 0);
    EXPECT_EQ(moverLog->Count(Phase::Exit), 0);
}

TEST_F(Physics2DTest, DisabledHandlersAreNotCalled) {
    SetUpTriggerRun(600);
    markerLog->SetEnabled(false);
    Steps(20);
    EXPECT_TRUE(markerLog->deliveries.empty());
    EXPECT_EQ(moverLog->Count(Phase::Enter), 1);
}

}  // namespace
