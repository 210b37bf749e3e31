#include "platform/physics/Rigidbody3D.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "PhysicsScene.h"

namespace {

using namespace platform;
using physicstest::StepSeconds;

// Lifts the cap on spin so that it cannot hide the effect of torque or drag.
constexpr float Unlimited = std::numeric_limits<float>::infinity();

class Rigidbody3DTest : public physicstest::PhysicsScene {
protected:
    // Builds an object with a body but no collider, at its parent's origin. Inertia is left at its
    // default, so a test that depends on another value has to set it.
    Rigidbody3D& Turner(float drag = 0, GameObject* parent = nullptr) {
        GameObject& object = (parent ? *parent : scene.Root()).AddChild("Reference");
        auto& body = object.AddComponent<Rigidbody3D>();
        body.SetAngularDrag(drag);
        body.SetMaxAngularVelocity(Unlimited);
        return body;
    }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation: q and -q are the same turn.
void ExpectSameRotation(glm::quat actual, glm::quat expected) {
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1, 1e-5)
        << "actual (" << actual.w << ", " << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST_F(Rigidbody3DTest, TorqueOverOneStepChangesSpinByTorqueOverInertiaTimesStep) {
    struct Case {
        glm::vec3 inertia;
        glm::vec3 torque;
    };
    // The second case has a different inertia per axis: (3, -6, 1) / (2, 4, 0.5) * 0.02 = (0.03,
    // -0.03, 0.04). Using a single value for all axes would fail it.
    const Case cases[] = {{{1, 1, 1}, {0, -175, 0}}, {{2, 4, 0.5f}, {3, -6, 1}}, {{1, 1, 1}, {30, 0, -12}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inertia.y);
        Rigidbody3D& body = Turner();
        body.SetInertiaTensor(c.inertia);
        body.AddTorque(c.torque);
        Steps(1);
        const glm::vec3 expected = c.torque / c.inertia * StepSeconds;
        ExpectNear(body.AngularVelocity(), expected, 1e-4f);
        Steps(1);  // the torque acted for that one step only
        ExpectNear(body.AngularVelocity(), expected, 1e-4f);
        scene.Destroy(body.Object());
        Steps(1);
    }
}

TEST_F(Rigidbody3DTest, AngularDragKeepsOneOverOnePlusStepTimesDragPerStep) {
    struct Case {
        float drag;
        int steps;
    };
    // With drag 1, ten steps keep about 0.82 of the spin, so -3.5 becomes about -2.87. With drag 0
    // the spin must not fade at all.
    const Case cases[] = {{0.05f, 50}, {1, 10}, {3, 100}, {0, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        Rigidbody3D& body = Turner(c.drag);
        body.SetAngularVelocity({0, -3.5f, 1});
        Steps(c.steps);
        const float kept = static_cast<float>(std::pow(1.0 / (1.0 + StepSeconds * c.drag), c.steps));
        ExpectNear(body.AngularVelocity(), glm::vec3(0, -3.5f, 1) * kept, 1e-4f);
        scene.Destroy(body.Object());
        Steps(1);
    }
}

TEST_F(Rigidbody3DTest, RotationIsWrittenBackToTheLocalRotationUnderARotatedParent) {
    GameObject& holder = scene.Root().AddChild("Holder");
    holder.localRotation = glm::angleAxis(0.7f, glm::vec3(1, 0, 0));
    Rigidbody3D& body = Turner(0, &holder);
    body.SetAngularVelocity({0, 1, 0});  // world axes
    Steps(50);
    // The body started in the holder's pose and turned one radian about the world's y axis; its local
    // rotation is that seen from inside the tilted holder.
    const glm::quat world = glm::angleAxis(1.0f, glm::vec3(0, 1, 0)) * holder.localRotation;
    // The inverse of the holder's rotation goes on the left, which turns a world rotation into a
    // local one.
    ExpectSameRotation(body.Object().localRotation, glm::inverse(holder.localRotation) * world);
    // Exact, since a body's position is frozen unless a test unlocks it.
    EXPECT_EQ(body.Object().localPosition, glm::vec3(0, 0, 0));
}

TEST_F(Rigidbody3DTest, SetRotationResetsThePoseAndKeepsTheSpin) {
    Rigidbody3D& body = Turner();
    body.SetAngularVelocity({0, 2, 0});
    Steps(10);
    const glm::quat yaw30 = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    body.SetRotation(yaw30);
    // Checked before any frame runs: the rotation reaches the object at once, and the 0.4 radians
    // turned so far are dropped.
    ExpectSameRotation(body.Object().localRotation, yaw30);
    Steps(5);
    // Five steps at 2 radians per second add 0.2 radians to the new pose.
    const float turned = glm::radians(30.0f) + 2 * 5 * StepSeconds;
    ExpectSameRotation(body.Object().localRotation, glm::angleAxis(turned, glm::vec3(0, 1, 0)));
    ExpectNear(body.AngularVelocity(), {0, 2, 0}, 1e-5f);
}

TEST_F(Rigidbody3DTest, WritingTheLocalRotationFromOutsideMovesTheBody) {
    Rigidbody3D& body = Turner();
    body.SetAngularVelocity({0, 0, 1});
    Steps(3);
    body.Object().localRotation = glm::angleAxis(1.0f, glm::vec3(1, 0, 0));
    Steps(1);
    // The step's turn of 0.02 radians is about the world's z axis, so it is multiplied on the left
    // of the pose written from outside. The reverse order would spin about the tilted axis.
    ExpectSameRotation(body.Object().localRotation,
                       glm::angleAxis(StepSeconds, glm::vec3(0, 0, 1)) * glm::angleAxis(1.0f, glm::vec3(1, 0, 0)));
}

TEST_F(Rigidbody3DTest, SpinIsCappedAtTheMaximumAngularVelocity) {
    Rigidbody3D& body = Turner();
    body.SetMaxAngularVelocity(7);
    // Uncapped, this torque would give -20 radians per second in one step.
    body.AddTorque({0, -1000, 0});
    Steps(1);
    ExpectNear(body.AngularVelocity(), {0, -7, 0}, 1e-4f);
}

TEST_F(Rigidbody3DTest, PositionStaysUnlessAllowedToMove) {
    Rigidbody3D& body = Turner();
    body.Object().localPosition = {1, 2, 3};
    physics3D.SetGravity({0, -9.81f, 0});
    // Neither gravity nor a set velocity may shift a frozen body, so the check below is exact.
    body.SetVelocity({5, 0, 0});
    Steps(10);
    EXPECT_EQ(body.Object().localPosition, glm::vec3(1, 2, 3));

    body.SetFreezePosition(false);
    physics3D.SetGravity({0, 0, 0});
    // Set again so that the result does not depend on what the frozen body did with the first
    // velocity. In 0.2 s it moves by 1, to x = 2.
    body.SetVelocity({5, 0, 0});
    Steps(10);
    ExpectNear(body.Object().localPosition, {1 + 5 * 10 * StepSeconds, 2, 3}, 1e-4f);
}

TEST_F(Rigidbody3DTest, TorqueAddedBeforeTheBodyExistsActsInItsFirstStep) {
    Scene local;
    local.AddSystem<Physics3D>();
    auto& body = local.CreateObject("Reference").AddComponent<Rigidbody3D>();
    body.SetAngularDrag(0);
    body.AddTorque({0, -175, 0});
    EXPECT_FALSE(body.IsSimulated());
    // The scene is never loaded by hand; this first frame creates the body and then applies the
    // waiting torque: -175 * 0.02 = -3.5 at the default inertia.
    local.Frame(Scene::FixedStepSeconds);
    ASSERT_TRUE(body.IsSimulated());
    ExpectNear(body.AngularVelocity(), {0, -3.5f, 0}, 1e-4f);
}

}  // namespace
