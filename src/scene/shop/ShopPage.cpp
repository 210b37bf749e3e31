/*
 * Lays out the catalogue's cases as a scrolling grid of buttons, six to a row. BuildShopPage works
 * out the scroll height from the number of cases, sorts pointers to them by type and has
 * AddCaseTile place each one by its position in that order. Pressing a tile hands the case's name
 * to the callback. The grid is built once from the catalogue as it stands at that moment.
 */
#include "scene/shop/ShopPage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/BalanceFormat.h"
#include "catalogue/CatalogueData.h"
#include "localization/LocalizedFormat.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/common/PageArea.h"
#include "scene/common/ScrollView.h"
#include "scene/common/UiFactory.h"
#include "ui/Scroll.h"

namespace scene {
namespace {

constexpr int TileColumns = 6;
constexpr float TileWidth = 330;
constexpr float TileHeight = 170;
constexpr float TileGap = 12;
constexpr float ListInset = 16;

void AddCaseTile(platform::GameObject& grid, glm::vec2 origin, size_t index, const CatalogueData::CaseInfo& caseInfo,
                 const std::function<void(const std::string&)>& openCase) {
    // Remainder and quotient give column and row: index 7 is column 1, row 1, so its tile starts
    // 342 right of and 182 below the origin.
    const float x = origin.x + static_cast<float>(index % TileColumns) * (TileWidth + TileGap);
    const float y = origin.y + static_cast<float>(index / TileColumns) * (TileHeight + TileGap);
    // The handler keeps its own copies of the name and callback, since it runs long after this
    // call has returned.
    const std::string name = caseInfo.name;
    platform::Button& tile = AddButton(grid, "Case" + std::to_string(index), TopLeft(x, y, TileWidth, TileHeight), "",
                                       [openCase, name] { openCase(name); });
    platform::GameObject& object = tile.Object();
    AddImage(object, "Icon", TopLeft(10, 10, 120, 120), caseInfo.icon.name);
    AddLabel(object, "Name", TopLeft(140, 10, TileWidth - 150, 96), name, 26, platform::TextAlignment::MiddleLeft)
        .overflow = platform::TextOverflow::ShrinkToFit;
    // Two captions cover the choice: Coin gets its own, and whatever else the case type is paid in
    // is shown as Gold.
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
    // The last column has no gap after it: 6 × 342 - 12 = 2040.
    const float width = TileColumns * (TileWidth + TileGap) - TileGap;
    // Rounds up so that a partly filled row still counts: 12 cases give 2 rows, 13 give 3, and an
    // empty catalogue gives 0.
    const int rows = static_cast<int>((catalogue.caseDB_.size() + TileColumns - 1) / TileColumns);
    // The whole page scrolls; the tiles keep a margin above the first row and below the last.
    const float height = static_cast<float>(rows) * (TileHeight + TileGap) - TileGap + 2 * ListInset;
    platform::GameObject& grid = *AddScrollView(*parts.page, "Cases", height).content;
    const glm::vec2 origin{(platform::Scene::CanvasWidth - width) / 2, ListInset};
    // Grouped by type (cases, boxes, sticker packs, charm packs), in catalogue order within a type.
    std::vector<const CatalogueData::CaseInfo*> byType;
    // Sorting pointers leaves the catalogue's own order untouched and copies no case. They are
    // needed only until the tiles are built.
    for (const CatalogueData::CaseInfo& caseInfo : catalogue.caseDB_) byType.push_back(&caseInfo);
    std::stable_sort(byType.begin(), byType.end(),
                     [](const auto* a, const auto* b) { return a->caseType < b->caseType; });
    // The index is the place after sorting, so the object names Case0, Case1 and so on follow the
    // screen and not the catalogue.
    for (size_t i = 0; i < byType.size(); ++i) AddCaseTile(grid, origin, i, *byType[i], openCase);
    return parts;
}

}  // namespace scene
