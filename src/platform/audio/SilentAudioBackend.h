#pragma once
// The backend of headless runs and tests: accepts every call and plays nothing, so the game's sound
// logic runs the same with or without a device.
#include "platform/audio/AudioBackend.h"

namespace platform {

class SilentAudioBackend : public AudioBackend {
public:
    void Play(AudioChannel, const AudioClip&, float, bool) override {}
    void Stop(AudioChannel) override {}
    void SetVolume(AudioChannel, float) override {}
    void SetMasterVolume(float) override {}
};

}  // namespace platform
