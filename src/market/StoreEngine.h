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
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace platform

class StoreEngine : public platform::ComponentOf<StoreEngine>, public platform::SingleInstance<StoreEngine> {
public:
    struct PurchasePanel {
        platform::GameObject* mainObject = nullptr;
        platform::Image* caseIcon = nullptr;
        platform::Image* nameBar = nullptr;  // tinted with the colour of the case's price
        platform::Text* caseName = nullptr;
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
    // The item's tile on the market screen.
    struct ItemTile {
        platform::Image* icon = nullptr;
        platform::Image* nameBar = nullptr;  // tinted with the rarity colour
        platform::Text* name = nullptr;
        platform::Image* collectionIcon = nullptr;
        platform::Text* collectionName = nullptr;
        platform::GameObject* patternBadge = nullptr;
        platform::GameObject* statTrackBadge = nullptr;
        platform::GameObject* inUseBadge = nullptr;  // an item tile's third badge; the market only hides it
    };
    // One buy offer; row i shows offer i.
    struct OfferRow {
        platform::GameObject* row = nullptr;
        platform::Button* buy = nullptr;
        platform::Text* buyCaption = nullptr;
        platform::Text* name = nullptr;
        platform::Text* price = nullptr;
    };

    ItemTile itemTile;
    platform::Text* mainName = nullptr;
    platform::Text* itemPrice = nullptr;
    // Up to OfferRowCount rows.
    std::vector<OfferRow> offerRows;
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
    void AcceptOffer(double mPrice, const OfferRow& row, bool stattrack);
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
    void ShowOfferRow(const OfferRow& row, double price, bool stattrack);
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
