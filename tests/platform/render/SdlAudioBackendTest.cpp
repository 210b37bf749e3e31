#include "platform/render/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

std::shared_ptr<const AudioClip> Tone(const std::string& name, double seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * AudioClip::SampleRate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.05f);
    return std::make_shared<const AudioClip>(name, std::move(samples));
}

int AudioLogLines() {
    int lines = 0;
    for (const LogLine& line : Log::Recent())
        if (line.text.starts_with("Audio:")) ++lines;
    return lines;
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name;
    std::optional<std::string> previous;
};

}  // namespace

TEST(SdlAudioBackendTest, PlaysOnTheDummyDeviceAndConvertsEachClipOnce) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    // Declared after the environment guard, so it is destroyed first and the driver setting lasts
    // for the backend's whole life.
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.IsOpen());
    const auto click = Tone("click", 0.5);
    backend.Play(1, *click, 1, false);
    backend.Play(2, *click, 0.5f, false);
    EXPECT_EQ(backend.CachedClips(), 1u);
    EXPECT_GE(Mix_Playing(-1), 2);
    backend.Stop(1);
    EXPECT_EQ(Mix_Playing(-1), 1);
    // A stopped or unknown voice is ignored; a later voice on the reused channel plays on.
    backend.Play(3, *click, 1, false);
    // Voice 1 has already been stopped, and voice 3 may now hold its old channel. A backend that
    // kept the stale link would silence voice 3 here and leave one channel playing instead of two.
    backend.Stop(1);
    backend.Stop(99);
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST(SdlAudioBackendTest, MoreVoicesThanChannelsDropsTheExtraOnes) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.IsOpen());
    const auto tick = Tone("tick", 1);
    // Each tone lasts a second, so no channel should come free during the loop. The first Channels
    // voices take them all and the last 8 find none.
    for (AudioChannel voice = 1; voice <= SdlAudioBackend::Channels + 8; ++voice) backend.Play(voice, *tick, 1, false);
    EXPECT_EQ(Mix_Playing(-1), SdlAudioBackend::Channels);
    // The dropped voices own no channel, so stopping them leaves the others playing.
    backend.Stop(SdlAudioBackend::Channels + 3);
    EXPECT_EQ(Mix_Playing(-1), SdlAudioBackend::Channels);
}

TEST(SdlAudioBackendTest, VolumesReachTheMixer) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.IsOpen());
    const auto loop = Tone("loop", 0.2);
    backend.Play(7, *loop, 0.5f, true);
    backend.SetVolume(7, 0.25f);
    // Passing -1 as the volume reads it without changing it. The first voice lands on channel 0,
    // and the later 0.25 must replace the starting 0.5, not multiply with it, which would give an
    // eighth.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);
    backend.SetMasterVolume(0);
    EXPECT_EQ(Mix_MasterVolume(-1), 0);
    // The master volume is mixer-wide state, so it is put back to full for whatever runs next.
    backend.SetMasterVolume(1);
}

TEST(SdlAudioBackendTest, WithoutADeviceItFallsSilentWithOneLogLine) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    // Earlier tests may have logged audio lines of their own, so the log is emptied before the
    // failing open. The calls that follow must then add nothing to the single line.
    Log::ClearRecent();
    SdlAudioBackend backend;
    EXPECT_FALSE(backend.IsOpen());
    const auto click = Tone("click", 0.1);
    for (AudioChannel voice = 1; voice <= 5; ++voice) backend.Play(voice, *click, 1, false);
    backend.Stop(1);
    backend.SetVolume(2, 0.5f);
    backend.SetMasterVolume(0.3f);
    EXPECT_EQ(AudioLogLines(), 1);
    EXPECT_EQ(backend.CachedClips(), 0u);
}

TEST(SdlAudioBackendTest, ClipsWithoutSamplesPlayNothing) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.IsOpen());
    // This clip has a length but no samples, so there is nothing to convert or cache and no
    // channel should be taken.
    const AudioClip lengthOnly("openCase", 0.4);
    backend.Play(1, lengthOnly, 1, false);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(backend.CachedClips(), 0u);
}

TEST(SdlAudioBackendTest, TheMixerDrivesItThroughAnAudioSourcesVoices) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    AudioMixer mixer;
    auto backend = std::make_unique<SdlAudioBackend>();
    // The mixer takes ownership below, and this reference keeps the backend reachable for the
    // final check.
    SdlAudioBackend& device = *backend;
    mixer.SetBackend(std::move(backend));
    const auto click = Tone("click", 0.3);
    const AudioChannel first = mixer.Start(*click, 1, false, 0, "Audio");
    mixer.Start(*click, 1, false, 0, "Audio");
    EXPECT_EQ(Mix_Playing(-1), 2);
    mixer.Stop(first);
    EXPECT_EQ(Mix_Playing(-1), 1);
    // Muting goes through the master volume and leaves the device open, as the last check
    // confirms.
    mixer.SetMuted(true);
    EXPECT_EQ(Mix_MasterVolume(-1), 0);
    EXPECT_TRUE(device.IsOpen());
}
