#include "scene/DropMomentLinks.h"

#include <optional>
#include <string>
#include <vector>

#include "cases/CaseLogic.h"
#include "catalogue/PlayerData.h"
#include "inventory/DuplicateSale.h"
#include "inventory/InventoryEngine.h"
#include "inventory/OwnedCases.h"
#include "market/StoreEngine.h"
#include "overview/ItemOverview.h"
#include "platform/core/Log.h"
#include "scene/cases/CaseScreenKeys.h"
#include "scene/overview/DropActions.h"

namespace scene {
namespace {

// The drop's entry: the newest entry equal to it (the drop was appended last, but a purchase or a
// reward may have come after it).
std::optional<int> IndexOfDrop(const std::vector<ItemData>& entries, const ItemData& drop) {
    for (size_t i = entries.size(); i-- > 0;)
        if (entries[i] == drop) return static_cast<int>(i);
    return std::nullopt;
}

bool Owns(const std::string& caseName) {
    return PlayerData::instance && LastOwnedCase(PlayerData::instance->saveData.itemData, caseName).has_value();
}

// As the market's sale pays and records it; it takes the place of the action panel's opening that
// the sale would have started from, and counts as one.
std::function<void(const ItemData&)> DropSeller(InventoryEngine& inventory,
                                                std::function<void(const ItemData&)> onSold) {
    InventoryEngine* engine = &inventory;
    return [engine, onSold = std::move(onSold)](const ItemData& drop) {
        PlayerData* player = PlayerData::instance;
        const std::optional<int> index = player ? IndexOfDrop(player->saveData.itemData, drop) : std::nullopt;
        if (!index) {
            platform::Log::Warning("The drop is no longer in the inventory; nothing sold");
            return;
        }
        engine->CountAdditionOpening();
        SellDuplicates(DuplicateSale{{*index}, drop.price}, *engine, *player, onSold);
    };
}

}  // namespace

void LinkDropActions(SceneContext& context) {
    ItemOverview* overview = context.managers.overview;
    CaseLogic* cases = context.managers.cases;
    InventoryEngine* inventory = context.managers.inventory;
    if (!overview || !overview->mainObj || !cases || !inventory) {
        platform::Log::Error("The overview has no screen; a drop offers no sale nor another opening");
        return;
    }
    DropActions& actions = BuildDropActions(*overview->mainObj);
    DropActions* target = &actions;
    actions.overview = overview;
    actions.ownsCase = Owns;
    actions.sellDrop = DropSeller(*inventory, context.links.itemSold);
    StoreEngine* store = context.managers.store;
    actions.openAnother = [inventory, store, open = context.links.openOwnedCase](const std::string& caseName) {
        // In place of a tap on the case's cell, which opens the action panel, and its Open control.
        if (Owns(caseName)) {
            inventory->CountAdditionOpening();
            if (open && open(caseName)) return;
        }
        if (store) store->OpenCasePurchasePanel(caseName);
    };
    actions.FollowOverview();
    // A row of openings ends on its summary instead.
    actions.feeds.push_back(cases->OnDropGranted.Subscribe([target, cases](const CaseDrop& drop) {
        if (!cases->IsSeriesRunning()) target->Offer(drop.caseName, drop.item, FormatSalePrice(drop.item.price));
    }));
    auto& keys = actions.Object().AddComponent<CaseScreenKeys>();
    keys.openControl = actions.another;
    keys.open = [target] { target->PressAnotherSoon(); };
}

}  // namespace scene
