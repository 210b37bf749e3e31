#pragma once
// Where a model carries its four sticker slots and its charm, in the model's own space: the
// overview moves its slot objects there when it shows an owned item on this model.
#include <array>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

class StickersPosition : public platform::ComponentOf<StickersPosition> {
public:
    std::array<glm::vec3, 4> positions{};
    std::array<glm::vec3, 4> scale{glm::vec3(1), glm::vec3(1), glm::vec3(1), glm::vec3(1)};
    glm::vec3 charmPos{0, 0, 0};
};
