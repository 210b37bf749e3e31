#include "platform/physics/Physics3D.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "PhysicsScene.h"
#include "platform/physics/BoxCollider3D.h"
#include "platform/physics/Rigidbody3D.h"

namespace {

using namespace platform;

class Physics3DTest : public physicstest::PhysicsScene {
protected:
    BoxCollider3D& Box3D(const std::string& name, glm::vec3 position, glm::vec3 size, GameObject* parent = nullptr) {
        GameObject& object = (parent ? *parent : scene.Root()).AddChild(name);
        object.localPosition = position;
        auto& box = object.AddComponent<BoxCollider3D>();
        box.size = size;
        return box;
    }
};

TEST_F(Physics3DTest, RaycastReturnsTheFirstBoxAlongTheRay) {
    BoxCollider3D& far = Box3D("Far", {0, 0, -10}, {1, 1, 1});
    // Added after the farther box, so the result has to come from distance along the ray and not
    // from creation order. Its depth of 2 puts the front face at z = -4.
    BoxCollider3D& near = Box3D("Near", {0, 0, -5}, {2, 2, 2});
    auto hit = physics3D.Raycast({0, 0, 0}, {0, 0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &near);
    EXPECT_EQ(hit->object, &near.Object());
    EXPECT_NEAR(hit->distance, 4, 1e-3);
    EXPECT_NEAR(hit->point.z, -4, 1e-3);
    EXPECT_NEAR(hit->normal.z, 1, 1e-3);

    // The direction has length 2, yet the distance is in world units: from z = -20 to the far
    // box's back face at -10.5 is 9.5.
    auto fromBehind = physics3D.Raycast({0, 0, -20}, {0, 0, 2});
    ASSERT_TRUE(fromBehind);
    EXPECT_EQ(fromBehind->collider, &far);
    EXPECT_NEAR(fromBehind->distance, 9.5f, 1e-3);
}

TEST_F(Physics3DTest, RaycastMissesWhenNothingLiesOnTheRayOrWithinItsDistance) {
    Box3D("Box", {0, 0, -5}, {1, 1, 1});
    EXPECT_FALSE(physics3D.Raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_FALSE(physics3D.Raycast({2, 0, 0}, {0, 0, -1}));
    // The front face is at z = -4.5, so a limit of 4.4 stops just short and 4.6 just reaches it.
    EXPECT_FALSE(physics3D.Raycast({0, 0, 0}, {0, 0, -1}, 4.4f));
    EXPECT_TRUE(physics3D.Raycast({0, 0, 0}, {0, 0, -1}, 4.6f));
    // A zero direction gives no ray and so no hit.
    EXPECT_FALSE(physics3D.Raycast({0, 0, 0}, {0, 0, 0}));
}

TEST_F(Physics3DTest, BoxesFollowTheirObjectsPoseScaleAndCentre) {
    GameObject& holder = scene.Root().AddChild("Holder");
    holder.localPosition = {0, 0, -5};
    holder.localScale = {2, 2, 2};
    BoxCollider3D& box = Box3D("Bar", {1, 0, 0}, {4, 0.5f, 0.5f}, &holder);
    // Scaled by 2 and shifted by 2 along x: the bar spans x 2 - 4 .. 2 + 4 at z = -5.
    EXPECT_TRUE(physics3D.Raycast({5.5f, 0, 0}, {0, 0, -1}));
    EXPECT_FALSE(physics3D.Raycast({6.5f, 0, 0}, {0, 0, -1}));

    // The bar now runs along y from -4 to 4 and is only 1 wide around x = 2.
    box.Object().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    EXPECT_FALSE(physics3D.Raycast({5.5f, 0, 0}, {0, 0, -1}));
    EXPECT_TRUE(physics3D.Raycast({2, 3.5f, 0}, {0, 0, -1}));

    // The centre offset is scaled too: 1 becomes 2, moving the box from z = -5 to -3.
    box.center = {0, 0, 1};
    auto hit = physics3D.Raycast({2, 0, 0}, {0, 0, -1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.z, -3 + 0.5f, 1e-3);
}

TEST_F(Physics3DTest, BoxesOnATurningBodyTurnWithIt) {
    GameObject& model = scene.Root().AddChild("Model");
    model.localPosition = {0, 0, -5};
    auto& body = model.AddComponent<Rigidbody3D>();
    // With drag the blade would fall short of the quarter turn.
    body.SetAngularDrag(0);
    GameObject& blade = model.AddChild("Blade");
    blade.localPosition = {2, 0, 0};
    blade.AddComponent<BoxCollider3D>();
    EXPECT_TRUE(physics3D.Raycast({2, 0, 0}, {0, 0, -1}));

    body.SetAngularVelocity({0, 0, glm::radians(90.0f)});
    Steps(50);  // a quarter turn about z: the blade now sits at (0, 2)
    EXPECT_FALSE(physics3D.Raycast({2, 0, 0}, {0, 0, -1}));
    auto hit = physics3D.Raycast({0, 2, 0}, {0, 0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &blade);
}

TEST_F(Physics3DTest, DisabledBoxesAreNotHit) {
    BoxCollider3D& near = Box3D("Near", {0, 0, -3}, {1, 1, 1});
    BoxCollider3D& far = Box3D("Far", {0, 0, -6}, {1, 1, 1});
    near.SetEnabled(false);
    EXPECT_EQ(physics3D.Raycast({0, 0, 0}, {0, 0, -1})->collider, &far);
    near.SetEnabled(true);
    EXPECT_EQ(physics3D.Raycast({0, 0, 0}, {0, 0, -1})->collider, &near);
    scene.Destroy(near.Object());
    Steps(1);
    EXPECT_EQ(physics3D.Raycast({0, 0, 0}, {0, 0, -1})->collider, &far);
}

}  // namespace
