#pragma once
// The market controller, one component split over files by concern: the case purchase panel
// (StorePurchase), the market screen of one item with its buy offers and the sell control
// (StoreMarket), and the trading place listing everything on sale (StoreTrading). Registers itself
// as StoreEngine::instance when created and builds the trading place on its first frame.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/CatalogueTypes.h"
#include "catalogue/ItemData.h"
#include "catalogue/ItemInfo.h"
#include "market/StoreItem.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/SingleInstance.h"

namespace platform {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace platform

class StoreEngine : public platform::ComponentOf<StoreEngine>, public platform::SingleInstance<StoreEngine> {
public:
    struct PurchasePanel {
        platform::GameObject* mainObject = nullptr;
        // Child 0 an Image with the case icon; child 1 an Image tinted with the price colour, whose
        // child 0 is the case name's Text.
        platform::GameObject* content = nullptr;
        platform::GameObject* notEnoughText = nullptr;
        platform::Image* currencyIcon = nullptr;
        platform::Text* qty = nullptr;
        platform::Text* price = nullptr;
        platform::Slider* qtySlider = nullptr;
    };

    PurchasePanel purchasePanel;
    double currentPrice = 0;
    double currentPricePerOne = 0;
    mainDBTypes::Currency currency = mainDBTypes::Currency::Gold;

    // The market screen.
    platform::GameObject* market = nullptr;
    // Child 0 the icon's Image; child 1 the rarity-tinted Image whose child 0 is the name's Text;
    // child 4 the badges: 0 pattern, 1 StatTrack, 2 one this screen only hides.
    platform::GameObject* contentMarket = nullptr;
    // Child 0 the collection icon's Image, child 1 the collection name's Text.
    platform::GameObject* collectionPanel = nullptr;
    platform::Text* mainName = nullptr;
    platform::Text* itemPrice = nullptr;
    // Exactly OfferRowCount rows: child 0 the buy Button (its child 0 the caption), child 1 the
    // name's Text, child 2 the price's Text.
    platform::GameObject* offers = nullptr;
    platform::GameObject* inventoryItemButtons = nullptr;
    platform::GameObject* marketItemButtons = nullptr;

    // The whole trading place in this run's order, and what the market grid shows of it.
    std::vector<StoreItem> allItems;
    std::vector<StoreItem> viewItems;
    // The market grid's list (RecyclingListView and InitMarket).
    platform::GameObject* scroll = nullptr;

    // Raised after a paid purchase has added its cases: the case and how many copies.
    platform::Event<const mainDBTypes::CaseInfo&, int> OnCasesBought;
    // Raised after each trade on the market screen, for the drop history: an offer accepted (the new
    // entry, its price paid in Gold) and an owned item sold (the entry gone, its price paid out).
    std::function<void(const ItemData& bought)> onItemBought;
    std::function<void(const ItemData& sold)> onItemSold;

    void OpenCasePurchasePanel(const std::string& name);
    void EditValueBySlider();
    void PurchaseCase();
    void ClosePurchasePanel();

    void OpenMarketFromInventory();
    // nullptr: the entry selected in the inventory. False (nothing shown) when there is no such
    // entry or the catalogue does not know the item.
    bool OpenMarket(const ItemInfo* info);
    void CreateOffers(bool stattrack);
    void AcceptOffer(double mPrice, platform::GameObject* button_, bool stattrack);
    void SellItem();
    // The owned item on the screen has stickers or a charm, which its sale gives away with it.
    bool ShownItemCarriesAdditions() const;
    void CloseMarketToInventory();
    void OpenOverviewFromMarket();

    void CreateTradingPlaceOffers();
    // Closes the market screen of one item and the filter panel, as leaving the trading place does.
    static void CloseMarketScreens();
    void OpenMarketFromTrading(const ItemInfo& info);

    const mainDBTypes::CaseInfo& PurchasedCase() const { return case_; }
    const mainDBTypes::ObjectInfo::Collection& MarketItem() const { return collect; }
    double FirstOffer() const { return minPrice; }
    // The price of offer row `row` as shown now; nullopt for a row that shows no offer.
    std::optional<double> OfferPrice(size_t row) const;

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    float Quantity() const;
    void ShowItemTile(const ItemInfo::Info& shown, const mainDBTypes::ObjectInfo& group);
    void ShowOfferRow(platform::GameObject& row, double price, bool stattrack);
    void ShowSellControls(bool owned);

    mainDBTypes::CaseInfo case_;
    mainDBTypes::ObjectInfo::Collection collect;
    double minPrice = 0;
    std::vector<double> offerPrices;
    ItemData itemInfo;
    ItemInfo info_;
    bool hasTradingItem = false;
    bool isOwnedItemShown = false;
    int countclick = 0;
};
