// Loading and saving a save file of 1 000 to 100 000 inventory entries, each beside its floor:
// for loading, Base64-decoding the same text plus a simdjson parse of the decoded JSON; for saving,
// Base64-encoding the same JSON text. Goals at 100 000 entries: loading within 1.5x of its floor,
// saving (as the game does, the entries kept from the save before) within 2x of its floor.
//
// Peak memory of one load is measured in a process of its own:
//   bench_save_file --write-save=FILE --entries=100000
//   bench_save_file --load-save=FILE
#include <benchmark/benchmark.h>
#include <modp_b64.h>
#include <simdjson.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "catalogue/SaveCodec.h"
#include "catalogue/SaveFile.h"

namespace {

namespace fs = std::filesystem;

SaveData MakeSave(int entries) {
    static const char* const weapons[] = {"AKR",   "AWM",      "M4A1",      "Deagle", "USP",     "P90",   "MP7",
                                          "Famas", "Karambit", "Butterfly", "Gloves", "Sticker", "Charm", "Tec9"};
    static const char* const skins[] = {"Northern Lights", "Frostbite", "Ember",   "Tiger Lily",  "Night Owl",
                                        "Something",       "Quartz",    "Глубина", "Copper Tide", "Static"};
    std::mt19937 random(7);
    const auto draw = [&](int bound) { return int(random() % unsigned(bound)); };
    SaveData data;
    data.gold = 48213.37;
    data.coin = 912.5;
    data.itemData.reserve(size_t(entries));
    for (int i = 0; i < entries; ++i) {
        const auto collection = mainDBTypes::Collection_(draw(mainDBTypes::CollectionCount));
        if (draw(10) == 0) {
            ItemData owned("Collection Case " + std::to_string(draw(40)), mainDBTypes::Collection_::Fable, 0, {}, {}, 0,
                           false);
            owned.type = mainDBTypes::ItemType::Case;
            data.itemData.push_back(std::move(owned));
            continue;
        }
        std::vector<std::string> stickers(4);
        for (std::string& slot : stickers) {
            if (draw(4) == 0) slot = std::to_string(draw(35)) + "/" + std::to_string(draw(40));
        }
        std::vector<std::string> charm(1);
        if (draw(6) == 0) charm[0] = std::to_string(draw(35)) + "/" + std::to_string(draw(20));
        const std::string name = std::string(weapons[draw(14)]) + " \"" + skins[draw(10)] + "\"";
        ItemData entry(name, collection, draw(500000) / 100.0, std::move(stickers), std::move(charm), 1 + draw(999),
                       draw(10) == 0);
        entry.type = mainDBTypes::ItemType(1 + draw(5));
        data.itemData.push_back(std::move(entry));
    }
    return data;
}

// One prepared save per size, built once and shared by every benchmark of that size.
struct Fixture {
    SaveData data;
    std::string json;
    std::string text;
    fs::path path;

    // Members are initialised in the order they are declared, and each is made from the one
    // before: data, then json, then text. Moving a field would read one not yet built.
    explicit Fixture(int entries) : data(MakeSave(entries)), json(EncodeSaveJson(data)), text(EncodeBase64(json)) {
        path = fs::temp_directory_path() / ("bench-save-" + std::to_string(entries) + ".quillmont");
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before a benchmark opens it.
        std::ofstream(path, std::ios::binary) << text;
    }
    ~Fixture() { fs::remove(path); }

    // The first request for a size builds it, before the caller's timed loop starts. The map is
    // static, so the fixtures live until normal exit, when their destructors remove the files.
    static Fixture& Of(int entries) {
        static std::map<int, std::unique_ptr<Fixture>> made;
        auto& slot = made[entries];
        if (!slot) slot = std::make_unique<Fixture>(entries);
        return *slot;
    }
};

// Throughput is counted in JSON bytes for loads, saves and floors alike, though the Base64 text is
// a third longer, so their rates compare directly.
void Report(benchmark::State& state, const Fixture& fixture) {
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fixture.json.size()));
    state.counters["json_bytes"] = double(fixture.json.size());
}

// The game loads once and keeps the record, so freeing the previous result is not timed.
template <class Load>
void TimeLoads(benchmark::State& state, const Fixture& fixture, Load load) {
    LoadResult result;
    for (auto _ : state) {
        result = load();
        // A repaired save fails here too, since a repair would time a different path.
        if (result.status != LoadStatus::Loaded) state.SkipWithError("the save did not load");
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        result = {};
        state.ResumeTiming();
    }
    Report(state, fixture);
}

