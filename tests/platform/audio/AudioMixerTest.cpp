/*
 * Tests the mixer without a sound device: how master volume and mute become one number for the
 * backend, how started clips are numbered and kept in the history, and which mixer is current. The
 * backend writes into a vector owned by the test, which is declared before the mixer so that it
 * outlives the backend.
 */
#include "platform/audio/AudioMixer.h"

#include <memory>

#include <gtest/gtest.h>

#include "RecordingAudioBackend.h"
#include "platform/audio/AudioClip.h"

namespace {

using namespace platform;
using audiotest::BackendCall;

TEST(AudioMixerTest, MasterVolumeAndMuteReachTheBackendAsOneVolume) {
    std::vector<BackendCall> calls;
    AudioMixer mixer;
    mixer.SetMasterVolume(0.6f);
    mixer.SetBackend(std::make_unique<audiotest::RecordingAudioBackend>(calls));
    ASSERT_EQ(calls.size(), 1u);  // a new backend learns the current master volume
    EXPECT_FLOAT_EQ(calls.back().volume, 0.6f);

    // Muting sends 0 but does not lose the volume: 0.9, set while muted, reaches the backend on
    // unmuting.
    mixer.SetMuted(true);
    EXPECT_FLOAT_EQ(calls.back().volume, 0);
    mixer.SetMasterVolume(0.9f);
    EXPECT_FLOAT_EQ(calls.back().volume, 0);
    mixer.SetMuted(false);
    EXPECT_FLOAT_EQ(calls.back().volume, 0.9f);

    mixer.SetMasterVolume(3);
    EXPECT_EQ(mixer.MasterVolume(), 1);
    mixer.SetMasterVolume(-1);
    EXPECT_EQ(mixer.MasterVolume(), 0);
    mixer.SetMasterVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(mixer.MasterVolume(), 0);
}

TEST(AudioMixerTest, HistoryKeepsTheNewestEntriesUpToItsCapacity) {
    AudioMixer mixer;
    const AudioClip clip("tick", 0.1);
    AudioChannel last = 0;
    for (size_t index = 0; index < AudioMixer::HistoryCapacity + 5; ++index) {
        const AudioChannel channel = mixer.Start(clip, 1, false, static_cast<double>(index), "Strip");
        EXPECT_GT(channel, last);
        last = channel;
    }
    ASSERT_EQ(mixer.History().size(), AudioMixer::HistoryCapacity);
    // Entries are stamped 0 to HistoryCapacity + 4, so dropping the oldest five leaves 5 in front.
    EXPECT_EQ(mixer.History().front().time, 5);
    EXPECT_EQ(mixer.History().back().time, static_cast<double>(AudioMixer::HistoryCapacity + 4));
    mixer.ClearHistory();
    EXPECT_TRUE(mixer.History().empty());
}

TEST(AudioMixerTest, CurrentIsTheProcessMixerUnlessAnotherIsSetAndAliveUntilItGoes) {
    AudioMixer& process = AudioMixer::Current();
    {
        // This mixer is still current when it goes, so its end alone has to bring the process
        // mixer back.
        AudioMixer local;
        AudioMixer::SetCurrent(&local);
        EXPECT_EQ(&AudioMixer::Current(), &local);
    }
    EXPECT_EQ(&AudioMixer::Current(), &process);
    AudioMixer other;
    AudioMixer::SetCurrent(&other);
    AudioMixer::SetCurrent(nullptr);
    EXPECT_EQ(&AudioMixer::Current(), &process);
}

}  // namespace
