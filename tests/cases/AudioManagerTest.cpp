#include "cases/AudioManager.h"

#include <algorithm>
#include <climits>
#include <memory>

#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace {

using audiotest::BackendCall;
using Clip = AudioManager::Clip;

// Each test gets a fresh mixer, scene and manager, with three tick sources so that running out of
// them is quick to reach. The call list is emptied at the end of the constructor, so tests see
// only the calls they cause.
class AudioManagerTest : public ::testing::Test {
protected:
    static constexpr size_t TickSources = 3;

    AudioManagerTest() {
        mixer.SetBackend(std::make_unique<audiotest::RecordingAudioBackend>(calls));
        platform::AudioMixer::SetCurrent(&mixer);
        manager = &AudioManager::AddTo(scene.CreateObject("Audio"), TickSources);
        scene.Load();
        calls.clear();
    }
    // Runs before the members are destroyed, so the global pointer never outlives the mixer it
    // points to.
    ~AudioManagerTest() override { platform::AudioMixer::SetCurrent(nullptr); }

    // Steps in frames of one millisecond, so a sound's end is noticed within a millisecond of when
    // it is due.
    void Milliseconds(int count) {
        for (int i = 0; i < count; ++i) scene.Frame(0.001);
    }
    // Entries read as clip name, then @, then the source's object path, in the order they were
    // started.
    std::vector<std::string> Played() const {
        std::vector<std::string> played;
        for (const auto& entry : mixer.History()) played.push_back(entry.clipName + "@" + entry.source);
        return played;
    }
    bool WasStopped(platform::AudioChannel channel) const {
        return std::any_of(calls.begin(), calls.end(),
                           [&](const BackendCall& call) { return call.what == "stop" && call.channel == channel; });
    }

    // Declared before the mixer so that it is destroyed after it: the mixer owns the backend that
    // writes into this list.
    std::vector<BackendCall> calls;
    platform::AudioMixer mixer;
    platform::Scene scene;
    AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, RegistersItselfWithASourcePerCueAndTickAndEverySoundInPlace) {
    EXPECT_EQ(AudioManager::instance, manager);
    ASSERT_NE(manager->audioSource, nullptr);
    EXPECT_EQ(manager->audioSource->Object().Path(), "Audio/Cues");
    ASSERT_EQ(manager->spinSource.size(), TickSources);
    for (size_t i = 0; i < TickSources; ++i) {
        EXPECT_EQ(manager->spinSource[i]->Object().Path(), "Audio/Tick " + std::to_string(i + 1));
        ASSERT_NE(manager->spinSource[i]->clip, nullptr);
        EXPECT_EQ(manager->spinSource[i]->clip->Name(), "tick");
    }
    const char* names[] = {"click", "click2", "openCase", "openPack", "openOverview"};
    for (size_t i = 0; i < AudioManager::ClipCount; ++i) {
        ASSERT_NE(manager->audioClips[i], nullptr);
        EXPECT_EQ(manager->audioClips[i]->Name(), names[i]);
    }
}

TEST_F(AudioManagerTest, ASecondCueInQuickSuccessionCutsTheFirstOff) {
    manager->PlayAudio(Clip::openCase);
    Milliseconds(40);
    ASSERT_TRUE(manager->audioSource->IsPlaying());
    // Must be read before the second cue, whose own calls would then be last in the list.
    const platform::AudioChannel first = calls.back().channel;
    manager->PlayAudio(Clip::click);

    EXPECT_TRUE(WasStopped(first));
    EXPECT_EQ(manager->audioSource->CurrentClip(), manager->audioClips[0]);
    EXPECT_EQ(Played(), (std::vector<std::string>{"openCase@Audio/Cues", "click@Audio/Cues"}));
    // Only the click's length is left, not the rest of the case opening.
    EXPECT_NEAR(manager->audioSource->TimeLeft(), manager->audioClips[0]->Duration(), 1e-9);
}

