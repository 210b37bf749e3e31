#include "sound/SynthVoices.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

constexpr double Pi = 3.141592653589793;
constexpr double TwoPi = 2 * Pi;
// Below this the voice is inaudible and its loop may stop.
constexpr double Silent = 1e-5;
// Well below the Nyquist frequency, where the filter's tuning would fold over.
constexpr double HighestBandHz = 16000;

size_t FirstSample(double start) { return static_cast<size_t>(std::max(0.0, start) * SampleRate); }

// Multiplies a level by this every sample to make it fall to 1/e in `seconds`.
double DecayFactor(double seconds) { return std::exp(-1.0 / (std::max(seconds, 1e-4) * SampleRate)); }

// A sine oscillator that turns (cos, sin) by its step angle every sample: four multiplies where a
// sine call would cost ten times more, for sounds that run to tens of thousands of samples.
class Rotor {
public:
    explicit Rotor(double frequency) { Tune(frequency); }
    void Tune(double frequency) {
        const double step = TwoPi * frequency / SampleRate;
        stepCos = std::cos(step);
        stepSin = std::sin(step);
    }
    double Sin() const { return sine; }
    double Cos() const { return cosine; }
    void Advance() {
        const double turned = cosine * stepCos - sine * stepSin;
        sine = sine * stepCos + cosine * stepSin;
        cosine = turned;
    }

private:
    double cosine = 1;
    double sine = 0;
    double stepCos = 1;
    double stepSin = 0;
};

// Sine and cosine for |x| <= 2 (an FM deviation), by series: error below 6e-5.
double SmallSin(double x) {
    const double x2 = x * x;
    return x * (1 + x2 * (-1.0 / 6 + x2 * (1.0 / 120 + x2 * (-1.0 / 5040 + x2 * (1.0 / 362880)))));
}
double SmallCos(double x) {
    const double x2 = x * x;
    return 1 + x2 * (-1.0 / 2 + x2 * (1.0 / 24 + x2 * (-1.0 / 720 + x2 * (1.0 / 40320 - x2 / 3628800))));
}

// How often a glide retunes its oscillator or filter: every 0.36 ms, finer than the ear follows,
// and it spares a sine or tangent per sample.
constexpr size_t RetuneSamples = 16;

}  // namespace

std::vector<float> Silence(double seconds) {
    return std::vector<float>(static_cast<size_t>(std::max(0.0, seconds) * SampleRate + 0.5), 0.0f);
}

void AddPartial(std::vector<float>& out, const Partial& partial) {
    const double attackSamples = std::max(1.0, partial.attack * SampleRate);
    const double decayFactor = DecayFactor(partial.decay);
    const double endFrequency = partial.endFrequency > 0 ? partial.endFrequency : partial.frequency;
    const double glideSamples = std::max(1.0, partial.glide * SampleRate);
    const double glideFactor = std::pow(endFrequency / partial.frequency, 1.0 / glideSamples);
    double frequency = partial.frequency;
    Rotor tone(frequency);
    double level = partial.level;
    for (size_t n = FirstSample(partial.start), age = 0; n < out.size() && level > Silent; ++n, ++age) {
        const double rise = std::min(1.0, static_cast<double>(age + 1) / attackSamples);
        out[n] += static_cast<float>(level * rise * tone.Sin());
        tone.Advance();
        if (static_cast<double>(age) < glideSamples) {
            frequency *= glideFactor;
            if (age % RetuneSamples == 0) tone.Tune(frequency);
        }
        if (static_cast<double>(age) >= attackSamples) level *= decayFactor;
    }
}

void AddBell(std::vector<float>& out, const Bell& bell) {
    constexpr double attackSamples = 0.0015 * SampleRate;
    const double decayFactor = DecayFactor(bell.decay);
    const double index = std::clamp(bell.index, 0.0, 2.0);
    Rotor carrier(bell.frequency);
    Rotor modulator(bell.frequency * bell.ratio);
    double envelope = 1;
    for (size_t n = FirstSample(bell.start), age = 0; n < out.size() && envelope > Silent; ++n, ++age) {
        const double rise = std::min(1.0, static_cast<double>(age + 1) / attackSamples);
        // sin(carrier + deviation), expanded so that only the small deviation needs a series.
        const double deviation = index * envelope * envelope * modulator.Sin();
        const double tone = carrier.Sin() * SmallCos(deviation) + carrier.Cos() * SmallSin(deviation);
        out[n] += static_cast<float>(bell.level * rise * envelope * tone);
        carrier.Advance();
        modulator.Advance();
        envelope *= decayFactor;
    }
}

void AddNoiseBand(std::vector<float>& out, const NoiseBand& band) {
    const size_t first = FirstSample(band.start);
    const size_t length = static_cast<size_t>(std::max(0.0, band.length) * SampleRate);
    const double fromHz = std::clamp(band.fromHz, 20.0, HighestBandHz);
    const double toHz = std::clamp(band.toHz, 20.0, HighestBandHz);
    const double glideFactor = std::pow(toHz / fromHz, 1.0 / std::max<double>(1, static_cast<double>(length)));
    const double damping = std::clamp(band.resonance, 0.05, 2.0);
    Noise noise(band.seed);
    double centre = fromHz;
    // A trapezoidal state-variable filter: stable at every centre and damping, unlike the classic form.
    double state1 = 0;
    double state2 = 0;
    double g = 0;
    double a1 = 0;
    for (size_t age = 0; age < length && first + age < out.size(); ++age) {
        if (age % RetuneSamples == 0) {
            g = std::tan(Pi * centre / SampleRate);
            a1 = 1 / (1 + g * (g + damping));
        }
        const double v3 = noise.Next() - state2;
        const double v1 = a1 * state1 + g * a1 * v3;
        const double v2 = state2 + g * v1;
        state1 = 2 * v1 - state1;
        state2 = 2 * v2 - state2;
        const double position = static_cast<double>(age) / static_cast<double>(length);
        const double gain = band.loudness ? band.loudness(position) : 1.0;
        // The band output peaks at 1 / damping: scaled back so that `level` means the same at any width.
        out[first + age] += static_cast<float>(band.level * gain * damping * v1);
        centre *= glideFactor;
    }
}

void Finish(std::vector<float>& samples, float peak) {
    // A tenth of the sound, at most 60 ms: long enough that the cut is inaudible.
    const double seconds = static_cast<double>(samples.size()) / SampleRate;
    const auto fade = static_cast<size_t>(std::min(0.06, 0.1 * seconds) * SampleRate);
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    if (loudest <= 0) return;
    const float scale = peak / loudest;
    for (float& sample : samples) sample *= scale;
}

}  // namespace synth
