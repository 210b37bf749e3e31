#pragma once
// Hover text for the cells of a list: a cell's object carries its entry's index as its name, so
// the text is composed for whatever entry the (possibly recycled) cell shows when hovered.
#include <functional>
#include <string>

#include "platform/core/GameObject.h"

namespace scene {

void AddCellTooltip(platform::GameObject& cell, std::function<std::string(int index)> textOf);

}  // namespace scene
