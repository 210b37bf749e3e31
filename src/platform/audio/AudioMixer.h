#pragma once
// The game's one sound output: master volume and mute, the backend that makes voices heard, and a
// bounded history of every sound started (clip, time, source), which tests and the headless runner
// read to tell which sound played. AudioSources reach it through AudioMixer::Current().
#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace platform {

struct AudioHistoryEntry {
    std::string clipName;
    // The scene's unscaled time when the sound started.
    double time = 0;
    // The path of the playing AudioSource's object.
    std::string source;
};

class AudioMixer {
public:
    static constexpr size_t HistoryCapacity = 4096;

    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;
    ~AudioMixer();

    // The mixer in use: the process-wide one unless another was made current.
    static AudioMixer& Current();
    // Makes `mixer` current, or the process-wide one again for nullptr; the caller keeps it alive
    // until it is replaced.
    static void SetCurrent(AudioMixer* mixer);

    float MasterVolume() const { return masterVolume; }
    // Clamped to 0..1; a non-finite value is refused.
    void SetMasterVolume(float value);
    bool IsMuted() const { return muted; }
    void SetMuted(bool value);

    // nullptr puts the silent backend back.
    void SetBackend(std::unique_ptr<AudioBackend> value);

    // Starts a voice and records it in the history; returns its channel.
    AudioChannel Start(const AudioClip& clip, float volume, bool loop, double time, std::string source);
    void Stop(AudioChannel channel);
    void SetVolume(AudioChannel channel, float volume);

    // Oldest first, at most HistoryCapacity entries.
    const std::deque<AudioHistoryEntry>& History() const { return history; }
    void ClearHistory() { history.clear(); }

private:
    void PushMasterVolume();

    std::unique_ptr<AudioBackend> backend;
    float masterVolume = 1;
    bool muted = false;
    AudioChannel nextChannel = 1;
    std::deque<AudioHistoryEntry> history;
};

}  // namespace platform
