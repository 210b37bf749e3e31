// The main thread's share of an inventory search keystroke and of a sort change at 10^5 entries
// (goal: within 2 ms each): the page's view of the saved list, as the toolbar drives it. The list's
// own refill costs the same at any length (bench_list_view), so the view is measured alone here.
//   Keystroke: the player types a name a letter at a time, then deletes it again.
//   SortChange: from one sort to the next, with and without a search.
// The time is the longest action of a round once each sort has been shown; first_round_ms is the
// longest of the first round, which works each sort's order out for the first time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/CatalogueLoader.h"
#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"
#include "inventory/InventoryView.h"
#include "platform/core/Scene.h"
#include "platform/services/Files.h"

namespace {

namespace fs = std::filesystem;

// Real catalogue items in turn, as a long-played save has them.
struct InventoryScene {
    explicit InventoryScene(int entries)
        : dataDir(fs::temp_directory_path() / "brasklin-bench-inventory-view"), files(dataDir, BRASKLIN_CONTENT_DIR) {
        fs::remove_all(dataDir);
        platform::GameObject& game = scene.CreateObject("Game");
        catalogue = &game.AddComponent<mainDB>();
        std::vector<std::string> errors;
        CatalogueLoader::LoadFile(std::string(BRASKLIN_CONTENT_DIR) + "/catalogue.json", *catalogue, errors);
        player = &game.AddComponent<PlayerData>();
        player->files = &files;
        view = &scene.CreateObject("Inventory").AddComponent<InventoryView>();
        scene.Load();
        std::vector<const mainDBTypes::ObjectInfo::Collection*> items;
        for (const auto& collection : catalogue->mainDB_)
            for (const auto& item : collection.collection) items.push_back(&item);
        auto& saved = player->saveData.itemData;
        for (int i = 0; i < entries; ++i) {
            const auto& item = *items[static_cast<size_t>(i) * 7919 % items.size()];
            saved.emplace_back(item.name, item.collection, item.price.first * (1 + i % 13 * 0.01),
                               std::vector<std::string>{"", "", "", ""}, std::vector<std::string>{""}, 1 + i % 999,
                               i % 9 == 0);
            saved.back().type = mainDBTypes::InventoryKindOf(item.type);
        }
        // Opening the page builds the view once; that is not a keystroke.
        view->Rebuild();
    }
    ~InventoryScene() { fs::remove_all(dataDir); }
    InventoryScene(const InventoryScene&) = delete;
    InventoryScene& operator=(const InventoryScene&) = delete;

    fs::path dataDir;
    platform::Files files;
    platform::Scene scene;
    mainDB* catalogue = nullptr;
    PlayerData* player = nullptr;
    InventoryView* view = nullptr;
};

// The longest of a set of actions, as the goal is for each one.
template <class Action>
double LongestMilliseconds(const std::vector<Action>& actions) {
    double longest = 0;
    for (const Action& action : actions) {
        const auto start = std::chrono::steady_clock::now();
        action();
        longest = std::max(longest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return longest;
}

void Keystroke(benchmark::State& state) {
    InventoryScene inventory(static_cast<int>(state.range(0)));
    inventory.view->SetSort(InventorySort::Price);
    const std::string typed = "akr \"w";
    std::vector<std::function<void()>> keystrokes;
    for (size_t length = 1; length <= typed.size(); ++length)
        keystrokes.emplace_back([&, length] { inventory.view->SetSearch(typed.substr(0, length)); });
    for (size_t length = typed.size(); length-- > 0;)
        keystrokes.emplace_back([&, length] { inventory.view->SetSearch(typed.substr(0, length)); });
    state.counters["first_round_ms"] = LongestMilliseconds(keystrokes);
    for (auto _ : state) state.SetIterationTime(LongestMilliseconds(keystrokes) / 1000);
}

void SortChange(benchmark::State& state) {
    InventoryScene inventory(static_cast<int>(state.range(0)));
    if (state.range(1)) inventory.view->SetSearch("a");
    std::vector<std::function<void()>> changes;
    for (int sort = 0; sort < InventorySortCount; ++sort)
        changes.emplace_back([&, sort] { inventory.view->SetSort(static_cast<InventorySort>(sort)); });
    state.counters["first_round_ms"] = LongestMilliseconds(changes);
    for (auto _ : state) state.SetIterationTime(LongestMilliseconds(changes) / 1000);
}

}  // namespace

BENCHMARK(Keystroke)->ArgName("entries")->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SortChange)
    ->ArgsProduct({{100'000}, {0, 1}})
    ->ArgNames({"entries", "searching"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
