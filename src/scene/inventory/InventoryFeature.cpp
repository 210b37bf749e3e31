#include "scene/inventory/InventoryFeature.h"

#include "inventory/DuplicateSalePanel.h"
#include "inventory/InventoryEngine.h"
#include "inventory/InventoryToolsState.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "scene/common/SceneContext.h"
#include "scene/common/SelectionList.h"
#include "scene/common/UiFactory.h"
#include "scene/inventory/ActionPanel.h"
#include "scene/inventory/DuplicatesPanel.h"
#include "scene/inventory/EmptyHint.h"
#include "scene/inventory/InventoryPage.h"
#include "scene/inventory/InventorySummary.h"
#include "scene/inventory/InventoryToolbar.h"
#include "ui/Closable.h"
#include "ui/SwitchPages.h"

namespace scene {

namespace {

// The bar above the grid (search, sort, selling the duplicates), the duplicates confirmation and
// the line that says a search found nothing.
void AddInventoryTools(SceneContext& context, const InventoryPageParts& page) {
    const InventoryToolbarParts toolbar = BuildInventoryToolbar(*page.page);
    WireInventoryToolbar(*page.view, toolbar);
    if (InventoryEngine* inventory = context.managers.inventory) {
        auto& summary = toolbar.summary->Object().AddComponent<InventorySummary>();
        summary.line = toolbar.summary;
        summary.Follow(*inventory);
    }
    platform::GameObject& miss = AddLabel(*page.page, "NoSearchMatch", At(0, 0, 1200, 100), Key{"NoSearchMatch"}, 40,
                                          platform::TextAlignment::MiddleCenter, Theme::TextDim)
                                     .Object();
    miss.SetActive(false);
    auto& state = page.page->AddComponent<InventoryToolsState>();
    state.view = page.view;
    state.toolbar = toolbar.bar;
    state.noMatchLine = &miss;

    const DuplicatesPanelParts duplicates = BuildDuplicatesPanel(context.Canvas());
    context.layers.Place(Layer::Panels, *duplicates.panel);
    duplicates.panel->AddComponent<Closable>(duplicates.closeButton);
    DuplicateSalePanel* sale = duplicates.controller;
    sale->onItemSold = context.links.itemSold;
    toolbar.sellDuplicates->onClick.AddListener([sale] { sale->Open(); });
}

}  // namespace

void AddInventoryFeature(SceneContext& context) {
    InventoryEngine& inventory = *context.managers.inventory;
    const InventoryPageParts page = BuildInventoryPage(context.pages);
    context.tabPages.push_back(page.page);
    inventory.inventory = page.page;
    inventory.scroll = page.scroll;
    BuildEmptyHint(*page.page, [&inventory](const std::string& name) {
        SwitchPages* tabs = inventory.pageSwitcher;
        if (!tabs) return;
        for (size_t i = 0; i < tabs->pages.size(); ++i)
            if (tabs->pages[i] && tabs->pages[i]->Object().Name() == name) tabs->Switch(static_cast<int>(i));
    });
    AddInventoryTools(context, page);
    const SelectionListParts selection = BuildSelectionList(*page.page);
    // Escape ends the selection mode as the bar's cancel control does.
    selection.fittingBar->AddComponent<Closable>(selection.cancelButton);
    WireSelectionList(inventory, selection);
    if (auto* tools = page.page->GetComponent<InventoryToolsState>()) tools->selectionList = selection.selectScroll;

    const ActionPanelParts actionPanel = BuildActionPanel(context.Canvas());
    context.layers.Place(Layer::Menus, *actionPanel.parent);
    // Escape does what a tap beside the panel does.
    actionPanel.parent->AddComponent<Closable>(actionPanel.closeButton);
    WireActionPanel(inventory, actionPanel);
    // Selling goes through the market screen, which covers the inventory: the panel closes first
    // rather than wait behind it.
    InventoryEngine* engine = &inventory;
    OnClick(actionPanel.content[static_cast<size_t>(AdditionAction::Sell)],
            [engine, sell = context.links.sellSelectedOnMarket] {
                engine->CloseAddition();
                if (sell) sell();
            });
}

}  // namespace scene
