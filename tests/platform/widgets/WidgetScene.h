#pragma once
// A scene with pointer input and a full-canvas root object, plus helpers that place interface
// objects at absolute canvas rectangles (headless screen = canvas, so pixels and units agree).
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerInput.h"
#include "support/BottomLeftRect.h"

namespace widgettest {

class WidgetScene : public ::testing::Test {
protected:
    static constexpr double Step = 1.0 / 60;

    platform::Scene scene;
    platform::PointerInput& input = scene.AddSystem<platform::PointerInput>(scene);
    platform::GameObject& canvas = MakeCanvas();

    platform::GameObject& Box(platform::GameObject& parent, std::string name, float x, float y, float width,
                              float height) {
        platform::GameObject& object = parent.AddChild(std::move(name));
        object.rect = testsupport::BottomLeftRect(x, y, width, height);
        object.AddComponent<platform::Image>();
        return object;
    }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) scene.Frame(Step);
    }
    void Tap(glm::vec2 point) {
        input.QueuePointerDown(point);
        input.QueuePointerUp(point);
        Frames();
    }
    // Down, several moves to `to`, up: each step in its own frame.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 5) {
        input.QueuePointerDown(from);
        Frames();
        for (int i = 1; i <= steps; ++i) {
            input.QueuePointerMove(from + (to - from) * (static_cast<float>(i) / steps));
            Frames();
        }
        input.QueuePointerUp(to);
        Frames();
    }

private:
    platform::GameObject& MakeCanvas() {
        platform::GameObject& object = scene.CreateObject("Canvas");
        object.rect = platform::RectLayout::Stretch();
        return object;
    }
};

}  // namespace widgettest
