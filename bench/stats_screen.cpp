// The statistics screen over a long drop history (10 000 to 1 000 000 lines), in the real game on
// the desktop's software GL, each figure a ratio to a frame measured in the same run:
// - opening the screen with the tally cache a previous read left (goal: the longest frame from
//   the tap until the figures show within 3x a steady frame of the open screen);
// - opening it with no cache (the first opening ever, or after the cache was found damaged): the
//   longest frame, and how long the figures take to show, read on the history's writer thread;
// - a new record while the screen is open: the main thread's time from recording it until the
//   screen shows it (goal: under 1 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "history/DropHistory.h"
#include "history/HistoryLine.h"
#include "history/TallyCache.h"
#include "platform/widgets/Text.h"
#include "support/FolderGame.h"

namespace {

namespace fs = std::filesystem;
using bench::Clock;
using bench::FolderGame;
using bench::Milliseconds;

history::HistoryRecord Opening(int n) {
    history::HistoryRecord record;
    record.time = "2026-12-24T15:00:00Z";
    record.kind = history::KindCase;
    record.source = "Collection Case " + std::to_string(n % 23);
    const int rarity = n % 997 == 0 ? history::Arcane : n % 5;
    record.items = {{std::to_string(n % 35) + "/" + std::to_string(n % 40), "AKR \"Static\"", rarity, 0.5 + n % 4000}};
    record.won = {0.5 + n % 4000, 0};
    record.spent = {250, 0};
    record.odds = {79.92, 15.98, 3.2, 0.64, 0.2, 0.06};
    return record;
}

// One history per size, written once and copied into each game's folder.
const fs::path& HistoryOf(int lines) {
    static std::map<int, fs::path> made;
    fs::path& path = made[lines];
    if (path.empty()) {
        path = fs::temp_directory_path() / ("brasklin-bench-history-" + std::to_string(lines) + ".jsonl");
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (int n = 0; n < lines; ++n) out << history::FormatLine(Opening(n)) << '\n';
    }
    return path;
}

// A game whose folder holds the history of `lines` openings, and with `cached` the tally cache an
// earlier opening of the screen leaves beside it.
struct GameWithHistory : FolderGame {
    GameWithHistory(int lines, bool cached)
        : FolderGame(fs::temp_directory_path() / "brasklin-bench-stats", [lines, cached](const fs::path& folder) {
              const fs::path historyPath = folder / history::HistoryFile::FileName;
              fs::copy_file(HistoryOf(lines), historyPath);
              if (cached) history::ReadTally(historyPath, folder / history::TallyCacheName);
          }) {
        log = game->scene.Find("Managers")->GetComponent<history::DropHistory>();
    }

    std::string Openings() const {
        const platform::GameObject* value = game->scene.Find("Canvas/Stats/Summary/Openings/Value");
        const platform::Text* text = value ? value->GetComponent<platform::Text>() : nullptr;
        return text ? text->text : "";
    }
    bool FiguresShown() const {
        const std::string shown = Openings();
        return !shown.empty() && shown != "...";
    }

    history::DropHistory* log = nullptr;
};

struct Opened {
    double longest = 0;  // frame from the tap (the tap counted in it) until the figures show
    double shown = 0;    // from the tap until the figures show
};

Opened OpenStatistics(GameWithHistory& game) {
    Opened opened;
    const auto start = Clock::now();
    game.Tap("Canvas/Pages/Account/Progress/Statistics");
    game.game->Frame();
    opened.longest = Milliseconds(Clock::now() - start);
    while (!game.FiguresShown()) opened.longest = std::max(opened.longest, game.TimedFrame());
    opened.shown = Milliseconds(Clock::now() - start);
    // A few frames more: the first frames of the shown figures count too.
    for (int i = 0; i < 5; ++i) opened.longest = std::max(opened.longest, game.TimedFrame());
    return opened;
}

void OpenWith(benchmark::State& state, bool cached) {
    const int lines = int(state.range(0));
    HistoryOf(lines);
    double longest = 0, shown = 0, steady = 0;
    for (auto _ : state) {
        GameWithHistory game(lines, cached);
        game.Tap("Canvas/TabBar/Account");
        game.Settle(90);
        const Opened opened = OpenStatistics(game);
        game.Settle(90);
        const double frame = game.SteadyFrame();
        state.SetIterationTime(opened.longest / 1000);
        longest += opened.longest;
        shown += opened.shown;
        steady += frame;
    }
    const double n = double(state.iterations());
    state.counters["opening_ms"] = longest / n;
    state.counters["figures_shown_ms"] = shown / n;
    state.counters["steady_ms"] = steady / n;
    state.counters["opening_vs_steady"] = longest / steady;
}

void OpenWithTheCache(benchmark::State& state) { OpenWith(state, true); }
void OpenWithoutACache(benchmark::State& state) { OpenWith(state, false); }

void RecordWhileOpen(benchmark::State& state) {
    const int lines = int(state.range(0));
    GameWithHistory game(lines, true);
    game.Tap("Canvas/TabBar/Account");
    game.Settle(90);
    OpenStatistics(game);
    int n = lines;
    for (auto _ : state) {
        const auto start = Clock::now();
        game.log->Record(Opening(n++));
        state.SetIterationTime(Milliseconds(Clock::now() - start) / 1000);
    }
    if (game.Openings() != std::to_string(n)) state.SkipWithError("the screen did not count every record");
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseManualTime();
}

BENCHMARK(OpenWithTheCache)->Apply(Sizes)->Iterations(3);
BENCHMARK(OpenWithoutACache)->Apply(Sizes)->Iterations(1);
BENCHMARK(RecordWhileOpen)->Arg(1000000)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
