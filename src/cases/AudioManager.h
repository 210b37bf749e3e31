#pragma once
// The interface sounds: five named cues on one shared source, where a new cue cuts off the one still
// playing, and the roulette strip's ticks on a small pool of sources so that quick ticks overlap; a
// tick that finds every source busy is dropped. Registers itself as AudioManager::instance.
#include <array>
#include <cstddef>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace platform {
class AudioSource;
class GameObject;
}  // namespace platform

class AudioManager : public platform::ComponentOf<AudioManager>, public platform::SingleInstance<AudioManager> {
public:
    // The value indexes audioClips.
    enum class Clip { click, click2, openCase, openPack, openOverview };
    static constexpr size_t ClipCount = 5;
    static constexpr size_t DefaultTickSources = 4;

    platform::AudioSource* audioSource = nullptr;
    // Tried in order; each holds the tick sound.
    std::vector<platform::AudioSource*> spinSource;
    std::array<platform::AudioClipPtr, ClipCount> audioClips{};
    // While set, strip ticks are dropped (a skipped spin passes its cells within one frame).
    bool muteTicks = false;

    // Puts a manager on `object` with the synthesised sounds: a child "Cues" for the cue source and
    // children "Tick 1" .. "Tick n" for the tick pool.
    static AudioManager& AddTo(platform::GameObject& object, size_t tickSources = DefaultTickSources);

    // Starts the cue from the beginning on audioSource, cutting off whatever cue was playing.
    void PlayAudio(Clip audioClip);
    // The same for controls that pass a number; a number that names no cue plays nothing.
    void PlayAudio(int audioClip);
    void PlaySpinAudio();

    void OnCreate() override;
    void OnCloned(const platform::CloneMap& map) override;
};
