/*
 * Forwards volume, mute and voice calls to one owned backend, which is never null, so calls go to
 * it unchecked. The mixer holds master volume and mute itself and sends the backend a single
 * combined level when either changes or the backend is replaced.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

AudioMixer* currentMixer = nullptr;

}  // namespace

AudioMixer::AudioMixer() : backend(std::make_unique<SilentAudioBackend>()) {}

AudioMixer::~AudioMixer() {
    // Without this, Current() would return a destroyed mixer; now it falls back to the
    // process-wide one.
    if (currentMixer == this) currentMixer = nullptr;
}

AudioMixer& AudioMixer::Current() {
    static AudioMixer processMixer;
    return currentMixer ? *currentMixer : processMixer;
}

void AudioMixer::SetCurrent(AudioMixer* mixer) { currentMixer = mixer; }

void AudioMixer::SetMasterVolume(float value) {
    if (!std::isfinite(value)) {
        Log::Warning("AudioMixer: refused a non-finite master volume");
        return;
    }
    value = std::clamp(value, 0.0f, 1.0f);
    if (masterVolume == value) return;
    masterVolume = value;
    PushMasterVolume();
}

void AudioMixer::SetMuted(bool value) {
    if (muted == value) return;
    muted = value;
    PushMasterVolume();
}

void AudioMixer::SetBackend(std::unique_ptr<AudioBackend> value) {
    backend = value ? std::move(value) : std::make_unique<SilentAudioBackend>();
    PushMasterVolume();
}

AudioChannel AudioMixer::Start(const AudioClip& clip, float volume, bool loop, double time, std::string source) {
    const AudioChannel channel = nextChannel++;
    // The oldest entry goes before the new one is added, so the size stays at the limit.
    if (history.size() >= HistoryCapacity) history.pop_front();
    history.push_back({clip.Name(), time, std::move(source)});
    backend->Play(channel, clip, volume, loop);
    return channel;
}

void AudioMixer::Stop(AudioChannel channel) { backend->Stop(channel); }

void AudioMixer::SetVolume(AudioChannel channel, float volume) { backend->SetVolume(channel, volume); }

// Muting sends 0 but leaves masterVolume alone, so a volume of 0.6 comes back on unmuting.
void AudioMixer::PushMasterVolume() { backend->SetMasterVolume(muted ? 0.0f : masterVolume); }

}  // namespace platform
