#pragma once
// Marks an object whose hover shows a tooltip: `text` composes it from the object hovered (a list
// cell reads the entry its name gives), so every pooled copy of a cell answers for what it shows.
// An empty text shows nothing.
#include <functional>
#include <string>

#include "platform/core/Component.h"

class TooltipSource : public platform::ComponentOf<TooltipSource> {
public:
    std::function<std::string(const platform::GameObject&)> text;
};
