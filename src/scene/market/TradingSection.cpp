#include "market/InitMarket.h"
#include "market/OfferTooltip.h"
#include "market/StoreCallback.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RecyclingListView.h"
#include "platform/widgets/Text.h"
#include "scene/common/CellTooltip.h"
#include "scene/common/Theme.h"
#include "scene/common/UiFactory.h"
#include "scene/market/MarketScene.h"
#include "ui/FlowLayout.h"

namespace scene {
namespace {

constexpr int Columns = 8;
constexpr float CellWidth = 240;
constexpr float CellHeight = 250;
constexpr float Gap = 20;
constexpr float MirrorHeight = 64;

// Both the badge and its label ignore the pointer, so a click on them still reaches the card's
// button beneath.
platform::GameObject& AddCellBadge(platform::GameObject& cell, std::string name, float x, float width, Key text,
                                   platform::Color color) {
    platform::Image& badge = AddPanel(cell, std::move(name), TopLeft(x, 10, width, 32), Theme::Backdrop, 10);
    badge.raycastTarget = false;
    AddLabel(badge.Object(), "Label", Fill(2), std::move(text), 20, platform::TextAlignment::MiddleCenter, color)
        .raycastTarget = false;
    return badge.Object();
}

// The cell InitMarket copies: the whole card is the button that opens the entry's market screen.
platform::GameObject& BuildCellTemplate(platform::GameObject& parent) {
    platform::Button& card = AddButton(parent, "CellTemplate", TopLeft(0, 0, CellWidth, CellHeight), "", nullptr);
    platform::GameObject& cell = card.Object();
    AddCellTooltip(cell, OfferTooltip);
    auto& binder = cell.AddComponent<StoreCallback>();
    binder.rarity = &AddPanel(cell, "Rarity", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 10}}, Theme::Accent, 5);
    binder.rarity->raycastTarget = false;
    binder.item = &AddImage(cell, "Icon", At(0, 34, CellWidth - 30, 104));
    binder.item->raycastTarget = false;
    binder._name = &AddLabel(cell, "Name", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 16}, {-20, 54}}, "", 22);
    binder._name->overflow = platform::TextOverflow::ShrinkToFit;
    binder.price = &AddLabel(cell, "Price", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 72}, {-20, 32}}, "", 26,
                             platform::TextAlignment::MiddleCenter, Theme::Accent);
    binder.price->overflow = platform::TextOverflow::ShrinkToFit;
    binder.pattern = &AddCellBadge(cell, "Pattern", 10, 96, Key{"BadgePattern"}, Theme::TextMain);
    binder.stattrack =
        &AddCellBadge(cell, "StatTrack", CellWidth - 60, 50, Key{"BadgeStatTrack"}, Theme::StatTrackOrange);
    cell.SetActive(false);
    return cell;
}

}  // namespace

TradingSectionParts BuildTradingSection(platform::GameObject& shopPage, const platform::RectLayout& area) {
    TradingSectionParts parts;
    platform::GameObject& section = AddObject(shopPage, "Market", area);
    parts.section = &section;
    // The filter button stays; the filter mirrors its chips after it.
    platform::GameObject& mirror =
        AddObject(section, "Categories", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -8}, {-60, MirrorHeight}});
    mirror.AddComponent<FlowLayout>().spacing = {10, 8};
    parts.filterButton =
        &AddButton(mirror, "Filter", TopLeft(0, 0, 220, 56), Key{"Filter"}, nullptr, Theme::AccentDark);
    parts.marketCategories = &mirror;

    platform::RectLayout gridArea = platform::RectLayout::Stretch();
    gridArea.sizeDelta = {-60, -(MirrorHeight + 24)};
    gridArea.anchoredPosition = {0, -(MirrorHeight + 24) / 2};
    platform::GameObject& scroll = AddObject(section, "Scroll", gridArea);
    parts.scroll = &scroll;
    auto& list = scroll.AddComponent<platform::RecyclingListView>();
    list.columns = Columns;
    list.cellSize = {CellWidth, CellHeight};
    list.spacing = {Gap, Gap};
    list.centresColumns = true;
    list.EnsureViewport();
    scroll.AddComponent<InitMarket>().item = &BuildCellTemplate(scroll);
    return parts;
}

}  // namespace scene