TEST_F(AudioManagerTest, TheSameCueAgainRestartsFromTheBeginning) {
    manager->PlayAudio(Clip::openOverview);
    Milliseconds(300);
    manager->PlayAudio(Clip::openOverview);
    EXPECT_NEAR(manager->audioSource->TimeLeft(), manager->audioClips[4]->Duration(), 1e-9);
    EXPECT_EQ(Played().size(), 2u);
}

TEST_F(AudioManagerTest, NumbersPlayTheirCueAndNumbersOutsideTheCuesPlayNothingAndLogOneLine) {
    const char* names[] = {"click", "click2", "openCase", "openPack", "openOverview"};
    for (int number = 0; number < 5; ++number) {
        manager->PlayAudio(number);
        EXPECT_EQ(mixer.History().back().clipName, names[number]);
    }
    mixer.ClearHistory();
    // Covers the values next to both ends of the valid range 0 to 4, and the integer extremes,
    // where careless arithmetic or a narrowing cast could wrap into range.
    for (const int number : {-1, 5, 6, 100, INT_MIN, INT_MAX}) {
        // Cleared for each number, so the size check counts the lines of this one refusal.
        platform::Log::ClearRecent();
        manager->PlayAudio(number);
        EXPECT_TRUE(mixer.History().empty()) << number;
        EXPECT_EQ(platform::Log::Recent().size(), 1u) << number;
        EXPECT_TRUE(platform::Log::Contains("no cue " + std::to_string(number))) << number;
    }
    // A value forced into the enumeration is refused the same way.
    manager->PlayAudio(static_cast<Clip>(9));
    EXPECT_TRUE(mixer.History().empty());
}

TEST_F(AudioManagerTest, WithThreeTickSourcesTheFourthTickWithinOneTickLengthIsSilent) {
    const double tickLength = manager->spinSource[0]->clip->Duration();
    // The fourth tick comes 3 ms after the first, so the clip must last longer than that for all
    // three sources to be still busy.
    ASSERT_GT(tickLength, 0.004);
    for (int tick = 0; tick < 4; ++tick) {
        manager->PlaySpinAudio();
        Milliseconds(1);
    }
    EXPECT_EQ(Played(), (std::vector<std::string>{"tick@Audio/Tick 1", "tick@Audio/Tick 2", "tick@Audio/Tick 3"}));

    // Once the first tick has ended its source takes the next one.
    Milliseconds(static_cast<int>(tickLength * 1000) - 3);
    // Four milliseconds passed in the loop and the wait adds the whole-millisecond length minus 3.
    // That is at least a fraction past the end of the first tick, so source 1 is free again.
    manager->PlaySpinAudio();
    EXPECT_EQ(Played().size(), 4u);
    EXPECT_EQ(Played().back(), "tick@Audio/Tick 1");
}

TEST_F(AudioManagerTest, TicksAndCuesDoNotCutEachOtherOff) {
    manager->PlayAudio(Clip::openPack);
    manager->PlaySpinAudio();
    manager->PlaySpinAudio();
    EXPECT_TRUE(manager->audioSource->IsPlaying());
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const BackendCall& call) { return call.what == "stop"; }),
              0);
}

TEST(AudioManagerWiring, MissingSourcesOrSoundsPlayNothingAndDoNotCrash) {
    platform::Scene scene;
    // Adding the component directly skips AddTo, which would have created the sources and sounds.
    // The single null entry below also covers a tick list that is not empty but has nothing in it
    // to play.
    auto& manager = scene.CreateObject("Audio").AddComponent<AudioManager>();
    manager.spinSource = {nullptr};
    scene.Load();
    platform::AudioMixer mixer;
    platform::AudioMixer::SetCurrent(&mixer);
    manager.PlayAudio(Clip::click);
    manager.PlayAudio(2);
    manager.PlaySpinAudio();
    EXPECT_TRUE(mixer.History().empty());
    platform::AudioMixer::SetCurrent(nullptr);
}

}  // namespace
