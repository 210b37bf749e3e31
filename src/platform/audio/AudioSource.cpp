/*
 * Keeps a Voice for each sound started and works out from the scene's clock, without asking the
 * backend, whether it is still sounding. Play and PlayOneShot both go through the private Start,
 * which gets a channel from the current mixer; later volume changes and stops use that channel.
 * Playing state, current clip and remaining time all rest on the per-voice TimeLeft, and OnFrame
 * drops voices that have run out.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {

AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf(other), clip(other.clip), loop(other.loop), volume(other.volume) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetVolume(float value) {
    if (!std::isfinite(value)) return;
    value = std::clamp(value, 0.0f, 1.0f);
    if (volume == value) return;
    volume = value;
    const double now = Now();
    // Finished voices stay in the list until the next OnFrame, so they are skipped here. A source
    // volume of 0.5 and a one-shot scale of 0.4 send 0.2.
    for (const Voice& voice : voices)
        if (IsRunning(voice, now)) AudioMixer::Current().SetVolume(voice.channel, volume * voice.volumeScale);
}

void AudioSource::Play() {
    if (!clip) {
        Log::Warning(Describe() + ": Play without a clip");
        return;
    }
    // Stopping comes before erasing, since the erased entry holds the only channel number to stop
    // by.
    for (const Voice& voice : voices)
        if (voice.main) AudioMixer::Current().Stop(voice.channel);
    std::erase_if(voices, [](const Voice& voice) { return voice.main; });
    Start(clip, 1, loop, true);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning(Describe() + ": PlayOneShot without a clip");
        return;
    }
    // A scale of 1.7 is clamped to 1, and a non-finite one also counts as 1, so the sound still
    // plays.
    Start(std::move(oneShot), std::isfinite(volumeScale) ? std::clamp(volumeScale, 0.0f, 1.0f) : 1.0f, false, false);
}

void AudioSource::Start(AudioClipPtr voiceClip, float volumeScale, bool voiceLoop, bool main) {
    if (!IsActiveAndEnabled()) {
        Log::Warning(Describe() + ": cannot play on an inactive source");
        return;
    }
    Voice voice{std::move(voiceClip), 0, Now(), volumeScale, voiceLoop, main};
    voice.channel = AudioMixer::Current().Start(*voice.clip, volume * volumeScale, voiceLoop, voice.start,
                                                ObjectPtr() ? Object().Path() : std::string());
    voices.push_back(std::move(voice));
}

void AudioSource::Stop() {
    // Also safe from the destructor: it needs no clock, and a backend ignores voices already over.
    for (const Voice& voice : voices) AudioMixer::Current().Stop(voice.channel);
    voices.clear();
}

bool AudioSource::IsPlaying() const {
    const double now = Now();
    return std::any_of(voices.begin(), voices.end(), [&](const Voice& voice) { return IsRunning(voice, now); });
}

AudioClipPtr AudioSource::CurrentClip() const {
    const double now = Now();
    // Voices are appended as they start, so the first running one from the back is the newest.
    for (auto voice = voices.rbegin(); voice != voices.rend(); ++voice)
        if (IsRunning(*voice, now)) return voice->clip;
    return nullptr;
}

double AudioSource::TimeLeft() const {
    const double now = Now();
    double longest = 0;
    for (const Voice& voice : voices) longest = std::max(longest, TimeLeft(voice, now));
    return longest;
}

void AudioSource::OnFrame() {
    const double now = Now();
    std::erase_if(voices, [&](const Voice& voice) { return !IsRunning(voice, now); });
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::DescribeState(nlohmann::ordered_json& out) const {
    const AudioClipPtr current = CurrentClip();
    out["clip"] = current ? current->Name() : std::string();
    out["playing"] = current != nullptr;
}

double AudioSource::Now() const {
    const Scene* scene = GetScene();
    // Without a scene the clock reads 0.
    return scene ? scene->UnscaledTime() : 0;
}

bool AudioSource::IsRunning(const Voice& voice, double now) const { return TimeLeft(voice, now) > 0; }

double AudioSource::TimeLeft(const Voice& voice, double now) const {
    const double duration = voice.clip->Duration();
    // A looping clip of no length would loop forever in silence: it counts as finished.
    if (duration <= 0) return 0;
    if (voice.loop) return std::numeric_limits<double>::infinity();
    // A 2 second clip started at 10 has 0.5 left at 11.5 and 0 at 12, where IsRunning counts it as
    // over.
    return std::max(0.0, voice.start + duration - now);
}

}  // namespace platform
