#include "scene/shop/ShopPage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/BalanceFormat.h"
#include "catalogue/CatalogueData.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/common/PageArea.h"
#include "scene/common/UiFactory.h"

namespace scene {
namespace {

constexpr int TileColumns = 8;
constexpr float TileWidth = 250;
constexpr float TileHeight = 128;
constexpr float TileGap = 8;

void AddCaseTile(platform::GameObject& grid, size_t index, const CatalogueData::CaseInfo& caseInfo,
                 const std::function<void(const std::string&)>& openCase) {
    const float x = static_cast<float>(index % TileColumns) * (TileWidth + TileGap);
    const float y = static_cast<float>(index / TileColumns) * (TileHeight + TileGap);
    const std::string name = caseInfo.name;
    platform::Button& tile = AddButton(grid, "Case" + std::to_string(index), TopLeft(x, y, TileWidth, TileHeight), "",
                                       [openCase, name] { openCase(name); });
    platform::GameObject& object = tile.Object();
    AddImage(object, "Icon", TopLeft(8, 8, 90, 90), caseInfo.icon.name);
    AddLabel(object, "Name", TopLeft(104, 6, TileWidth - 110, 70), name, 20, platform::TextAlignment::MiddleLeft)
        .overflow = platform::TextOverflow::ShrinkToFit;
    const std::string price = FormatCoin(caseInfo.price) +
                              (mainDBTypes::PayingCurrency(caseInfo.caseType) == mainDBTypes::Currency::Coin ? " Coin" : " Gold");
    AddLabel(object, "Price", TopLeft(104, 80, TileWidth - 110, 40), price, 22, platform::TextAlignment::MiddleLeft,
             Theme::Accent);
}

}  // namespace

ShopPageParts BuildShopPage(platform::GameObject& pages, const CatalogueData& catalogue,
                            std::function<void(const std::string&)> openCase) {
    ShopPageParts parts;
    parts.page = &AddObject(pages, "Shop", PageArea());
    const float width = TileColumns * (TileWidth + TileGap);
    platform::GameObject& grid = AddObject(*parts.page, "Cases", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -16}, {width, 820}});
    // Grouped by type (cases, boxes, sticker packs, charm packs), in catalogue order within a type.
    std::vector<const CatalogueData::CaseInfo*> byType;
    for (const CatalogueData::CaseInfo& caseInfo : catalogue.caseDB_) byType.push_back(&caseInfo);
    std::stable_sort(byType.begin(), byType.end(),
                     [](const auto* a, const auto* b) { return a->caseType < b->caseType; });
    for (size_t i = 0; i < byType.size(); ++i) AddCaseTile(grid, i, *byType[i], openCase);
    return parts;
}

}  // namespace scene
