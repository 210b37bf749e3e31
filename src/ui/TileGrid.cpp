#include "ui/TileGrid.h"

#include <vector>

#include "platform/core/GameObject.h"

void TileGrid::Arrange() {
    platform::GameObject& self = Object();
    std::vector<platform::GameObject*> tiles;
    for (size_t i = 0; i < self.ChildCount(); ++i) {
        platform::GameObject* child = self.Child(i);
        if (child && child->IsActiveSelf() && !child->IsPendingDestroy()) tiles.push_back(child);
    }
    const platform::ListGrid fitted = grid.CentredIn(self.LocalRect().width);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const glm::dvec2 at = fitted.CellTopLeft(static_cast<int>(i));
        platform::RectLayout& rect = tiles[i]->rect;
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
        rect.anchoredPosition = {static_cast<float>(at.x), -static_cast<float>(at.y)};
        rect.sizeDelta = grid.cellSize;
    }
    self.rect.sizeDelta.y = static_cast<float>(fitted.ContentHeight(static_cast<int>(tiles.size())));
}
