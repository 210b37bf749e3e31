#include "sound/SoundSynth.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sound/SynthVoices.h"

namespace {

using synth::AddBell;
using synth::AddNoiseBand;
using synth::AddPartial;

platform::AudioClipPtr Make(std::string name, std::vector<float> samples, float peak) {
    synth::Finish(samples, peak);
    return std::make_shared<const platform::AudioClip>(std::move(name), std::move(samples));
}

// A short fall of loudness after the strike, for the noise of a click.
double Fade(double position) { return 1 - position; }

// Swells slowly and falls away faster, loudest two thirds in, like a passing gust. A polynomial,
// since it is evaluated for every sample.
double Gust(double position) { return 6.75 * position * position * (1 - position); }

// A plain rise and fall, loudest in the middle.
double Arch(double position) { return 4 * position * (1 - position); }

// The uneven loudness of tearing foil: a new random strength every 2.5 ms, blended between steps,
// inside a quick rise and a gentle end.
std::vector<double> TearGrains(double seconds, uint32_t seed) {
    synth::Noise noise(seed);
    std::vector<double> grains(static_cast<size_t>(seconds / 0.0025) + 1);
    for (double& grain : grains) {
        const double chance = 0.5 + 0.5 * noise.Next();
        grain = 0.15 + 0.85 * chance * chance;
    }
    return grains;
}

std::function<double(double)> Tear(double seconds, uint32_t seed) {
    return [grains = TearGrains(seconds, seed)](double position) {
        const double at = position * static_cast<double>(grains.size() - 1);
        const size_t step = std::min(static_cast<size_t>(at), grains.size() - 1);
        const double next = grains[std::min(step + 1, grains.size() - 1)];
        const double strength = grains[step] + (next - grains[step]) * (at - static_cast<double>(step));
        const double shape = std::min(1.0, position / 0.04) * std::min(1.0, (1 - position) / 0.2);
        return strength * shape * (0.7 + 0.3 * position);
    };
}

// `count` tiny metallic snaps at random moments and pitches within the first `seconds`.
void AddCrinkles(std::vector<float>& out, double seconds, int count, uint32_t seed) {
    synth::Noise noise(seed);
    for (int index = 0; index < count; ++index) {
        const double at = (0.5 + 0.5 * noise.Next()) * seconds * 0.95;
        const double pitch = 3500 + 2500 * noise.Next();
        const double strength = 0.25 + 0.15 * noise.Next();
        AddPartial(out, {.start = at, .frequency = pitch, .level = strength, .attack = 0.0002, .decay = 0.0012});
    }
}

}  // namespace

// A soft, slightly glassy tap with a short low body.
platform::AudioClipPtr SoundSynth::Click() {
    std::vector<float> out = synth::Silence(0.05);
    AddPartial(out, {.frequency = 2100, .endFrequency = 1500, .glide = 0.01, .attack = 0.0005, .decay = 0.006});
    AddPartial(out, {.frequency = 520, .endFrequency = 380, .glide = 0.02, .level = 0.6, .decay = 0.012});
    AddNoiseBand(
        out,
        {.length = 0.006, .fromHz = 5000, .toHz = 3000, .resonance = 0.8, .level = 0.5, .seed = 11, .loudness = Fade});
    return Make("click", std::move(out), 0.5f);
}

// A rounder, woody tock, so list cells sound apart from buttons.
platform::AudioClipPtr SoundSynth::Click2() {
    std::vector<float> out = synth::Silence(0.06);
    AddPartial(out, {.frequency = 1250, .endFrequency = 880, .glide = 0.015, .attack = 0.0008, .decay = 0.01});
    AddPartial(out, {.frequency = 3250, .endFrequency = 2300, .glide = 0.015, .level = 0.25, .decay = 0.005});
    AddPartial(out, {.frequency = 240, .endFrequency = 200, .glide = 0.02, .level = 0.5, .decay = 0.018});
    AddNoiseBand(
        out,
        {.length = 0.005, .fromHz = 2500, .toHz = 1800, .resonance = 0.6, .level = 0.4, .seed = 23, .loudness = Fade});
    return Make("click2", std::move(out), 0.5f);
}

