/*
 * Turns every backend call into one BackendCall at the end of a list, so order is kept across
 * kinds of call. Fields that a call has no value for are left at zero, empty or false.
 */
#pragma once
// A backend that writes down every call, so tests can see what reached the "device".
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"

namespace audiotest {

struct BackendCall {
    std::string what;  // "play", "stop", "volume", "master"
    platform::AudioChannel channel = 0;
    std::string clip;
    float volume = 0;
    bool loop = false;
};

class RecordingAudioBackend : public platform::AudioBackend {
public:
    explicit RecordingAudioBackend(std::vector<BackendCall>& calls) : calls(calls) {}

    // The clip's name is copied into the record, which therefore stays readable after the clip is
    // gone.
    void Play(platform::AudioChannel channel, const platform::AudioClip& clip, float volume, bool loop) override {
        calls.push_back({"play", channel, clip.Name(), volume, loop});
    }
    void Stop(platform::AudioChannel channel) override { calls.push_back({"stop", channel, "", 0, false}); }
    void SetVolume(platform::AudioChannel channel, float volume) override {
        calls.push_back({"volume", channel, "", volume, false});
    }
    void SetMasterVolume(float volume) override { calls.push_back({"master", 0, "", volume, false}); }

private:
    // Belongs to the test, which reads it while the mixer owns this backend; it must outlive the
    // backend.
    std::vector<BackendCall>& calls;
};

}  // namespace audiotest
