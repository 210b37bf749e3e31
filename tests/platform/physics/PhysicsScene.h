#pragma once
// A loaded scene with both physics systems, stepped frame by frame at exactly one fixed step per frame,
// and helpers that place interface boxes on the canvas (positions relative to the canvas centre).
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Physics3D.h"
#include "platform/physics/Rigidbody2D.h"

namespace physicstest {

inline constexpr float StepSeconds = static_cast<float>(platform::Scene::FixedStepSeconds);
// The canvas centre, where RectLayout::Centered puts an anchored position of (0, 0).
inline constexpr glm::vec2 CanvasCentre{platform::Scene::CanvasWidth / 2, platform::Scene::CanvasHeight / 2};

class PhysicsScene : public ::testing::Test {
protected:
    PhysicsScene()
        : physics(scene.AddSystem<platform::Physics2D>()), physics3D(scene.AddSystem<platform::Physics3D>()) {
        scene.Load();
    }

    void Steps(int count) {
        for (int step = 0; step < count; ++step) scene.Frame(platform::Scene::FixedStepSeconds);
    }

    platform::GameObject& Object(const std::string& name, glm::vec2 position, glm::vec2 size,
                                 platform::GameObject* parent = nullptr) {
        platform::GameObject& object = (parent ? *parent : scene.Root()).AddChild(name);
        object.rect = platform::RectLayout::Centered(position, size);
        return object;
    }

    // A box collider sized by its rectangle.
    platform::BoxCollider2D& Box(const std::string& name, glm::vec2 position, glm::vec2 size,
                                 platform::GameObject* parent = nullptr) {
        return Object(name, position, size, parent).AddComponent<platform::BoxCollider2D>();
    }

    platform::Rigidbody2D& Body(const std::string& name, glm::vec2 position, glm::vec2 size, float drag = 0) {
        platform::GameObject& object = Object(name, position, size);
        auto& body = object.AddComponent<platform::Rigidbody2D>();
        body.SetLinearDrag(drag);
        body.SetFreezeRotation(true);
        return body;
    }

    platform::Scene scene;
    platform::Physics2D& physics;
    platform::Physics3D& physics3D;
};

}  // namespace physicstest