// Bright and very short, so twenty a second still sound like separate pips rather than a buzz.
platform::AudioClipPtr SoundSynth::Tick() {
    std::vector<float> out = synth::Silence(0.03);
    AddPartial(out, {.frequency = 4200, .endFrequency = 3900, .glide = 0.005, .attack = 0.0003, .decay = 0.0035});
    AddPartial(out, {.frequency = 6300, .level = 0.35, .attack = 0.0003, .decay = 0.002});
    AddPartial(out, {.frequency = 1600, .level = 0.3, .attack = 0.0005, .decay = 0.005});
    AddNoiseBand(
        out,
        {.length = 0.003, .fromHz = 6500, .toHz = 6500, .resonance = 1, .level = 0.4, .seed = 5, .loudness = Fade});
    return Make("tick", std::move(out), 0.4f);
}

// A two-step metal latch with a dull thunk, then the lid's whoosh rising in pitch.
platform::AudioClipPtr SoundSynth::OpenCase() {
    std::vector<float> out = synth::Silence(0.75);
    for (const double start : {0.0, 0.07}) {
        const double pitch = start > 0 ? 1.2 : 1.0;
        AddPartial(out, {.start = start, .frequency = 1150 * pitch, .level = 0.8, .attack = 0.0004, .decay = 0.012});
        AddPartial(out, {.start = start, .frequency = 2730 * pitch, .level = 0.5, .attack = 0.0004, .decay = 0.008});
        AddPartial(out, {.start = start, .frequency = 4400 * pitch, .level = 0.3, .attack = 0.0004, .decay = 0.005});
    }
    AddPartial(out,
               {.frequency = 130, .endFrequency = 90, .glide = 0.05, .level = 0.9, .attack = 0.002, .decay = 0.05});
    AddNoiseBand(out, {.start = 0.05,
                       .length = 0.68,
                       .fromHz = 400,
                       .toHz = 4000,
                       .resonance = 0.35,
                       .level = 1.6,
                       .seed = 77,
                       .loudness = Gust});
    return Make("openCase", std::move(out), 0.8f);
}

// Foil tearing: bright noise in an uneven rhythm over a papery lower layer, with sharp crinkles.
platform::AudioClipPtr SoundSynth::OpenPack() {
    constexpr double length = 0.5;
    std::vector<float> out = synth::Silence(0.55);
    AddNoiseBand(out, {.length = length,
                       .fromHz = 3000,
                       .toHz = 6000,
                       .resonance = 0.7,
                       .level = 1,
                       .seed = 101,
                       .loudness = Tear(length, 303)});
    AddNoiseBand(out, {.length = length,
                       .fromHz = 900,
                       .toHz = 1600,
                       .resonance = 1,
                       .level = 0.35,
                       .seed = 202,
                       .loudness = Tear(length, 303)});
    AddCrinkles(out, length, 36, 404);
    return Make("openPack", std::move(out), 0.7f);
}

// A rising C major arpeggio of FM bells with a brighter octave shimmer and a light air sweep below.
platform::AudioClipPtr SoundSynth::Reveal() {
    std::vector<float> out = synth::Silence(1.6);
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int index = 0; index < 4; ++index) {
        const double start = 0.075 * index;
        const bool last = index == 3;
        AddBell(out, {.start = start,
                      .frequency = notes[index],
                      .ratio = 2,
                      .index = 1.5,
                      .level = 0.8 + 0.065 * index,
                      .decay = last ? 0.4 : 0.3});
        AddPartial(out, {.start = start, .frequency = 2 * notes[index], .level = 0.15, .attack = 0.002, .decay = 0.25});
    }
    AddNoiseBand(
        out,
        {.length = 0.35, .fromHz = 800, .toHz = 6000, .resonance = 0.7, .level = 0.3, .seed = 9, .loudness = Arch});
    return Make("openOverview", std::move(out), 0.75f);
}

// A short fanfare: two quick notes up to a held major chord, warm FM tones with a soft fifth above,
// lower and rounder than the reveal's bells so the two can sound together.
platform::AudioClipPtr SoundSynth::LevelUp() {
    std::vector<float> out = synth::Silence(1.4);
    const double lead[] = {523.25, 659.25};
    for (int index = 0; index < 2; ++index)
        AddBell(
            out,
            {.start = 0.09 * index, .frequency = lead[index], .ratio = 1, .index = 1.2, .level = 0.6, .decay = 0.12});
    const double chord[] = {783.99, 987.77, 1174.66};
    for (const double note : chord) {
        AddBell(out, {.start = 0.2, .frequency = note, .ratio = 1, .index = 1, .level = 0.45, .decay = 0.55});
        AddPartial(out, {.start = 0.2, .frequency = 1.5 * note, .level = 0.08, .attack = 0.01, .decay = 0.4});
    }
    return Make("levelUp", std::move(out), 0.7f);
}
