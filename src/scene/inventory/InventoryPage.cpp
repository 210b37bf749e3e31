#include "scene/inventory/InventoryPage.h"

#include "inventory/InitInventory.h"
#include "inventory/InventoryCallback.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RecyclingListView.h"
#include "scene/common/PageArea.h"
#include "scene/common/UiFactory.h"

namespace scene {
namespace {

constexpr int Columns = 7;
constexpr float CellWidth = 270;
constexpr float CellHeight = 300;
constexpr float Gap = 24;
constexpr float ScrollInset = 30;

// The cell the list source copies: a raised card with the rarity strip, the picture and the name.
platform::GameObject& BuildCellTemplate(platform::GameObject& parent) {
    platform::GameObject& cell = AddPanel(parent, "CellTemplate", TopLeft(0, 0, CellWidth, CellHeight),
                                          Theme::PanelRaised, 16)
                                     .Object();
    auto& binder = cell.AddComponent<InventoryCallback>();
    binder.rarityStrip = &AddPanel(cell, "Rarity", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 10}}, Theme::Accent, 5);
    binder.rarityStrip->raycastTarget = false;
    binder.icon = &AddImage(cell, "Icon", At(0, 30, CellWidth - 40, CellHeight - 120));
    binder.nameText = &AddLabel(cell, "Name", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 24}, {-24, 70}}, "", 24);
    binder.nameText->overflow = platform::TextOverflow::ShrinkToFit;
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