void LoadText(benchmark::State& state) {
    const Fixture& fixture = Fixture::Of(int(state.range(0)));
    TimeLoads(state, fixture, [&] { return DecodeSaveText(fixture.text); });
}

void LoadFile(benchmark::State& state) {
    const Fixture& fixture = Fixture::Of(int(state.range(0)));
    // Opening and reading the file is timed as well, so the gap to LoadText is the cost of going
    // through the file.
    TimeLoads(state, fixture, [&] { return SaveFile(fixture.path).Load(); });
}

// The floor as a one-off load meets it: a new parser each time.
void LoadFloor(benchmark::State& state) {
    const Fixture& fixture = Fixture::Of(int(state.range(0)));
    for (auto _ : state) {
        simdjson::padded_string json(modp_b64_decode_len(fixture.text.size()));
        const size_t size = modp_b64_decode(json.data(), fixture.text.data(), fixture.text.size());
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        // The false promises that the buffer already has the padding simdjson reads past the end,
        // which padded_string provides, so the parser makes no copy. The element points into the
        // parser, which must outlive it.
        if (parser.parse(json.data(), size, false).get(root)) state.SkipWithError("simdjson failed");
        benchmark::DoNotOptimize(root);
    }
    Report(state, fixture);
}

// The lowest floor: the parser's buffers already allocated and warm.
void LoadFloorWarmParser(benchmark::State& state) {
    const Fixture& fixture = Fixture::Of(int(state.range(0)));
    // The first iteration still grows the parser's buffers; later ones reuse them.
    simdjson::dom::parser parser;
    simdjson::padded_string json(modp_b64_decode_len(fixture.text.size()));
    for (auto _ : state) {
        const size_t size = modp_b64_decode(json.data(), fixture.text.data(), fixture.text.size());
        simdjson::dom::element root;
        if (parser.parse(json.data(), size, false).get(root)) state.SkipWithError("simdjson failed");
        benchmark::DoNotOptimize(root);
    }
    Report(state, fixture);
}

void SaveText(benchmark::State& state) {
    const Fixture& fixture = Fixture::Of(int(state.range(0)));
    for (auto _ : state) {
        // The string is freed inside the timed loop, here and in SaveFloor, so both carry that
        // cost.
        std::string text = EncodeSaveText(fixture.data);
        benchmark::DoNotOptimize(text);
    }
    Report(state, fixture);
}

// As the game saves: the entries kept from the save before, a few of them changed since (one price,
// one entry sold, one dropped), as between two pauses. `encode(cache, data)` is timed.
template <class Encode>
void TimeEncodingsAfterAFewEdits(benchmark::State& state, Encode encode) {
    const Fixture& fixture = Fixture::Of(int(state.range(0)));
    SaveData data = fixture.data;
    SaveJsonCache cache;
    encode(cache, data);
    size_t edit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ItemData& changed = data.itemData[edit * 7919 % data.itemData.size()];
        changed.price += 0.01;
        data.itemData.push_back(data.itemData[edit * 104729 % data.itemData.size()]);
        data.itemData.erase(data.itemData.begin() + std::ptrdiff_t(edit * 15485863 % data.itemData.size()));
        ++edit;
        state.ResumeTiming();
        std::string text = encode(cache, data);
        benchmark::DoNotOptimize(text);
    }
    Report(state, fixture);
}

void SaveTextAfterAFewEdits(benchmark::State& state) {
    TimeEncodingsAfterAFewEdits(state, [](SaveJsonCache& cache, const SaveData& data) { return cache.Text(data); });
}

// The pause's share of a save: the JSON snapshot the main thread hands to the writer.
void SnapshotAfterAFewEdits(benchmark::State& state) {
    TimeEncodingsAfterAFewEdits(state, [](SaveJsonCache& cache, const SaveData& data) { return cache.Json(data); });
}

void SnapshotAfresh(benchmark::State& state) {
    const Fixture& fixture = Fixture::Of(int(state.range(0)));
    for (auto _ : state) {
        std::string json = EncodeSaveJson(fixture.data);
        benchmark::DoNotOptimize(json);
    }
    Report(state, fixture);
}

