#pragma once
// The building blocks SoundSynth mixes its recipes from, each adding one voice into a sample buffer
// at a start time: a gliding sine partial, an FM bell, and noise through a sweeping band-pass with
// its own loudness curve. Plus the finishing steps every sound goes through.
#include <cstdint>
#include <functional>
#include <vector>

namespace synth {

inline constexpr double SampleRate = 44100;

std::vector<float> Silence(double seconds);

// White noise in [-1, 1) from a fixed seed.
class Noise {
public:
    explicit Noise(uint32_t seed) : state(seed ? seed : 1) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t state;
};

struct Partial {
    double start = 0;         // seconds
    double frequency = 440;   // Hz at the start
    double endFrequency = 0;  // Hz reached after `glide`; 0 keeps `frequency`
    double glide = 0;         // seconds
    double level = 1;
    double attack = 0.001;  // seconds of linear rise
    double decay = 0.1;     // seconds for the level to fall to 1/e
};
void AddPartial(std::vector<float>& out, const Partial& partial);

// A two-operator FM tone: `ratio` sets the modulator against the carrier, `index` (0..2) the
// brightness at the strike, which fades twice as fast as the tone.
struct Bell {
    double start = 0;
    double frequency = 1000;
    double ratio = 3.5;
    double index = 2;
    double level = 1;
    double decay = 0.3;
};
void AddBell(std::vector<float>& out, const Bell& bell);

// Noise through a resonant band-pass whose centre glides from `fromHz` to `toHz`; `loudness` maps the
// position in the band (0..1) to a gain.
struct NoiseBand {
    double start = 0;
    double length = 0.1;
    double fromHz = 1000;
    double toHz = 1000;
    double resonance = 1;  // 0.1 sharp .. 2 broad
    double level = 1;
    uint32_t seed = 1;
    std::function<double(double position)> loudness;
};
void AddNoiseBand(std::vector<float>& out, const NoiseBand& band);

// Fades the last few milliseconds to silence and scales the loudest sample to `peak`.
void Finish(std::vector<float>& samples, float peak);

}  // namespace synth
