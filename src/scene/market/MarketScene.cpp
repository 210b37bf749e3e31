#include "scene/market/MarketScene.h"

#include "catalogue/PlayerData.h"
#include "market/Filter.h"
#include "market/StoreEngine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "scene/common/UiFactory.h"
#include "ui/ButtonFeedback.h"
#include "ui/SwitchPages.h"
#include "ui/TabHighlight.h"
#include "ui/TileGrid.h"

namespace scene {
namespace {

constexpr float SectionBarHeight = 84;
constexpr float SectionTabWidth = 300;

// A missing button is skipped, so its action simply goes unbound.
void OnClick(platform::Button* button, std::function<void()> handler) {
    if (button) button->onClick.AddListener(std::move(handler));
}

// Everything of the shop page below its section tabs.
platform::RectLayout SectionArea() {
    platform::RectLayout rect = platform::RectLayout::Stretch();
    // Shrinking a centred rectangle by 84 takes 42 off each end; moving it down by 42 then puts
    // the top edge 84 lower and leaves the bottom where it was.
    rect.sizeDelta = {0, -SectionBarHeight};
    rect.anchoredPosition = {0, -SectionBarHeight / 2};
    return rect;
}

// Tabs for the case tiles and the trading place at the top of the shop page; switching closes the
// market screen and the filter.
void BuildSectionBar(platform::GameObject& shopPage, const std::vector<platform::GameObject*>& sections) {
    platform::GameObject& bar =
        AddObject(shopPage, "Sections", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, SectionBarHeight}});
    // The case list scrolls on under the bar: its backdrop hides the tiles there and takes the
    // presses meant for them, so the switch reads over nothing and the list seems cut below it.
    bar.AddComponent<platform::Image>().color = Theme::Backdrop;
    auto& switcher = bar.AddComponent<SwitchPages>();
    switcher.type = SwitchPages::Type::Sections;
    switcher.leavingSection = StoreEngine::CloseMarketScreens;
    auto& highlight = bar.AddComponent<TabHighlight>();
    highlight.switcher = &switcher;
    SwitchPages* tabs = &switcher;
    const float start = -(static_cast<float>(sections.size()) - 1) * SectionTabWidth / 2;
    for (size_t i = 0; i < sections.size(); ++i) {
        platform::GameObject& section = *sections[i];
        auto& group = section.AddComponent<platform::CanvasGroup>();
        const int index = static_cast<int>(i);
        const float x = start + static_cast<float>(i) * SectionTabWidth;
        platform::Button& tab = AddButton(bar, section.Name(), At(x, 0, SectionTabWidth - 24, 64),
                                          Key{"Section" + section.Name()}, [tabs, index] { tabs->Switch(index); });
        switcher.pages.push_back(&group);
        switcher.buttons.push_back(tab.Object().GetComponent<platform::Image>());
        highlight.tabs.push_back(&tab.Object());
        // As a switch to the first section would leave them.
        group.alpha = i == 0 ? 1 : 0;
        group.blocksRaycasts = i == 0;
        switcher.buttons.back()->color =
            i == 0 ? platform::Color{0, 0, 0, 50.0f / 255} : platform::Color{0, 0, 0, 125.0f / 255};
    }
    auto& marker = AddPanel(bar, "Current", At(0, -34, SectionTabWidth - 80, 6), Theme::Accent, 3);
    marker.raycastTarget = false;
    highlight.marker = &marker.Object();
}

}  // namespace

MarketParts BuildMarket(platform::GameObject& canvas, platform::GameObject& shopPage, const CatalogueData& catalogue) {
    MarketParts parts;
    platform::GameObject* cases = shopPage.ChildNamed("Cases");
    // The case tiles start below the tabs: their grid leaves the bar's height above the first row
    // (the list's own position belongs to its scroll view).
    if (auto* tiles = cases ? cases->GetComponent<TileGrid>() : nullptr) tiles->grid.padding.top += SectionBarHeight;
    parts.trading = BuildTradingSection(shopPage, SectionArea());
    std::vector<platform::GameObject*> sections;
    if (cases) sections.push_back(cases);
    sections.push_back(parts.trading.section);
    BuildSectionBar(shopPage, sections);
    parts.screen = BuildMarketScreen(canvas);
    parts.saleWarning = BuildSaleWarning(*parts.screen.root);
    parts.filter = BuildFilterPanel(canvas, catalogue);
    return parts;
}

namespace {

// An offer the Gold does not cover looks out of reach; pressing it still opens the offer of free
// currency, as every refused spend does.
void ShowWhetherAffordable(const StoreEngine& store, const std::vector<StoreEngine::OfferRow>& rows) {
    for (size_t row = 0; row < rows.size(); ++row) {
        auto* feedback = rows[row].buy ? rows[row].buy->Object().GetComponent<ButtonFeedback>() : nullptr;
        if (!feedback) continue;
        feedback->available = [&store, row] {
            const std::optional<double> price = store.OfferPrice(row);
            return !price || !PlayerData::instance || PlayerData::instance->Gold() >= *price;
        };
    }
}

}  // namespace

void WireMarket(StoreEngine& store, Filter& filter, const MarketParts& parts) {
    const MarketScreenParts& screen = parts.screen;
    store.market = screen.root;
    store.itemTile = screen.itemTile;
    store.mainName = screen.mainName;
    store.itemPrice = screen.itemPrice;
    store.offerRows = screen.offerRows;
    ShowWhetherAffordable(store, screen.offerRows);
    store.inventoryItemButtons = screen.inventoryItemButtons;
    store.marketItemButtons = screen.marketItemButtons;
    store.scroll = parts.trading.scroll;
    StoreEngine* market = &store;
    if (screen.sellButton) WireSaleWarning(store, *screen.sellButton, parts.saleWarning);
    OnClick(screen.inspectButton, [market] { market->OpenOverviewFromMarket(); });
    OnClick(screen.closeButton, [market] { market->CloseMarketToInventory(); });

    filter.filtres = parts.filter.filtres;
    filter.categories = parts.filter.categories;
    filter.marketCategories = parts.trading.marketCategories;
    filter.filterButton = parts.trading.filterButton ? &parts.trading.filterButton->Object() : nullptr;
    filter.filterMain = parts.filter.filterMain;
    filter.section = parts.trading.section;
    Filter* chips = &filter;
    OnClick(parts.trading.filterButton, [chips] { chips->OpenCloseFilter(); });
    OnClick(parts.filter.applyButton, [chips] { chips->RunFilter(); });
    OnClick(parts.filter.clearButton, [chips] { chips->DeleteAllFilt(); });
    OnClick(parts.filter.closeButton, [chips] { chips->OpenCloseFilter(); });
}

}  // namespace scene
