#include "scene/inventory/InventoryPage.h"

#include "inventory/EntryTooltip.h"
#include "inventory/InitInventory.h"
#include "inventory/InventoryCallback.h"
#include "inventory/InventoryView.h"
#include "inventory/NewMarks.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RecyclingListView.h"
#include "scene/common/CellTooltip.h"
#include "scene/common/ItemCellParts.h"
#include "scene/common/PageArea.h"
#include "scene/common/UiFactory.h"
#include "scene/inventory/InventoryToolbar.h"
#include "scene/inventory/ListBar.h"

namespace scene {
namespace {

constexpr int Columns = 7;
constexpr float Gap = 24;
constexpr float ScrollInset = 30;
// The list starts below the tool bar.
constexpr float ListTop = ToolbarTop + ToolbarHeight + ToolbarSummaryHeight + 12;

// The cell the list source copies: a raised card with the entry's picture, name and markers.
platform::GameObject& BuildCellTemplate(platform::GameObject& parent) {
    platform::GameObject& cell =
        AddPanel(parent, "CellTemplate", TopLeft(0, 0, CellWidth, CellHeight), Theme::PanelRaised, 16).Object();
    AddPressFeedback(cell);
    AddCellTooltip(cell, EntryTooltip);
    BuildItemCellParts(cell, cell.AddComponent<InventoryCallback>());
    cell.SetActive(false);
    return cell;
}

}  // namespace

InventoryPageParts BuildInventoryPage(platform::GameObject& pages) {
    InventoryPageParts parts;
    parts.page = &AddObject(pages, "Inventory", PageArea());
    platform::RectLayout listRect = Fill(ScrollInset);
    listRect.sizeDelta.y = -(ListTop + ScrollInset);
    listRect.anchoredPosition.y = -(ListTop - ScrollInset) / 2;
    platform::GameObject& scroll = AddObject(*parts.page, "Scroll", listRect);
    parts.scroll = &scroll;
    auto& list = scroll.AddComponent<platform::RecyclingListView>();
    list.columns = Columns;
    list.cellSize = {CellWidth, CellHeight};
    list.spacing = {Gap, Gap};
    // As many columns as the canvas's width holds at the interface scale, centred in the list.
    list.centresColumns = true;
    // Room for the first row's "new" marks, which stand above their cards.
    list.padding.top = 22;
    list.EnsureViewport();
    // Before the source, which asks the view what each position shows.
    parts.view = &scroll.AddComponent<InventoryView>();
    auto& source = scroll.AddComponent<InitInventory>();
    source.item = &BuildCellTemplate(scroll);
    // In the margin the centred columns leave at the right.
    AddListBar(scroll, list, 8);
    parts.page->AddComponent<NewMarks>().list = &list;
    return parts;
}

}  // namespace scene
