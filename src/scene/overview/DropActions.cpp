#include "scene/overview/DropActions.h"

#include "cases/CaseLogic.h"
#include "catalogue/PlayerData.h"
#include "inventory/DuplicateSale.h"
#include "inventory/InventoryEngine.h"
#include "localization/Localize.h"
#include "overview/ItemOverview.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace scene {
namespace {

// The drop's entry: the newest entry equal to it (the drop was appended last, but a purchase or a
// reward may have come after it).
std::optional<int> IndexOfDrop(const ItemData& drop) {
    if (!PlayerData::instance) return std::nullopt;
    const std::vector<ItemData>& entries = PlayerData::instance->saveData.itemData;
    for (size_t i = entries.size(); i-- > 0;)
        if (entries[i] == drop) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace

void DropActions::Follow(CaseLogic& cases) {
    CaseLogic* source = &cases;
    dropGranted = cases.OnDropGranted.Subscribe([this, source](const CaseDrop& drop) {
        if (!source->IsSeriesRunning()) Offer(drop);
    });
    if (overview) overviewOpened = overview->OnOpened.Subscribe([this] { Withdraw(); });
}

void DropActions::Offer(const CaseDrop& drop) {
    offered = drop;
    anotherPressed = false;
    const bool sellable = drop.item.price > 0;
    if (sellLabel) sellLabel->text = LocalizeFormat("Sell for {0}", FormatSalePrice(drop.item.price));
    if (sell) sell->Object().SetActive(sellable);
    if (anotherLabel)
        anotherLabel->text = Localize(ownsCase && ownsCase(drop.caseName) ? "Open another" : "Buy another");
    Object().SetActive(true);
}

void DropActions::Withdraw() {
    offered.reset();
    anotherPressed = false;
    Object().SetActive(false);
}

void DropActions::Close() {
    if (overview) overview->CloseOverview();
}

void DropActions::Sell() {
    if (!offered || !inventory || !PlayerData::instance) return;
    const std::optional<int> index = IndexOfDrop(offered->item);
    Withdraw();
    if (!index) {
        platform::Log::Warning("The drop is no longer in the inventory; nothing sold");
        Close();
        return;
    }
    // The sale the inventory's panel would have led to: it counts as that panel's opening.
    inventory->CountAdditionOpening();
    const ItemData* entry = inventory->GetItemData(*index);
    SellDuplicates(DuplicateSale{{*index}, entry ? entry->price : 0}, *inventory, *PlayerData::instance, onSold);
    Close();
}

void DropActions::OpenAnother() {
    if (!offered) return;
    const std::string caseName = offered->caseName;
    Withdraw();
    Close();
    if (ownsCase && ownsCase(caseName)) {
        // In place of a tap on the case's cell and the panel's Open control.
        if (inventory) inventory->CountAdditionOpening();
        if (openOwnedCase && openOwnedCase(caseName)) return;
    }
    if (openPurchase) openPurchase(caseName);
}

void DropActions::OnFrame() {
    if (!std::exchange(anotherPressed, false)) return;
    OpenAnother();
}

}  // namespace scene
