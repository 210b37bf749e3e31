#include "minigames/bomb/BombSounds.h"

#include <memory>
#include <string>
#include <vector>

#include "sound/SynthVoices.h"

namespace {

// Loudness falls in a straight line, from 1 at position 0 to 0 at position 1.
double Fade(double position) { return 1 - position; }

platform::AudioClipPtr Make(std::string name, std::vector<float> samples, float peak) {
    synth::Finish(samples, peak);
    return std::make_shared<const platform::AudioClip>(std::move(name), std::move(samples));
}

// A square-ish electronic beep: a tone with its odd harmonics, held and then cut.
void AddBeep(std::vector<float>& out, double start, double frequency, double length, double level) {
    for (const int harmonic : {1, 3, 5})
        synth::AddPartial(out, {.start = start,
                                .frequency = frequency * harmonic,
                                .level = level / harmonic,
                                .attack = 0.002,
                                .decay = length});
}

}  // namespace

platform::AudioClipPtr BombSounds::KeyPress() {
    std::vector<float> out = synth::Silence(0.09);
    AddBeep(out, 0, 1760, 0.035, 0.7);
    // The rubber key's soft click under the beep.
    synth::AddNoiseBand(
        out,
        {.length = 0.004, .fromHz = 3000, .toHz = 2000, .resonance = 0.8, .level = 0.4, .seed = 31, .loudness = Fade});
    return Make("keyPress", std::move(out), 0.45f);
}

platform::AudioClipPtr BombSounds::Planted() {
    std::vector<float> out = synth::Silence(0.9);
    AddBeep(out, 0, 2093, 0.05, 0.8);
    AddBeep(out, 0.12, 2093, 0.05, 0.8);
    AddBeep(out, 0.24, 2637, 0.18, 0.9);
    synth::AddPartial(out, {.start = 0.24,
                            .frequency = 110,
                            .endFrequency = 70,
                            .glide = 0.1,
                            .level = 0.9,
                            .attack = 0.002,
                            .decay = 0.12});
    synth::AddNoiseBand(out, {.start = 0.24,
                              .length = 0.05,
                              .fromHz = 1200,
                              .toHz = 400,
                              .resonance = 1,
                              .level = 0.5,
                              .seed = 37,
                              .loudness = Fade});
    return Make("planted", std::move(out), 0.7f);
}
