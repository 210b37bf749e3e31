/*
 * Turns a source object by hand or through physics, runs scene frames and checks that a second
 * object has taken over its local rotation. The fixture puts source and copy under one group and
 * wires the copying component to both before the scene loads. Each test then loads the scene
 * itself, so it can add components first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "overview/CopyRotation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics3D.h"
#include "platform/physics/Rigidbody3D.h"

namespace {

// A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1.
// Both arguments must have unit length.
bool SameRotation(glm::quat a, glm::quat b) { return std::abs(std::abs(glm::dot(a, b)) - 1.0f) < 1e-6f; }

class CopyRotationTest : public ::testing::Test {
protected:
    CopyRotationTest() {
        scene.AddSystem<platform::Physics3D>();
        group = &scene.CreateObject("Group");
        source = &group->AddChild("Source");
        copy = &group->AddChild("Copy");
        copier = &group->AddComponent<CopyRotation>();
        copier->referens = source;
        copier->target = copy;
    }

    platform::Scene scene;
    platform::GameObject* group = nullptr;
    platform::GameObject* source = nullptr;
    platform::GameObject* copy = nullptr;
    CopyRotation* copier = nullptr;
};

TEST_F(CopyRotationTest, FollowsEveryChangeOfTheSource) {
    scene.Load();
    // Each pose differs from the one before, which the check ahead of the frame relies on; the
    // last returns to no rotation.
    const glm::vec3 poses[] = {{0, 0.5f, 0}, {1.2f, -0.3f, 2.0f}, {0, 0, 0}};
    for (const glm::vec3& euler : poses) {
        source->localRotation = glm::quat(euler);
        EXPECT_FALSE(SameRotation(copy->localRotation, source->localRotation));
        scene.Frame(1.0 / 60);
        EXPECT_TRUE(SameRotation(copy->localRotation, source->localRotation));
    }
}

TEST_F(CopyRotationTest, ShowsThePoseOfThisFramesPhysics) {
    auto& body = source->AddComponent<platform::Rigidbody3D>();
    scene.Load();
    body.SetAngularVelocity({0.4f, -3, 0});
    glm::quat before = copy->localRotation;
    for (int frame = 0; frame < 12; ++frame) {
        // A frame as long as one fixed step; a copy taken before the physics moved the body would
        // lag and fail.
        scene.Frame(platform::Scene::FixedStepSeconds);
        EXPECT_TRUE(SameRotation(copy->localRotation, source->localRotation)) << "frame " << frame;
    }
    EXPECT_FALSE(SameRotation(copy->localRotation, before));
}

TEST_F(CopyRotationTest, MissingEndsLeaveEverythingAlone) {
    scene.Load();
    source->localRotation = glm::quat(glm::vec3(0, 1, 0));
    copier->target = nullptr;
    scene.Frame(1.0 / 60);
    copier->target = copy;
    copier->referens = nullptr;
    scene.Frame(1.0 / 60);
    EXPECT_TRUE(SameRotation(copy->localRotation, glm::quat(1, 0, 0, 0)));
}

TEST_F(CopyRotationTest, ACopiedGroupFollowsItsOwnSource) {
    scene.Load();
    platform::GameObject& twin = scene.Instantiate(*group, scene.Root());
    platform::GameObject* twinSource = twin.Find("Source");
    platform::GameObject* twinCopy = twin.Find("Copy");
    ASSERT_TRUE(twinSource && twinCopy);
    source->localRotation = glm::quat(glm::vec3(0, 1, 0));
    // The two sources turn about different axes, so a twin still wired to the original source
    // would be caught.
    twinSource->localRotation = glm::quat(glm::vec3(0.7f, 0, 0));
    scene.Frame(1.0 / 60);
    EXPECT_TRUE(SameRotation(copy->localRotation, source->localRotation));
    EXPECT_TRUE(SameRotation(twinCopy->localRotation, twinSource->localRotation));
}

}  // namespace
