#include "scene/inventory/DuplicatesPanel.h"

#include "inventory/DuplicateRow.h"
#include "inventory/DuplicateSalePanel.h"
#include "inventory/InitDuplicateRows.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RecyclingListView.h"
#include "scene/common/UiFactory.h"
#include "scene/inventory/ListBar.h"
#include "ui/ShrinkToFit.h"

namespace scene {
namespace {

constexpr float BoxWidth = 1240;
constexpr float BoxHeight = 900;
constexpr float ListWidth = 1120;
constexpr float ListHeight = 440;
constexpr float RowHeight = 88;

platform::GameObject& BuildRowTemplate(platform::GameObject& parent, const DuplicateSalePanel& controller) {
    platform::GameObject& row =
        AddPanel(parent, "RowTemplate", TopLeft(0, 0, ListWidth - 40, RowHeight), Theme::PanelRaised, 12).Object();
    auto& binder = row.AddComponent<DuplicateRow>();
    binder.panel = &controller;
    // A strip 10 wide along the row's left edge, stretched to the row's height.
    binder.rarity = &AddPanel(row, "Rarity", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {10, 0}}, Theme::Accent, 5);
    binder.rarity->raycastTarget = false;
    binder.icon = &AddImage(row, "Icon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {26, 0}, {110, 76}});
    // The row is 1120 - 40 = 1080 wide. The name starts at 160, after the icon's end at 26 + 110 =
    // 136, and is 1080 - 420 = 660 wide, so it ends at 820; the price begins at 1080 - 24 - 230 =
    // 826. Widening the price means raising the 260 as well.
    binder.itemName = &AddLabel(row, "Name", {{0, 0}, {1, 1}, {0, 0.5f}, {160, 0}, {-160 - 260, 0}}, "", 32,
                                platform::TextAlignment::MiddleLeft);
    binder.itemName->overflow = platform::TextOverflow::ShrinkToFit;
    binder.price = &AddLabel(row, "Price", {{1, 0}, {1, 1}, {1, 0.5f}, {-24, 0}, {230, 0}}, "", 32,
                             platform::TextAlignment::MiddleRight, Theme::Accent);
    // The template is only a pattern for rows; left active, it would show as a blank row in the
    // list.
    row.SetActive(false);
    return row;
}

}  // namespace

DuplicatesPanelParts BuildDuplicatesPanel(platform::GameObject& canvas) {
    DuplicatesPanelParts parts;
    platform::GameObject& panel = AddPanel(canvas, "DuplicatesPanel", Fill(), Theme::Shade, 0).Object();
    parts.panel = &panel;
    auto& controller = panel.AddComponent<DuplicateSalePanel>();
    parts.controller = &controller;
    controller.panel = &panel;
    platform::GameObject& box = AddPanel(panel, "Box", At(0, 0, BoxWidth, BoxHeight)).Object();
    box.AddComponent<ShrinkToFit>();
    AddLabel(box, "Caption", At(0, 380, 1100, 80), Key{"DuplicatesTitle"}, 54, platform::TextAlignment::MiddleCenter,
             Theme::Accent);
    platform::Text& hint = AddLabel(box, "Hint", At(0, 305, 1100, 80), Key{"DuplicatesHint"}, 28,
                                    platform::TextAlignment::MiddleCenter, Theme::TextDim);
    hint.overflow = platform::TextOverflow::ShrinkToFit;
    controller.countLabel = &AddLabel(box, "Count", At(0, 238, 1100, 46), "", 34);

    platform::GameObject& scroll =
        AddPanel(box, "Rows", At(0, -10, ListWidth, ListHeight), Theme::Backdrop, 12).Object();
    auto& list = scroll.AddComponent<platform::RecyclingListView>();
    list.columns = 1;
    list.cellSize = {ListWidth - 40, RowHeight};
    list.spacing = {0, 10};
    list.padding.left = 10;
    list.padding.top = 10;
    list.EnsureViewport();
    controller.rows = &list;
    auto& source = scroll.AddComponent<InitDuplicateRows>();
    source.panel = &controller;
    source.item = &BuildRowTemplate(scroll, controller);
    AddListBar(scroll, list, 6);
    controller.nothingLine = &AddLabel(scroll, "Nothing", Fill(), Key{"NoDuplicates"}, 36,
                                       platform::TextAlignment::MiddleCenter, Theme::TextDim)
                                  .Object();

    controller.totalLabel =
        &AddLabel(box, "Total", At(0, -290, 1100, 60), "", 40, platform::TextAlignment::MiddleCenter, Theme::Accent);
    DuplicateSalePanel* sale = &controller;
    controller.confirmButton = &AddButton(
        box, "SellAll", At(-200, -380, 360, 90), Key{"SellAll"}, [sale] { sale->Confirm(); }, Theme::AccentDark);
    parts.closeButton = &AddButton(box, "Cancel", At(200, -380, 360, 90), Key{"Cancel"}, [sale] { sale->Close(); });
    panel.SetActive(false);
    return parts;
}

}  // namespace scene
