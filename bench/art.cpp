// The cost of the generated art: one skin, one icon (with and without its skin and pattern), and
// registering the providers for the whole catalogue, which must stay near zero because nothing is
// drawn until a sprite is first shown.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "art/ArtGenerator.h"
#include "art/ArtProviders.h"
#include "art/IconPainter.h"
#include "art/SkinPainter.h"
#include "catalogue/CatalogueLoader.h"

namespace {

const CatalogueData& Catalogue() {
    static const CatalogueData catalogue = [] {
        CatalogueData data;
        std::vector<std::string> errors;
        CatalogueLoader::LoadFile(BRASKLIN_CONTENT_DIR "/catalogue.json", data, errors);
        return data;
    }();
    return catalogue;
}

// The catalogue's sprites of one style, to cycle through.
std::vector<std::string> NamesOfStyle(bool (*wanted)(const std::string&)) {
    std::vector<std::string> names;
    for (const auto& [name, descriptor] : Catalogue().art)
        if (wanted(descriptor.style)) names.push_back(name);
    return names;
}

void BM_Skin(benchmark::State& state) {
    const auto names = NamesOfStyle([](const std::string& style) { return art::IsSkinStyle(style); });
    size_t i = 0;
    for (auto _ : state) {
        const art::Canvas skin = art::PaintSkin(*Catalogue().FindArt(names[i++ % names.size()]));
        benchmark::DoNotOptimize(skin.Width());
    }
}
BENCHMARK(BM_Skin)->Unit(benchmark::kMillisecond);

// An icon as the registry makes it: its skin, its pattern and mask when it has one, then the icon.
void BM_IconWithSkin(benchmark::State& state) {
    const art::ArtGenerator generator(Catalogue());
    const auto names = NamesOfStyle([](const std::string& style) { return style == "icon"; });
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(generator.Make(names[i++ % names.size()]));
}
BENCHMARK(BM_IconWithSkin)->Unit(benchmark::kMillisecond);

// The icon alone, its skin already painted.
void BM_IconOnly(benchmark::State& state) {
    const art::Canvas skin =
        art::PaintSkin(*Catalogue().FindArt(Catalogue().mainDB_.at(0).collection.at(0).texture.name));
    int type = 0;
    for (auto _ : state) {
        art::IconRequest request;
        request.type = static_cast<mainDBTypes::Type>(type++ % 29);  // the guns and knives before Sticker
        request.rarityColour = {0.9f, 0.3f, 0.3f, 1};
        request.art = &skin;
        benchmark::DoNotOptimize(art::PaintItemIcon(request).Width());
    }
}
BENCHMARK(BM_IconOnly)->Unit(benchmark::kMillisecond);

void BM_RegisterProviders(benchmark::State& state) {
    const CatalogueData& catalogue = Catalogue();
    for (auto _ : state) {
        platform::SpriteRegistry registry;
        art::RegisterArtProviders(registry, catalogue);
        benchmark::ClobberMemory();
    }
    state.counters["sprites"] = static_cast<double>(catalogue.art.size());
}
BENCHMARK(BM_RegisterProviders)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
