// Synthesising every interface sound, as start-up does once: it must stay well under 20 ms so the
// first frame is not held up. Also each sound on its own, to see which recipe costs what.
#include <benchmark/benchmark.h>

#include <array>

#include "sound/SoundSynth.h"

namespace {

using Recipe = platform::AudioClipPtr (*)();
// The interface cues, in the order of their audio manager's clips.
constexpr std::array<Recipe, 5> Cues{&SoundSynth::Click, &SoundSynth::Click2, &SoundSynth::OpenCase,
                                     &SoundSynth::OpenPack, &SoundSynth::Reveal};

void AllSounds(benchmark::State& state) {
    for (auto _ : state) {
        for (Recipe cue : Cues) benchmark::DoNotOptimize(cue());
        benchmark::DoNotOptimize(SoundSynth::Tick());
    }
    state.SetLabel("5 cues + tick");
}
BENCHMARK(AllSounds)->Unit(benchmark::kMillisecond);

void OneSound(benchmark::State& state) {
    const Recipe cue = Cues[static_cast<size_t>(state.range(0))];
    for (auto _ : state) benchmark::DoNotOptimize(cue());
    state.SetLabel(cue()->Name());
}
BENCHMARK(OneSound)->DenseRange(0, static_cast<int>(Cues.size()) - 1)->Unit(benchmark::kMicrosecond);

void Tick(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SoundSynth::Tick());
}
BENCHMARK(Tick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
