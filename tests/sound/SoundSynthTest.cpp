#include "sound/SoundSynth.h"

#include <cmath>
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

namespace {

struct SoundCase {
    // Must equal the clip's own name. It also ends the test's name, so it has to be unique and
    // made of letters, digits or underscores.
    const char* name;
    std::function<platform::AudioClipPtr()> make;
    double shortest;  // seconds
    double longest;
};

const SoundCase Sounds[] = {
    {"click", [] { return SoundSynth::Click(); }, 0.02, 0.1},
    {"click2", [] { return SoundSynth::Click2(); }, 0.02, 0.1},
    {"openCase", [] { return SoundSynth::OpenCase(); }, 0.3, 1.2},
    {"openPack", [] { return SoundSynth::OpenPack(); }, 0.3, 1.2},
    {"openOverview", [] { return SoundSynth::Reveal(); }, 0.6, 2.5},
    {"levelUp", [] { return SoundSynth::LevelUp(); }, 0.5, 2},
    // Short enough that a pool of a few sources keeps up with a fast strip.
    {"tick", [] { return SoundSynth::Tick(); }, 0.01, 0.05},
};

// GoogleTest finds this by the argument's type; without it a failure prints the case as raw bytes.
void PrintTo(const SoundCase& sound, std::ostream* out) { *out << sound.name; }

class SoundSynthTest : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundSynthTest, IsAnAudibleCleanSoundOfSensibleLength) {
    const platform::AudioClipPtr clip = GetParam().make();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), GetParam().name);
    const std::vector<float>& samples = clip->Samples();
    ASSERT_FALSE(samples.empty());
    EXPECT_GE(clip->Duration(), GetParam().shortest);
    EXPECT_LE(clip->Duration(), GetParam().longest);

    float peak = 0;
    double sum = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // ASSERT ends the test at the first bad sample, where EXPECT could report thousands.
        ASSERT_TRUE(std::isfinite(samples[i])) << i;
        ASSERT_LE(std::abs(samples[i]), 1.0f) << i;
        peak = std::max(peak, std::abs(samples[i]));
        sum += samples[i];
    }
    // Loud enough to hear, with headroom below full scale so mixed sounds do not clip at once.
    EXPECT_GT(peak, 0.2f);
    EXPECT_LE(peak, 0.9f);
    // No offset that would thump when the sound starts and ends.
    EXPECT_LT(std::abs(sum / static_cast<double>(samples.size())), 0.01);
    EXPECT_LT(std::abs(samples.front()), 0.05f);
    EXPECT_LT(std::abs(samples.back()), 1e-3f);
}

TEST_P(SoundSynthTest, IsTheSameOnEveryRun) {
    const platform::AudioClipPtr first = GetParam().make();
    const platform::AudioClipPtr second = GetParam().make();
    // Different pointers show that two clips were really made; their samples must still match one
    // by one, which rules out unseeded noise.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Samples(), second->Samples());
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundSynthTest, ::testing::ValuesIn(Sounds),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(SoundSynthSet, EverySoundIsItsOwn) {
    std::vector<platform::AudioClipPtr> clips;
    for (const SoundCase& sound : Sounds) clips.push_back(sound.make());
    // Compares each pair once, 6 * 5 / 2 = 15 comparisons for the six rows.
    for (size_t a = 0; a < clips.size(); ++a)
        for (size_t b = a + 1; b < clips.size(); ++b) EXPECT_NE(clips[a]->Samples(), clips[b]->Samples());
}

}  // namespace
