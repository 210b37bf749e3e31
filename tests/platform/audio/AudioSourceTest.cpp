/*
 * Drives a source through scene frames and checks it from three sides: its own state, the mixer's
 * history and the calls that reached the recording backend. The fixture makes its own mixer the
 * current one before the source exists, so whatever the source plays lands there. Scene time moves
 * only through Seconds, so a clip can end only when a frame runs.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "RecordingAudioBackend.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

using namespace platform;
using audiotest::BackendCall;

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        mixer.SetBackend(std::make_unique<audiotest::RecordingAudioBackend>(calls));
        // A new backend is told the master volume at once; clearing drops that call, so tests
        // start with an empty list.
        calls.clear();
        AudioMixer::SetCurrent(&mixer);
        source = &scene.CreateObject("Audio").AddComponent<AudioSource>();
        scene.Load();
    }
    // Runs before the members are destroyed, so the current mixer is never left pointing at one
    // that is going.
    ~AudioSourceTest() override { AudioMixer::SetCurrent(nullptr); }

    // Frames of 0.1 s, so times stay clear of the clips' ends.
    void Seconds(double seconds) {
        // Adding 0.5 makes the truncating cast round to the nearest frame: 1.2 gives 12.5, hence
        // 12 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 10 + 0.5); ++frame) scene.Frame(0.1);
    }

    std::vector<BackendCall> Calls(const std::string& what) const {
        std::vector<BackendCall> result;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(result),
                     [&](const BackendCall& call) { return call.what == what; });
        return result;
    }

    // Members are destroyed in reverse order, so the scene with its sources goes before the mixer,
    // and the mixer with its backend before the list it writes to.
    std::vector<BackendCall> calls;
    AudioMixer mixer;
    Scene scene;
    AudioSource* source = nullptr;
    AudioClipPtr tick = std::make_shared<AudioClip>("tick", 0.35);
    AudioClipPtr reveal = std::make_shared<AudioClip>("reveal", 1.25);
};

TEST_F(AudioSourceTest, APlayingClipStopsAfterItsDuration) {
    source->clip = reveal;
    Seconds(0.3);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->CurrentClip(), reveal);
    EXPECT_NEAR(source->TimeLeft(), 1.25, 1e-9);

    // 1.2 of 1.25 s leaves 0.05 s, less than one frame, so the next frame ends the clip.
    Seconds(1.2);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->TimeLeft(), 0.05, 1e-9);
    Seconds(0.1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->CurrentClip(), nullptr);
    EXPECT_EQ(source->TimeLeft(), 0);

    ASSERT_EQ(mixer.History().size(), 1u);
    EXPECT_EQ(mixer.History()[0].clipName, "reveal");
    EXPECT_DOUBLE_EQ(mixer.History()[0].time, 0.3);
    EXPECT_EQ(mixer.History()[0].source, "Audio");
    ASSERT_EQ(Calls("play").size(), 1u);
    EXPECT_FALSE(Calls("play")[0].loop);
}

TEST_F(AudioSourceTest, ALoopingClipPlaysOnUntilStopped) {
    source->clip = tick;
    source->loop = true;
    source->Play();
    // More than eight lengths of the 0.35 s clip, so a source that ignored the loop flag would
    // have stopped long before.
    Seconds(3);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->TimeLeft(), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(Calls("play")[0].loop);

    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    ASSERT_EQ(Calls("stop").size(), 1u);
    EXPECT_EQ(Calls("stop")[0].channel, Calls("play")[0].channel);
}

TEST_F(AudioSourceTest, PlayCutsOffTheClipItStartedBefore) {
    source->clip = reveal;
    source->Play();
    Seconds(0.2);
    source->clip = tick;
    source->Play();
    EXPECT_EQ(source->CurrentClip(), tick);
    EXPECT_NEAR(source->TimeLeft(), 0.35, 1e-9);

    const auto plays = Calls("play");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_NE(plays[0].channel, plays[1].channel);
    // The single stop must name the first channel: stopping the second would silence the clip that
    // has just begun.
    ASSERT_EQ(Calls("stop").size(), 1u);
    EXPECT_EQ(Calls("stop")[0].channel, plays[0].channel);
    Seconds(0.4);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndAreAllInTheHistory) {
    source->clip = reveal;
    source->Play();
    // A one-shot gets a voice of its own beside the clip from Play, which is why no stop is
    // recorded here.
    source->PlayOneShot(tick);
    Seconds(0.2);
    source->PlayOneShot(tick, 0.5f);
    EXPECT_EQ(source->CurrentClip(), tick);
    EXPECT_TRUE(Calls("stop").empty());

    // The ticks end at 0.35 s and at 0.2 + 0.35 = 0.55 s, the reveal only at 1.25 s.
    Seconds(0.5);  // both ticks over, the reveal still on
    EXPECT_EQ(source->CurrentClip(), reveal);
    EXPECT_NEAR(source->TimeLeft(), 1.25 - 0.7, 1e-9);

    ASSERT_EQ(mixer.History().size(), 3u);
    EXPECT_EQ(mixer.History()[0].clipName, "reveal");
    EXPECT_EQ(mixer.History()[1].clipName, "tick");
    EXPECT_DOUBLE_EQ(mixer.History()[2].time, 0.2);
    EXPECT_FLOAT_EQ(Calls("play")[2].volume, 0.5f);
}

TEST_F(AudioSourceTest, VoicesRunOnUnscaledTime) {
    // Scaled time stands still at 0, so only unscaled time can carry the 0.35 s clip to its end.
    scene.timeScale = 0;
    source->clip = tick;
    source->Play();
    Seconds(0.5);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DeactivatingTheObjectSilencesItAndAnInactiveSourceDoesNotStart) {
    source->clip = reveal;
    source->Play();
    source->Object().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Calls("stop").size(), 1u);

    // Neither call may leave a trace: the one history entry is the reveal from before.
    source->Play();
    source->PlayOneShot(tick);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(mixer.History().size(), 1u);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesVoicesAlreadyPlaying) {
    source->clip = reveal;
    source->SetVolume(0.8f);
    source->Play();
    source->PlayOneShot(tick, 0.5f);
    source->SetVolume(2);
    EXPECT_EQ(source->Volume(), 1);

    // A voice sounds at the source volume times its own: 2 is clamped to 1, which gives 1 * 1 for
    // the reveal and 1 * 0.5 for the tick.
    const auto volumes = Calls("volume");
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_FLOAT_EQ(volumes[0].volume, 1);
    EXPECT_FLOAT_EQ(volumes[1].volume, 0.5f);
    EXPECT_FLOAT_EQ(Calls("play")[0].volume, 0.8f);
    source->SetVolume(-1);
    EXPECT_EQ(source->Volume(), 0);
}

TEST_F(AudioSourceTest, NothingStartsWithoutAClipAndAnEmptyClipEndsAtOnce) {
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(mixer.History().empty());

    source->clip = std::make_shared<AudioClip>("empty", 0.0);
    // With no length to repeat, the loop flag must not keep the voice alive; the start still
    // counts as one history entry.
    source->loop = true;
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(mixer.History().size(), 1u);
}

TEST_F(AudioSourceTest, ACopyPlaysNothingAndDestroyingASourceStopsItsVoices) {
    source->clip = reveal;
    source->Play();
    GameObject& copy = scene.Instantiate(source->Object(), scene.Root());
    auto* copied = copy.GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->clip, reveal);
    EXPECT_FALSE(copied->IsPlaying());

    const AudioChannel playing = Calls("play")[0].channel;
    // Just one stop may follow, for the original's channel: the copy shares the clip but never had
    // a voice to stop.
    scene.Destroy(source->Object());
    Seconds(0.1);
    ASSERT_EQ(Calls("stop").size(), 1u);
    EXPECT_EQ(Calls("stop")[0].channel, playing);
}

}  // namespace