void SaveToFile(benchmark::State& state) {
    const Fixture& fixture = Fixture::Of(int(state.range(0)));
    // A separate name keeps the fixture's own file, which LoadFile reads, from being overwritten.
    const fs::path path = fixture.path.string() + ".written";
    SaveFile file(path);
    for (auto _ : state) {
        if (!file.Save(fixture.data)) state.SkipWithError("the save was not written");
    }
    fs::remove(path);
    Report(state, fixture);
}

void SaveFloor(benchmark::State& state) {
    const Fixture& fixture = Fixture::Of(int(state.range(0)));
    for (auto _ : state) {
        std::string text = EncodeBase64(fixture.json);
        benchmark::DoNotOptimize(text);
    }
    Report(state, fixture);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(LoadText)->Apply(Sizes);
BENCHMARK(LoadFile)->Apply(Sizes);
BENCHMARK(LoadFloor)->Apply(Sizes);
BENCHMARK(LoadFloorWarmParser)->Apply(Sizes);
BENCHMARK(SaveText)->Apply(Sizes);
BENCHMARK(SaveTextAfterAFewEdits)->Apply(Sizes);
BENCHMARK(SnapshotAfresh)->Apply(Sizes);
BENCHMARK(SnapshotAfterAFewEdits)->Apply(Sizes);
BENCHMARK(SaveToFile)->Apply(Sizes);
BENCHMARK(SaveFloor)->Apply(Sizes);

// Resident set size and its peak, in bytes, from /proc/self/status.
std::pair<size_t, size_t> ResidentAndPeak() {
    std::ifstream status("/proc/self/status");
    size_t resident = 0;
    size_t peak = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) resident = std::stoul(line.substr(6)) * 1024;
        if (line.rfind("VmHWM:", 0) == 0) peak = std::stoul(line.substr(6)) * 1024;
    }
    return {resident, peak};
}

// The decoded size of a Base64 file, without decoding it (which would add to the peak measured).
size_t DecodedSize(const fs::path& path) {
    const size_t textSize = fs::file_size(path);
    std::ifstream file(path, std::ios::binary);
    file.seekg(std::streamoff(textSize) - 2);
    char tail[2] = {};
    file.read(tail, 2);
    return textSize / 4 * 3 - size_t(tail[0] == '=') - size_t(tail[1] == '=');
}

int LoadOnce(const fs::path& path) {
    const size_t jsonSize = DecodedSize(path);
    // The baseline is taken after the size is known and just before the load. The result must stay
    // alive until the second reading, or the memory it holds would not be counted.
    const auto [before, peakBefore] = ResidentAndPeak();
    LoadResult result = SaveFile(path).Load();
    const auto [holding, peak] = ResidentAndPeak();
    const double mib = 1024.0 * 1024.0;
    std::printf("entries %zu, status %d, decoded JSON %.2f MiB\n", result.data.itemData.size(), int(result.status),
                jsonSize / mib);
    std::printf("resident before %.2f MiB (peak so far %.2f), peak during load %.2f MiB, holding the result %.2f MiB\n",
                before / mib, peakBefore / mib, peak / mib, holding / mib);
    std::printf("peak growth %.2f MiB = %.2fx the JSON; the loaded record keeps %.2f MiB = %.2fx\n",
                (peak - before) / mib, double(peak - before) / jsonSize, (holding - before) / mib,
                double(holding - before) / jsonSize);
    return result.status == LoadStatus::Loaded ? 0 : 1;
}

std::string OptionValue(int argc, char** argv, const char* name) {
    const size_t length = std::strlen(name);
    for (int i = 1; i < argc; ++i) {
        // Equal prefixes mean the argument has at least that many characters, so the index reaches
        // its terminator at worst. "--entries=500" yields "500"; an absent option and an empty
        // value both yield an empty string.
        if (std::strncmp(argv[i], name, length) == 0 && argv[i][length] == '=') return argv[i] + length + 1;
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    // Both private options are handled before the benchmark library sees the arguments, as it
    // would report them as unrecognised.
    if (const std::string path = OptionValue(argc, argv, "--write-save"); !path.empty()) {
        const std::string entries = OptionValue(argc, argv, "--entries");
        return SaveFile(path).Save(MakeSave(entries.empty() ? 100000 : std::stoi(entries))) ? 0 : 1;
    }
    if (const std::string path = OptionValue(argc, argv, "--load-save"); !path.empty()) return LoadOnce(path);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
