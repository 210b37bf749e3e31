#include "minigames/range/RangeSounds.h"

#include <memory>
#include <vector>

#include "sound/SynthVoices.h"

namespace {

double Fade(double position) { return 1 - position; }
// Loud at once, then a long falling tail.
double Tail(double position) { return (1 - position) * (1 - position); }

}  // namespace

platform::AudioClipPtr RangeSounds::Shot() {
    std::vector<float> out = synth::Silence(0.45);
    // The crack: a few milliseconds of bright noise.
    synth::AddNoiseBand(
        out,
        {.length = 0.018, .fromHz = 6000, .toHz = 2500, .resonance = 1.6, .level = 1.6, .seed = 61, .loudness = Fade});
    // The body of the blast, falling in pitch.
    synth::AddPartial(
        out, {.frequency = 160, .endFrequency = 55, .glide = 0.09, .level = 1.0, .attack = 0.001, .decay = 0.07});
    synth::AddNoiseBand(
        out,
        {.length = 0.12, .fromHz = 1800, .toHz = 300, .resonance = 1.2, .level = 1.1, .seed = 62, .loudness = Tail});
    // The mechanism cycling, just after.
    synth::AddPartial(out, {.start = 0.055, .frequency = 2600, .level = 0.22, .attack = 0.0004, .decay = 0.006});
    // The echo off the back wall.
    synth::AddNoiseBand(out, {.start = 0.11,
                              .length = 0.32,
                              .fromHz = 900,
                              .toHz = 250,
                              .resonance = 1.0,
                              .level = 0.3,
                              .seed = 63,
                              .loudness = Tail});
    synth::Finish(out, 0.85f);
    return std::make_shared<const platform::AudioClip>("shot", std::move(out));
}
