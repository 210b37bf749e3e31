// Synthesising every interface sound, as start-up does once: it must stay well under 20 ms so the
// first frame is not held up. Also each sound on its own, to see which recipe costs what.
#include <benchmark/benchmark.h>

#include "cases/AudioManager.h"
#include "cases/SoundSynth.h"

namespace {

void AllSounds(benchmark::State& state) {
    for (auto _ : state) {
        for (size_t index = 0; index < AudioManager::ClipCount; ++index)
            benchmark::DoNotOptimize(SoundSynth::Cue(static_cast<AudioManager::Clip>(index)));
        benchmark::DoNotOptimize(SoundSynth::Tick());
    }
    state.SetLabel("5 cues + tick");
}
BENCHMARK(AllSounds)->Unit(benchmark::kMillisecond);

void OneSound(benchmark::State& state) {
    const auto clip = static_cast<AudioManager::Clip>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(SoundSynth::Cue(clip));
    state.SetLabel(SoundSynth::Cue(clip)->Name());
}
BENCHMARK(OneSound)->DenseRange(0, static_cast<int>(AudioManager::ClipCount) - 1)->Unit(benchmark::kMicrosecond);

void Tick(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SoundSynth::Tick());
}
BENCHMARK(Tick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
