#include "scene/common/SelectionList.h"

#include "inventory/FittingSourceView.h"
#include "inventory/InitSelectedInv.h"
#include "inventory/InventoryEngine.h"
#include "inventory/SelectedInventoryCallback.h"
#include "localization/LocalizedText.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RecyclingListView.h"
#include "scene/common/ItemCellParts.h"
#include "scene/common/UiFactory.h"

namespace scene {
namespace {

constexpr int Columns = 5;
constexpr float ListGap = 24;
constexpr float Inset = 30;
constexpr float SideWidth = 600;

// A candidate's card: the inventory card with a highlight and a tick when chosen as a craft input.
platform::GameObject& BuildCandidateTemplate(platform::GameObject& parent) {
    platform::GameObject& cell =
        AddPanel(parent, "CellTemplate", TopLeft(0, 0, CellWidth, CellHeight), Theme::PanelRaised, 16).Object();
    AddPressFeedback(cell);
    auto& binder = cell.AddComponent<SelectedInventoryCallback>();
    // The highlight, frame and tick share this one parent, so the binder needs a single object to
    // show or hide the whole mark.
    platform::GameObject& selected = AddObject(cell, "Selected", Fill());
    // The accent colour at 22% opacity, so that the tint doesn't cover what lies under it.
    const platform::Color tint{Theme::Accent.r, Theme::Accent.g, Theme::Accent.b, 0.22f};
    AddPanel(selected, "Highlight", Fill(), tint, 16).raycastTarget = false;
    AddPanel(selected, "Frame", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 8}}, Theme::Accent, 4).raycastTarget = false;
    AddLabel(selected, "Tick", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -12}, {48, 48}}, "✓", 40,
             platform::TextAlignment::MiddleCenter, Theme::Accent);
    binder.selected = &selected;
    // The callback is passed as an ItemCellBinder, so the shared card code sets its part pointers
    // too. `selected` is this card's own addition and is set separately above.
    BuildItemCellParts(cell, binder);
    // The template is only a pattern for the list's cells, so it stays inactive and doesn't show
    // up as a card.
    cell.SetActive(false);
    return cell;
}

}  // namespace

// Pinned to the page's right edge and stretched over its height, less an inset of 30 at top and
// bottom. BuildSelectionList's list width relies on these same constants.
platform::RectLayout SelectionSidePanel() { return {{1, 0}, {1, 1}, {1, 0.5f}, {-Inset, 0}, {SideWidth, -2 * Inset}}; }

SelectionListParts BuildSelectionList(platform::GameObject& page) {
    SelectionListParts parts;
    const platform::RectLayout listRect{{0, 0}, {1, 1}, {0, 0.5f}, {Inset, 0}, {-(3 * Inset + SideWidth), -2 * Inset}};
    platform::GameObject& scroll = AddObject(page, "SelectScroll", listRect);
    parts.selectScroll = &scroll;
    auto& list = scroll.AddComponent<platform::RecyclingListView>();
    list.columns = Columns;
    list.cellSize = {CellWidth, CellHeight};
    list.spacing = {ListGap, ListGap};
    list.EnsureViewport();
    scroll.AddComponent<InitSelectedInv>().item = &BuildCandidateTemplate(scroll);
    scroll.SetActive(false);

    platform::GameObject& bar = AddPanel(page, "FittingBar", SelectionSidePanel()).Object();
    parts.fittingBar = &bar;
    auto& view = bar.AddComponent<FittingSourceView>();
    view.stickerKey = "SelectForSticker";
    view.charmKey = "SelectForCharm";
    platform::Text& hint =
        AddLabel(bar, "Hint", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-60, 120}}, Key{"SelectForSticker"}, 40);
    view.hint = hint.Object().GetComponent<LocalizedText>();
    view.icon = &AddImage(bar, "Icon", At(0, 40, 300, 300));
    view.itemName =
        &AddLabel(bar, "Name", At(0, -150, 540, 70), "", 34, platform::TextAlignment::MiddleCenter, Theme::TextDim);
    parts.cancelButton =
        &AddButton(bar, "Cancel", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {400, 100}}, Key{"Cancel"}, nullptr);
    bar.SetActive(false);
    return parts;
}

// Call once for each built list: a second call would add another Cancel listener. The listener
// keeps a plain pointer to the engine, which therefore has to outlive the button's clicks.
void WireSelectionList(InventoryEngine& inventory, const SelectionListParts& parts) {
    inventory.selectScroll = parts.selectScroll;
    inventory.stickerAdditionButton = parts.fittingBar;
    InventoryEngine* engine = &inventory;
    parts.cancelButton->onClick.AddListener([engine] { engine->CloseSelect(); });
}

}  // namespace scene
