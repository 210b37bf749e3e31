#pragma once
// How the shooting range frames a weapon model in hand: the range camera's place relative to the
// model and its vertical field of view. Carried by every weapon model beside its sticker layout.
#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

class CameraPosition : public platform::ComponentOf<CameraPosition> {
public:
    glm::vec3 cameraPos{0, 0, 2};
    int32_t FoV = 30;  // degrees
};
