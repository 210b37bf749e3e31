/*
 * Builds clips whose length is either given or counted from their samples.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

namespace platform {

AudioClip::AudioClip(std::string name, double durationSeconds)
    : name(std::move(name)), duration(std::isfinite(durationSeconds) && durationSeconds > 0 ? durationSeconds : 0) {}

// The duration member is initialised before samples, so the count is read before the move empties
// the vector.
AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name(std::move(name)), duration(static_cast<double>(samples.size()) / SampleRate), samples(std::move(samples)) {}

}  // namespace platform
