/*
 * Builds and plays the interface sounds. AddTo creates the child sources, loads the cue table and
 * gives the pool its tick sound. After that PlayAudio swaps the clip on the single cue source,
 * while PlaySpinAudio starts an idle pool source without touching its clip. The source pointers
 * belong to child objects, so OnCloned has to redirect them in a copy.
 */
#include "cases/AudioManager.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "sound/SoundSynth.h"

namespace {

// A value outside the enum yields null, which PlayAudio reports as a cue without sound.
platform::AudioClipPtr CueSound(AudioManager::Clip clip) {
    switch (clip) {
        case AudioManager::Clip::click: return SoundSynth::Click();
        case AudioManager::Clip::click2: return SoundSynth::Click2();
        case AudioManager::Clip::openCase: return SoundSynth::OpenCase();
        case AudioManager::Clip::openPack: return SoundSynth::OpenPack();
        case AudioManager::Clip::openOverview: return SoundSynth::Reveal();
    }
    return nullptr;
}

}  // namespace

AudioManager& AudioManager::AddTo(platform::GameObject& object, size_t tickSources) {
    auto& manager = object.AddComponent<AudioManager>();
    manager.audioSource = &object.AddChild("Cues").AddComponent<platform::AudioSource>();
    // Casting the index to Clip ties the table to the enum: a new cue needs an enumerator, a
    // higher ClipCount and a case in CueSound.
    for (size_t index = 0; index < ClipCount; ++index) manager.audioClips[index] = CueSound(static_cast<Clip>(index));
    const platform::AudioClipPtr tick = SoundSynth::Tick();
    for (size_t index = 0; index < tickSources; ++index) {
        auto& source = object.AddChild("Tick " + std::to_string(index + 1)).AddComponent<platform::AudioSource>();
        source.clip = tick;
        manager.spinSource.push_back(&source);
    }
    return manager;
}

void AudioManager::OnCreate() { ClaimInstance(); }

void AudioManager::PlayAudio(Clip audioClip) {
    const auto index = static_cast<size_t>(audioClip);
    // The range test must come first, since the next one reads audioClips[index].
    if (index >= ClipCount || !audioClips[index] || !audioSource) {
        platform::Log::Warning("AudioManager: cue " + std::to_string(index) + " has no sound or no source to play on");
        return;
    }
    audioSource->clip = audioClips[index];
    audioSource->Play();
}

void AudioManager::PlayAudio(int audioClip) {
    if (audioClip < 0 || audioClip >= static_cast<int>(ClipCount)) {
        platform::Log::Warning("AudioManager: there is no cue " + std::to_string(audioClip));
        return;
    }
    PlayAudio(static_cast<Clip>(audioClip));
}

// Takes the first source that is not playing. With four sources, a fifth tick that arrives while
// the other four still sound is lost, not queued.
void AudioManager::PlaySpinAudio() {
    if (muteTicks) return;
    for (platform::AudioSource* source : spinSource) {
        if (source && !source->IsPlaying()) {
            source->Play();
            return;
        }
    }
}

void AudioManager::OnCloned(const platform::CloneMap& map) {
    audioSource = map.Remap(audioSource);
    // The loop variable is a reference to the pointer, so the remapped source is written back into
    // the pool.
    for (platform::AudioSource*& source : spinSource) source = map.Remap(source);
}
