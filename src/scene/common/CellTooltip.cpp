#include "scene/common/CellTooltip.h"

#include <charconv>

#include "ui/TooltipSource.h"

namespace scene {

void AddCellTooltip(platform::GameObject& cell, std::function<std::string(int index)> textOf) {
    cell.AddComponent<TooltipSource>().text = [textOf = std::move(textOf)](const platform::GameObject& shown) {
        const std::string& name = shown.Name();
        int index = -1;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
        // A template or a cell not yet bound has no index for a name.
        if (error != std::errc() || end != name.data() + name.size()) return std::string();
        return textOf(index);
    };
}

}  // namespace scene
