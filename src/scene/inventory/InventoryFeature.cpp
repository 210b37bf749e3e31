#include "scene/inventory/InventoryFeature.h"

#include "inventory/InventoryEngine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "scene/common/SceneContext.h"
#include "scene/common/SelectionList.h"
#include "scene/common/UiFactory.h"
#include "scene/inventory/ActionPanel.h"
#include "scene/inventory/EmptyHint.h"
#include "scene/inventory/InventoryPage.h"
#include "ui/Closable.h"
#include "ui/SwitchPages.h"

namespace scene {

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
    const SelectionListParts selection = BuildSelectionList(*page.page);
    // Escape ends the selection mode as the bar's cancel control does.
    selection.fittingBar->AddComponent<Closable>(selection.cancelButton);
    WireSelectionList(inventory, selection);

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
