#pragma once
// Where a model carries its four sticker slots, its charm and its muzzle, in the model's own space:
// the overview moves its slot objects there when it shows an owned item on this model, and the
// shooting range puts the shot's flash at the muzzle.
#include <array>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

class StickersPosition : public platform::ComponentOf<StickersPosition> {
public:
    std::array<glm::vec3, 4> positions{};
    std::array<glm::vec3, 4> scale{glm::vec3(1), glm::vec3(1), glm::vec3(1), glm::vec3(1)};
    glm::vec3 charmPos{0, 0, 0};
    glm::vec3 muzzlePos{0, 0, 0};
};
