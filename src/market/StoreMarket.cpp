// StoreEngine: the market screen of one item, its buy offers and the sell control.
#include "ads/yads_inter.h"
#include "catalogue/AccountEngine.h"
#include "catalogue/PlayerData.h"
#include "catalogue/UpperCase.h"
#include "catalogue/mainDB.h"
#include "inventory/InventoryEngine.h"
#include "inventory/ItemAdditions.h"
#include "localization/LocalizationManager.h"
#include "localization/StatTrackWord.h"
#include "market/Filter.h"
#include "market/MarketPrice.h"
#include "market/OfferTable.h"
#include "market/PrefCounter.h"
#include "market/StoreEngine.h"
#include "overview/ItemOverview.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace {

constexpr const char* AcceptedKey = "AcceptOffer";
constexpr const char* OverviewKey = "pattern))";
constexpr int InterstitialEveryAccepted = 10;
constexpr int InterstitialEveryOverview = 13;

void SetActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(platform::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

// Without a localization manager the key itself becomes the caption, so a button still reads
// "Buy".
std::string Localized(const std::string& key) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(key) : key;
}

// The fallback is a fresh zero on each call, so a missing key gives a count of 1. With `every` at
// 10, counts 10 and 20 are due and 11 is not. The count rises even when there is no ad object to
// show anything.
void CountAndShowInterstitial(const char* key, int every) {
    int absent = 0;
    const int count = CountUp(platform::Services::Current().prefs, key, absent);
    if (IsInterstitialDue(count, every) && yads_inter::instance) yads_inter::instance->ShowInterstitial();
}

}  // namespace

// The sell controls change only after the screen has really opened; a refused item leaves the
// buttons as they were.
void StoreEngine::OpenMarketFromInventory() {
    if (!OpenMarket(nullptr)) return;
    ShowSellControls(true);
}

// Both ways onto the screen meet here. With `info` the first offer is the price that came with it;
// with nullptr the selected inventory entry is shown and its first offer is drawn. Every refusal
// returns before any member or widget is touched, so the previous state of the screen survives a
// false.
bool StoreEngine::OpenMarket(const ItemInfo* info) {
    if (!mainDB::instance) return false;
    const mainDB& catalogue = *mainDB::instance;
    const ItemData* owned = nullptr;
    if (!info) {
        owned = InventoryEngine::instance ? InventoryEngine::instance->GetItemData(InventoryEngine::instance->targetNow)
                                          : nullptr;
        if (!owned) return false;
    }
    // A reference into either the caller's object or the inventory's entry, whichever was used;
    // both must stay put until this method returns.
    const ItemInfo::Info& shown = info ? info->info : owned->info;
    const mainDBTypes::ObjectInfo* group = catalogue.CollectionAt(shown.collection);
    // Without a group the empty record is taken, and the name check below turns it away. That
    // check must stay ahead of the use of *group further down.
    const mainDBTypes::ObjectInfo::Collection& record =
        group ? catalogue.FindItem(shown.collection, shown.name) : CatalogueData::emptyItem;
    // Offers for an item the catalogue does not know would sell a nameless record for nothing.
    if (record.name.empty()) {
        platform::Log::Warning("The market has no item '" + shown.name + "' to show");
        return false;
    }
    // Set before the tile and the offers are built, since ShowItemTile, CreateOffers and later
    // AcceptOffer all read `collect`.
    collect = record;
    if (info) {
        minPrice = info->additionalInfo.price;
    } else {
        // SellItem compares the selected entry with this copy and pays the price held in it.
        itemInfo = *owned;
        const HundredthsRange range = FirstOfferRange(collect.price.first, itemInfo.info.stattrack, itemInfo.price);
        minPrice = DrawFirstOffer(range, platform::Services::Current().random);
        SetText(itemPrice, FormatMarketPrice(itemInfo.price));
    }
    // True only for an item opened from the inventory; SellItem refuses without it, so an entry of
    // the trading place cannot be sold by way of this screen.
    isOwnedItemShown = !info;
    ShowItemTile(shown, *group);
    CreateOffers(shown.stattrack);
    SetActive(market, true);
    if (InventoryEngine::instance) SetActive(InventoryEngine::instance->inventory, false);
    return true;
}

void StoreEngine::ShowItemTile(const ItemInfo::Info& shown, const mainDBTypes::ObjectInfo& group) {
    const mainDB& catalogue = *mainDB::instance;
    SetActive(itemTile.patternBadge, shown.pattern != 0);
    SetActive(itemTile.statTrackBadge, shown.stattrack);
    SetActive(itemTile.inUseBadge, false);
    if (itemTile.icon) itemTile.icon->sprite = collect.icon;
    if (itemTile.nameBar) itemTile.nameBar->color = catalogue.RarityColorOf(collect.rarity);
    SetText(itemTile.name, collect.name);
    SetText(mainName, (shown.stattrack ? StatTrackPrefix() : "") + UpperCase(collect.name));
    if (itemTile.collectionIcon) itemTile.collectionIcon->sprite = group.collectionIcon;
    SetText(itemTile.collectionName, ItemOverview::ComposeCollectionLabel(shown.collection));
}

