#pragma once
// Lays its children out in reading order, left to right from the top-left corner, wrapping to a new
// line when the next child would pass the right edge: the filter's chip groups and the rows of
// selected chips, whose children come and go. Every frame, so copies added in a handler are placed
// before they are drawn; children waiting to be destroyed take no room.
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"

// Top-left offsets (x right, y down from the top) for boxes of these sizes in a line `width` wide.
std::vector<glm::vec2> FlowPositions(const std::vector<glm::vec2>& sizes, float width, glm::vec2 spacing);

class FlowLayout : public platform::ComponentOf<FlowLayout> {
public:
    glm::vec2 spacing{8, 8};

    void Arrange();
    void OnEnable() override { Arrange(); }
    void OnFrame() override { Arrange(); }
};
