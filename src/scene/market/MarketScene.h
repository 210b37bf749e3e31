#pragma once
// The market in the scene: the item screen with its offers (over the whole canvas), the shop page's
// two sections (the case tiles and the trading place), the trading place's grid with the mirrored
// filter chips, and the filter panel. BuildMarket makes the objects; WireMarket hands them to the
// market controller and the filter and binds their controls.
#include <array>
#include <vector>

#include "market/OfferTable.h"
#include "market/StoreEngine.h"
#include "platform/core/GameObject.h"
#include "scene/market/SaleWarning.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

struct CatalogueData;
class Filter;

namespace scene {

struct MarketScreenParts {
    platform::GameObject* root = nullptr;
    StoreEngine::ItemTile itemTile;
    platform::Text* mainName = nullptr;
    platform::Text* itemPrice = nullptr;
    std::vector<StoreEngine::OfferRow> offerRows;
    platform::GameObject* inventoryItemButtons = nullptr;
    platform::GameObject* marketItemButtons = nullptr;
    platform::Button* sellButton = nullptr;
    platform::Button* inspectButton = nullptr;
    platform::Button* closeButton = nullptr;
};
MarketScreenParts BuildMarketScreen(platform::GameObject& canvas);

struct TradingSectionParts {
    platform::GameObject* section = nullptr;
    platform::GameObject* scroll = nullptr;            // the grid: list view and InitMarket
    platform::GameObject* marketCategories = nullptr;  // the filter button, then the mirrored chips
    platform::Button* filterButton = nullptr;
};
TradingSectionParts BuildTradingSection(platform::GameObject& shopPage, const platform::RectLayout& area);

struct FilterPanelParts {
    platform::GameObject* filterMain = nullptr;
    std::vector<platform::GameObject*> filtres;  // item, rarity, collection, category
    platform::GameObject* categories = nullptr;
    platform::Button* applyButton = nullptr;
    platform::Button* clearButton = nullptr;
    platform::Button* closeButton = nullptr;
};
FilterPanelParts BuildFilterPanel(platform::GameObject& canvas, const CatalogueData& catalogue);

struct MarketParts {
    MarketScreenParts screen;
    TradingSectionParts trading;
    FilterPanelParts filter;
    SaleWarningParts saleWarning;  // on the market screen, over its controls
};
// The shop page keeps its case tiles ("Cases") as the first section; the market screen and the
// filter panel are made on the canvas, for the caller to place on their layer.
MarketParts BuildMarket(platform::GameObject& canvas, platform::GameObject& shopPage, const CatalogueData& catalogue);
void WireMarket(StoreEngine& store, Filter& filter, const MarketParts& parts);

}  // namespace scene
