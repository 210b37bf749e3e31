#include "scene/inventory/InventoryPage.h"

#include "inventory/InitInventory.h"
#include "inventory/InventoryCallback.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RecyclingListView.h"
#include "scene/common/ItemCellParts.h"
#include "scene/common/PageArea.h"
#include "scene/common/UiFactory.h"

namespace scene {
namespace {

constexpr int Columns = 7;
constexpr float Gap = 24;
constexpr float ScrollInset = 30;

// The cell the list source copies: a raised card with the entry's picture, name and markers.
platform::GameObject& BuildCellTemplate(platform::GameObject& parent) {
    platform::GameObject& cell = AddPanel(parent, "CellTemplate", TopLeft(0, 0, CellWidth, CellHeight),
                                          Theme::PanelRaised, 16)
                                     .Object();
    AddPressFeedback(cell);
    BuildItemCellParts(cell, cell.AddComponent<InventoryCallback>());
    cell.SetActive(false);
    return cell;
}

}  // namespace

InventoryPageParts BuildInventoryPage(platform::GameObject& pages) {
    InventoryPageParts parts;
    parts.page = &AddObject(pages, "Inventory", PageArea());
    platform::GameObject& scroll = AddObject(*parts.page, "Scroll", Fill(ScrollInset));
    parts.scroll = &scroll;
    auto& list = scroll.AddComponent<platform::RecyclingListView>();
    list.columns = Columns;
    list.cellSize = {CellWidth, CellHeight};
    list.spacing = {Gap, Gap};
    // Centre the columns in the list's width (the canvas less the scroll's inset on both sides).
    const float gridWidth = Columns * CellWidth + (Columns - 1) * Gap;
    list.padding.left = (platform::Scene::CanvasWidth - 2 * ScrollInset - gridWidth) / 2;
    list.EnsureViewport();
    auto& source = scroll.AddComponent<InitInventory>();
    source.item = &BuildCellTemplate(scroll);
    return parts;
}

}  // namespace scene
