#pragma once
// A component that plays clips: one voice started by Play (a new Play cuts it off) plus any number
// of overlapping one-shots. Voices run on the scene's unscaled clock, as a sound device would, and
// end after their clip's length unless looping; deactivating the object silences them. Every start
// goes through AudioMixer::Current().
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace platform {

class AudioSource : public ComponentOf<AudioSource> {
public:
    AudioSource() = default;
    // A copy takes the settings; nothing plays on it yet.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    // Read by Play.
    AudioClipPtr clip;
    bool loop = false;

    float Volume() const { return volume; }
    // Clamped to 0..1; also changes the voices already playing.
    void SetVolume(float value);

    // Starts `clip` from the beginning; the voice of an earlier Play stops, one-shots go on.
    void Play();
    // Plays `oneShot` once over whatever is playing, at the source's volume times `volumeScale`.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);
    // Stops every voice.
    void Stop();

    bool IsPlaying() const;
    // The clip of the most recently started voice still playing, or nullptr.
    AudioClipPtr CurrentClip() const;
    // Seconds until the source falls silent: 0 when silent, infinity while a looping clip plays.
    double TimeLeft() const;

    void OnFrame() override;
    void OnDisable() override;
    void DescribeState(nlohmann::ordered_json& out) const override;

private:
    struct Voice {
        AudioClipPtr clip;
        AudioChannel channel = 0;
        double start = 0;
        float volumeScale = 1;
        bool loop = false;
        // Started by Play rather than PlayOneShot.
        bool main = false;
    };

    double Now() const;
    bool IsRunning(const Voice& voice, double now) const;
    double TimeLeft(const Voice& voice, double now) const;
    void Start(AudioClipPtr voiceClip, float volumeScale, bool voiceLoop, bool main);

    float volume = 1;
    std::vector<Voice> voices;
};

}  // namespace platform
