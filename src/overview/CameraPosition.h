#pragma once
// How a camera frames a model: its place relative to the model and its vertical field of view.
// The shooting range looks at the weapon in hand through it.
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

class CameraPosition : public platform::ComponentOf<CameraPosition> {
public:
    glm::vec3 position{0, 0, 2};
    float fieldOfView = 30;  // degrees
};
