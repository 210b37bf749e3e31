#include <string>

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/common/PageArea.h"
#include "scene/common/Theme.h"
#include "scene/common/UiFactory.h"
#include "scene/market/MarketScene.h"
#include "ui/InteractableTint.h"

namespace scene {
namespace {

constexpr float ColumnWidth = 760;
constexpr float RowWidth = 630;
constexpr float RowHeight = 70;
constexpr float RowGap = 8;
constexpr int RowsPerColumn = OfferRowCount / 2;

platform::GameObject& AddBadge(platform::GameObject& badges, std::string name, float x, float width, Key text,
                               platform::Color color) {
    platform::GameObject& badge =
        AddPanel(badges, std::move(name), TopLeft(x, 0, width, 50), Theme::Backdrop, 14).Object();
    AddLabel(badge, "Label", Fill(4), std::move(text), 26, platform::TextAlignment::MiddleCenter, color);
    badge.SetActive(false);
    return badge;
}

void BuildItemTile(platform::GameObject& root, StoreEngine::ItemTile& parts) {
    platform::GameObject& tile =
        AddPanel(root, "Item", TopLeft(40, 110, ColumnWidth, 560), Theme::PanelRaised).Object();
    parts.icon = &AddImage(tile, "Icon", At(0, -30, 560, 280));
    parts.nameBar = &AddPanel(tile, "NameBar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 90}}, Theme::Accent, 18);
    parts.name = &AddLabel(parts.nameBar->Object(), "Name", Fill(14), "", 34);
    parts.name->overflow = platform::TextOverflow::ShrinkToFit;
    platform::GameObject& collection = AddObject(tile, "Collection", TopLeft(24, 18, ColumnWidth - 48, 64));
    parts.collectionIcon = &AddImage(collection, "Icon", TopLeft(0, 0, 64, 64));
    parts.collectionName = &AddLabel(collection, "Name", TopLeft(80, 0, ColumnWidth - 130, 64), "", 30,
                                     platform::TextAlignment::MiddleLeft, Theme::TextDim);
    parts.collectionName->overflow = platform::TextOverflow::ShrinkToFit;
    AddPanel(tile, "Divider", TopLeft(24, 92, ColumnWidth - 48, 3), Theme::Panel, 1).raycastTarget = false;
    platform::GameObject& badges = AddObject(tile, "Badges", TopLeft(24, 110, ColumnWidth - 48, 50));
    parts.patternBadge = &AddBadge(badges, "Pattern", 0, 180, Key{"Category_Pattern"}, Theme::TextMain);
    parts.statTrackBadge = &AddBadge(badges, "StatTrack", 196, 200, Key{"Category_StatTrack"}, Theme::StatTrackOrange);
    // The third badge of an item tile; the market never shows it.
    parts.inUseBadge = &AddPanel(badges, "InUse", TopLeft(412, 0, 50, 50), Theme::Accent, 25).Object();
    parts.inUseBadge->SetActive(false);
}

// Ten rows down the left half of the offers, ten down the right; row "i" shows offer i.
void BuildOfferRows(platform::GameObject& root, MarketScreenParts& parts) {
    AddLabel(root, "OffersCaption", TopLeft(840, 110, 1040, 56), Key{"Offers"}, 36, platform::TextAlignment::MiddleLeft,
             Theme::TextDim);
    platform::GameObject& offers = AddObject(root, "Offers", TopLeft(840, 176, 1280, 780));
    for (int i = 0; i < OfferRowCount; ++i) {
        const float x = static_cast<float>(i / RowsPerColumn) * (RowWidth + 20);
        const float y = static_cast<float>(i % RowsPerColumn) * (RowHeight + RowGap);
        platform::GameObject& row =
            AddPanel(offers, std::to_string(i), TopLeft(x, y, RowWidth, RowHeight), Theme::Panel, 14).Object();
        platform::Button& buy = AddButton(row, "Buy", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {160, 58}}, "",
                                          nullptr, Theme::AccentDark);
        StoreEngine::OfferRow& offer = parts.offerRows.emplace_back();
        offer.row = &row;
        offer.buy = &buy;
        offer.buyCaption = &AddLabel(buy.Object(), "Label", Fill(6), "", 28);
        auto& tint = buy.Object().AddComponent<InteractableTint>();
        tint.usable = Theme::AccentDark;
        tint.unusable = Theme::PanelRaised;
        offer.name =
            &AddLabel(row, "Name", TopLeft(18, 0, 250, RowHeight), "", 24, platform::TextAlignment::MiddleLeft);
        offer.name->overflow = platform::TextOverflow::ShrinkToFit;
        offer.price = &AddLabel(row, "Price", TopLeft(270, 0, 176, RowHeight), "", 30,
                                platform::TextAlignment::MiddleRight, Theme::Accent);
        row.SetActive(false);
    }
}

void BuildControls(platform::GameObject& root, MarketScreenParts& parts) {
    platform::GameObject& owned = AddObject(root, "OwnedControls", TopLeft(40, 690, ColumnWidth, 250));
    AddLabel(owned, "PriceCaption", TopLeft(0, 0, 360, 60), Key{"YourPrice"}, 32, platform::TextAlignment::MiddleLeft,
             Theme::TextDim);
    parts.itemPrice = &AddLabel(owned, "Price", TopLeft(360, 0, ColumnWidth - 360, 60), "", 44,
                                platform::TextAlignment::MiddleRight, Theme::Accent);
    parts.sellButton =
        &AddButton(owned, "Sell", TopLeft(0, 80, ColumnWidth, 100), Key{"Sell"}, nullptr, Theme::AccentDark);
    parts.inventoryItemButtons = &owned;
    platform::GameObject& trading = AddObject(root, "MarketControls", TopLeft(40, 690, ColumnWidth, 250));
    parts.inspectButton = &AddButton(trading, "Inspect", TopLeft(0, 80, ColumnWidth, 100), Key{"Inspect"}, nullptr);
    parts.marketItemButtons = &trading;
}

}  // namespace

MarketScreenParts BuildMarketScreen(platform::GameObject& canvas) {
    MarketScreenParts parts;
    // Below the top bar, so the balance stays in sight while buying and selling.
    platform::RectLayout area = platform::RectLayout::Stretch();
    area.sizeDelta = {0, -TopBarHeight};
    area.anchoredPosition = {0, -TopBarHeight / 2};
    platform::GameObject& root = AddPanel(canvas, "Market", area, Theme::Backdrop, 0).Object();
    parts.root = &root;
    parts.mainName = &AddLabel(root, "Title", TopLeft(40, 20, 1700, 74), "", 52, platform::TextAlignment::MiddleLeft);
    parts.mainName->overflow = platform::TextOverflow::ShrinkToFit;
    BuildItemTile(root, parts.itemTile);
    BuildOfferRows(root, parts);
    BuildControls(root, parts);
    parts.closeButton = &AddButton(root, "Close", TopLeft(1880, 20, 240, 84), Key{"Close"}, nullptr);
    root.SetActive(false);
    return parts;
}

}  // namespace scene
