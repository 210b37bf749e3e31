// The market's work over the game's whole catalogue: building the trading place (list, shuffle, grid
// set-up), one filter pass over it, and a frame of the scrolled market grid at 1 000 and 100 000
// entries. Building and filtering should stay well inside one 16.7 ms frame; the grid's frame cost
// should not grow with the number of entries, since only the cells in view exist.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/CatalogueLoader.h"
#include "catalogue/mainDB.h"
#include "localization/LocalizationManager.h"
#include "market/Filter.h"
#include "market/FilterRules.h"
#include "market/InitMarket.h"
#include "market/StoreEngine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/RecyclingListView.h"
#include "scene/market/MarketScene.h"

namespace {

platform::ServicesSettings Settings() {
    platform::ServicesSettings settings;
    settings.dataDir = std::filesystem::temp_directory_path() / "brasklin-bench-market";
    settings.resourcesDir = BRASKLIN_CONTENT_DIR;
    settings.seed = 5;
    settings.headless = true;
    settings.offline = true;
    return settings;
}

// The market's managers and its section of the shop page, over the game's own catalogue.
struct MarketWorld {
    platform::Services services{Settings()};
    platform::Scene scene;
    StoreEngine* store = nullptr;
    Filter* filter = nullptr;
    platform::RecyclingListView* grid = nullptr;

    MarketWorld() {
        platform::Services::Install(&services);
        platform::GameObject& managers = scene.CreateObject("Managers");
        auto& catalogue = managers.AddComponent<mainDB>();
        std::vector<std::string> errors;
        CatalogueLoader::LoadFile(std::string(BRASKLIN_CONTENT_DIR) + "/catalogue.json", catalogue, errors);
        managers.AddComponent<LocalizationManager>();
        store = &managers.AddComponent<StoreEngine>();
        filter = &managers.AddComponent<Filter>();
        platform::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.rect = platform::RectLayout::Stretch();
        platform::GameObject& page = canvas.AddChild("Shop");
        page.rect = platform::RectLayout::Stretch();
        const scene::TradingSectionParts trading = scene::BuildTradingSection(page, platform::RectLayout::Stretch());
        store->scroll = trading.scroll;
        filter->section = trading.section;
        filter->marketCategories = trading.marketCategories;
        filter->categories = &canvas.AddChild("Selected");
        filter->filterMain = &canvas.AddChild("FilterPanel");
        grid = trading.scroll->GetComponent<platform::RecyclingListView>();
        platform::Log::SetConsoleLevel(platform::LogLevel::Warning);
        scene.Load();
        scene.Frame(1.0 / 60);  // the first frame builds the trading place
    }
};

void BuildTradingPlace(benchmark::State& state) {
    MarketWorld world;
    for (auto _ : state) {
        world.store->CreateTradingPlaceOffers();
        benchmark::DoNotOptimize(world.store->viewItems.data());
    }
    state.counters["entries"] = static_cast<double>(world.store->allItems.size());
}

// The apply button's whole pass: matching, the mirrored chips, the grid's jump and refresh, the counter.
void RunFilterPass(benchmark::State& state) {
    MarketWorld world;
    SelectChip(*world.filter, "Rarity_Rare");
    SelectChip(*world.filter, "Rarity_Epic");
    SelectChip(*world.filter, "Category_StatTrack");
    SelectChip(*world.filter, "Category_Pattern");
    for (auto _ : state) {
        world.filter->RunFilter();
        benchmark::DoNotOptimize(world.store->viewItems.data());
    }
    state.counters["entries"] = static_cast<double>(world.store->allItems.size());
    state.counters["matches"] = static_cast<double>(world.store->viewItems.size());
}

// The matching alone, without the scene's share.
void MatchOnly(benchmark::State& state) {
    MarketWorld world;
    FilterSelection selection;
    SelectChip(selection, "Rarity_Rare");
    SelectChip(selection, "Collection_Fable");
    SelectChip(selection, "Collection_Legends");
    size_t matches = 0;
    for (auto _ : state) {
        matches = 0;
        for (const StoreItem& entry : world.store->allItems) matches += PassesFilter(selection, entry.itemInfo) ? 1 : 0;
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = static_cast<double>(matches);
}

void ScrolledGridFrame(benchmark::State& state) {
    MarketWorld world;
    const auto count = static_cast<size_t>(state.range(0));
    const std::vector<StoreItem> catalogue = world.store->allItems;
    world.store->viewItems.clear();
    world.store->viewItems.reserve(count);
    for (size_t i = 0; i < count; ++i) world.store->viewItems.push_back(catalogue[i % catalogue.size()]);
    world.store->scroll->GetComponent<InitMarket>()->Init(static_cast<int>(count));
    // Scroll around the middle, where a long list is farthest from both ends.
    world.grid->RefillCells(static_cast<int>(count / 2));
    const double start = world.grid->ScrollPosition();
    world.scene.Frame(1.0 / 60);
    double offset = 0;
    for (auto _ : state) {
        offset = offset + 37 > 1500 ? 0 : offset + 37;
        world.grid->SetScrollPosition(start + offset);
        world.scene.Frame(1.0 / 60);
    }
    state.counters["cells"] = static_cast<double>(world.grid->VisibleIndices().size());
}

}  // namespace

BENCHMARK(BuildTradingPlace)->Unit(benchmark::kMicrosecond);
BENCHMARK(RunFilterPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(MatchOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScrolledGridFrame)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
