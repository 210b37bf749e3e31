#pragma once
// A sound: its name (what the history and the log show), its length, and optionally its samples (mono,
// 44.1 kHz floats in -1..1) for a device backend. Clips are shared and never change once built.
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
public:
    static constexpr int SampleRate = 44100;

    // A clip known only by its length; a negative or non-finite length counts as 0.
    AudioClip(std::string name, double durationSeconds);
    // The length follows from the number of samples.
    AudioClip(std::string name, std::vector<float> samples);

    const std::string& Name() const { return name; }
    double Duration() const { return duration; }
    const std::vector<float>& Samples() const { return samples; }

private:
    std::string name;
    double duration = 0;
    std::vector<float> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
