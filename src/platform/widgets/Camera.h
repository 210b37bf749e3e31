#pragma once
// A camera's projection settings and the size in pixels of what it draws into. The desktop layer
// keeps the pixel size equal to the window; headless runs keep the canvas size, 2160 x 1080.
#include "platform/core/Component.h"
#include "platform/core/Scene.h"

namespace platform {

class Camera : public ComponentOf<Camera> {
public:
    float fieldOfView = 60;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;  // half the visible height when orthographic
    int pixelWidth = static_cast<int>(Scene::CanvasWidth);
    int pixelHeight = static_cast<int>(Scene::CanvasHeight);

    void DescribeState(nlohmann::ordered_json& out) const override;
};

}  // namespace platform
