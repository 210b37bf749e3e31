#pragma once
// Where started sounds go to be heard. The mixer calls it for every voice it starts or stops; the
// desktop build plugs in a sound-device backend, everything else keeps the silent one.
#include <cstdint>

namespace platform {

class AudioClip;

using AudioChannel = uint64_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // A new voice: `channel` is unique for the run; `volume` is the source's own (0..1), the master
    // volume comes separately through SetMasterVolume.
    virtual void Play(AudioChannel channel, const AudioClip& clip, float volume, bool loop) = 0;
    // Ends a voice early; a voice that already finished, or an unknown one, is ignored.
    virtual void Stop(AudioChannel channel) = 0;
    virtual void SetVolume(AudioChannel channel, float volume) = 0;
    // 0 while muted.
    virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace platform
