#include "scene/shop/ShopPage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/BalanceFormat.h"
#include "catalogue/CatalogueData.h"
#include "localization/LocalizedFormat.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/common/PageArea.h"
#include "scene/common/ScrollView.h"
#include "scene/common/UiFactory.h"
#include "ui/Scroll.h"
#include "ui/TileGrid.h"

namespace scene {
namespace {

constexpr int TileColumns = 6;
constexpr float TileWidth = 330;
constexpr float TileHeight = 170;
constexpr float TileGap = 12;
constexpr float ListInset = 16;

// Placed by the grid's TileGrid.
void AddCaseTile(platform::GameObject& grid, size_t index, const CatalogueData::CaseInfo& caseInfo,
                 const std::function<void(const std::string&)>& openCase) {
    const std::string name = caseInfo.name;
    platform::Button& tile = AddButton(grid, "Case" + std::to_string(index), TopLeft(0, 0, TileWidth, TileHeight), "",
                                       [openCase, name] { openCase(name); });
    platform::GameObject& object = tile.Object();
    AddImage(object, "Icon", TopLeft(10, 10, 120, 120), caseInfo.icon.name);
    AddLabel(object, "Name", TopLeft(140, 10, TileWidth - 150, 96), name, 26, platform::TextAlignment::MiddleLeft)
        .overflow = platform::TextOverflow::ShrinkToFit;
    const bool coin = mainDBTypes::PayingCurrency(caseInfo.caseType) == mainDBTypes::Currency::Coin;
    platform::Text& price = AddLabel(object, "Price", TopLeft(140, 110, TileWidth - 150, 46), "", 28,
                                     platform::TextAlignment::MiddleLeft, Theme::Accent);
    price.Object().AddComponent<LocalizedFormat>(coin ? "{0} Coin" : "{0} Gold", FormatCoin(caseInfo.price), &price);
}

}  // namespace

ShopPageParts BuildShopPage(platform::GameObject& pages, const CatalogueData& catalogue,
                            std::function<void(const std::string&)> openCase) {
    ShopPageParts parts;
    parts.page = &AddObject(pages, "Shop", PageArea());
    // The whole page scrolls; the tiles keep a margin above the first row and below the last, and wrap
    // to more rows where the canvas is narrower (a larger interface scale).
    platform::GameObject& grid = *AddScrollView(*parts.page, "Cases", 0).content;
    auto& tiles = grid.AddComponent<TileGrid>();
    tiles.grid.columns = TileColumns;
    tiles.grid.cellSize = {TileWidth, TileHeight};
    tiles.grid.spacing = {TileGap, TileGap};
    tiles.grid.padding = {0, 0, ListInset, ListInset};
    // Grouped by type (cases, boxes, sticker packs, charm packs), in catalogue order within a type.
    std::vector<const CatalogueData::CaseInfo*> byType;
    for (const CatalogueData::CaseInfo& caseInfo : catalogue.caseDB_) byType.push_back(&caseInfo);
    std::stable_sort(byType.begin(), byType.end(),
                     [](const auto* a, const auto* b) { return a->caseType < b->caseType; });
    for (size_t i = 0; i < byType.size(); ++i) AddCaseTile(grid, i, *byType[i], openCase);
    return parts;
}

}  // namespace scene
