/*
 * Each frame, shows a hint while the inventory is empty, and the no-money line with it when no
 * case is within the player's means.
 */
#include "inventory/EmptyInventoryHint.h"

#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"
#include "platform/core/GameObject.h"

// Each case is held against the balance of its own currency, and a balance equal to the price is
// enough. An empty catalogue gives true.
bool EmptyInventoryHint::CanAffordNoCase(const CatalogueData& catalogue, const SaveData& save) {
    for (const auto& caseInfo : catalogue.caseDB_) {
        const bool coin = mainDBTypes::PayingCurrency(caseInfo.caseType) == mainDBTypes::Currency::Coin;
        if ((coin ? save.coin : save.gold) >= caseInfo.price) return false;
    }
    return true;
}

namespace {

// Runs every frame, so it acts only on a change.
void Show(platform::GameObject* object, bool shown) {
    if (object && object->IsActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

void EmptyInventoryHint::OnFrame() {
    const PlayerData* player = PlayerData::instance;
    const mainDB* catalogue = mainDB::instance;
    if (!player || !catalogue) return;
    const bool empty = player->saveData.itemData.empty();
    Show(hint, empty);
    if (empty) Show(noMoneyLine, CanAffordNoCase(*catalogue, player->saveData));
}