void StoreEngine::CreateOffers(bool stattrack) {
    offerPrices.clear();
    const std::string buy = Localized("Buy");
    for (const OfferRow& row : offerRows) {
        SetActive(row.row, false);
        if (row.buy) {
            row.buy->interactable = true;
            row.buy->onClick.RemoveAllListeners();
        }
        SetText(row.buyCaption, buy);
    }
    if (offerRows.empty()) return;
    const int count = platform::Services::Current().random.Range(FewestOffers, OfferRowCount + 1);
    const double step = OfferStep(OfferBase(collect.price.first, stattrack), count);
    offerPrices = OfferPrices(minPrice, step, count);
    for (size_t i = 0; i < offerPrices.size() && i < offerRows.size(); ++i)
        ShowOfferRow(offerRows[i], offerPrices[i], stattrack);
}

// Rows past the number of offers drawn have no price and give nullopt, even though their objects
// exist.
std::optional<double> StoreEngine::OfferPrice(size_t row) const {
    if (row >= offerPrices.size()) return std::nullopt;
    return offerPrices[row];
}

void StoreEngine::ShowOfferRow(const OfferRow& row, double price, bool stattrack) {
    SetText(row.name, (stattrack ? StatTrackPrefix() : "") + collect.name);
    SetText(row.price, FormatMarketPrice(price));
    if (row.buy) row.buy->onClick.AddListener([this, price, row, stattrack] { AcceptOffer(price, row, stattrack); });
    SetActive(row.row, true);
}

void StoreEngine::AcceptOffer(double mPrice, const OfferRow& row, bool stattrack) {
    if (collect.name.empty() || !InventoryEngine::instance) return;
    // A sold row stays sold until the screen is opened again, however it is reached.
    if (row.buy && !row.buy->interactable) return;
    if (!PlayerData::instance->AdmitEntries(1)) return;
    if (!AccountEngine::instance->EditCurrencyValues(mPrice, mainDBTypes::Currency::Gold)) return;
    if (row.buy) row.buy->interactable = false;
    SetText(row.buyCaption, Localized("Sold"));
    const ItemData bought =
        InventoryEngine::instance->CreateItem(collect, mPrice, std::nullopt, false, std::nullopt, 0, stattrack);
    if (onItemBought) onItemBought(bought);
    CountAndShowInterstitial(AcceptedKey, InterstitialEveryAccepted);
}

// Sells the inventory entry the screen shows: checks it, pays its price in gold, removes it and
// returns to the inventory. The refusals come before any change, so a failed sale leaves balance
// and inventory alone.
void StoreEngine::SellItem() {
    InventoryEngine* inventory = InventoryEngine::instance;
    const ItemData* entry = inventory ? inventory->GetItemData(inventory->targetNow) : nullptr;
    // Pay only for the very entry the screen was opened for, and only once: a second call, or one
    // after the list moved under the selected cell, would otherwise pay for one item and remove another.
    if (entry && entry->marks.locked) {
        platform::Log::Warning("The item on the market screen is locked; nothing sold");
        return;
    }
    if (!isOwnedItemShown || !entry || *entry != itemInfo) {
        platform::Log::Warning("The item on the market screen is no longer in the inventory; nothing sold");
        return;
    }
    // Cleared before the payment and the removal, so that a further call stops at the check above,
    // even one made while those steps run.
    isOwnedItemShown = false;
    // From here on the copy in itemInfo is used and not `entry`, which points at the inventory
    // entry that DestroyContent is about to remove.
    PlayerData::instance->SetGold(PlayerData::instance->Gold() + itemInfo.price);
    inventory->DestroyContent(inventory->targetNow);
    if (onItemSold) onItemSold(itemInfo);
    CloseMarketToInventory();
}

bool StoreEngine::ShownItemCarriesAdditions() const { return isOwnedItemShown && CarriesStickersOrCharm(itemInfo); }

void StoreEngine::CloseMarketToInventory() {
    SetActive(market, false);
    if (InventoryEngine::instance) SetActive(InventoryEngine::instance->inventory, true);
}

// Static, so it goes through the instances and does nothing for a screen that does not exist.
// Unlike CloseMarketToInventory, it does not bring the inventory back.
void StoreEngine::CloseMarketScreens() {
    if (instance) SetActive(instance->market, false);
    if (Filter::instance) SetActive(Filter::instance->filterMain, false);
}

// info_ is filled by OpenMarketFromTrading alone, and hasTradingItem tells that this has happened
// at least once. An item opened from the inventory does not change info_.
void StoreEngine::OpenOverviewFromMarket() {
    if (!hasTradingItem || !ItemOverview::instance) return;
    ItemOverview::instance->OpenOverview(info_.info, 0);
    CountAndShowInterstitial(OverviewKey, InterstitialEveryOverview);
}

// The two button groups exclude each other: one call shows one and hides the other.
void StoreEngine::ShowSellControls(bool owned) {
    SetActive(inventoryItemButtons, owned);
    SetActive(marketItemButtons, !owned);
}
