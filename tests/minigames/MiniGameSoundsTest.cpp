#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "minigames/bomb/BombSounds.h"
#include "minigames/range/RangeSounds.h"

namespace {

float Peak(const platform::AudioClip& clip) {
    float peak = 0;
    for (float sample : clip.Samples()) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(MiniGameSoundsTest, EachSoundIsShortAudibleBelowFullScaleAndTheSameEveryTime) {
    struct Case {
        platform::AudioClipPtr (*make)();
        const char* name;
        double longest;
    } cases[] = {
        {RangeSounds::Shot, "shot", 0.5}, {BombSounds::KeyPress, "keyPress", 0.1}, {BombSounds::Planted, "planted", 1}};
    for (const Case& c : cases) {
        const platform::AudioClipPtr clip = c.make();
        EXPECT_EQ(clip->Name(), c.name);
        EXPECT_GT(clip->Duration(), 0.02) << c.name;
        EXPECT_LE(clip->Duration(), c.longest) << c.name;
        EXPECT_GT(Peak(*clip), 0.3f) << c.name;
        EXPECT_LE(Peak(*clip), 0.9f) << c.name;
        EXPECT_EQ(c.make()->Samples(), clip->Samples()) << c.name;
        EXPECT_LT(std::abs(clip->Samples().back()), 1e-3f) << c.name << " ends in silence, without a click";
    }
}

TEST(MiniGameSoundsTest, TheShotIsLoudestAtOnceAndDiesAway) {
    const platform::AudioClipPtr shot = RangeSounds::Shot();
    const auto& samples = shot->Samples();
    auto peakIn = [&](double from, double to) {
        float peak = 0;
        for (size_t i = static_cast<size_t>(from * 44100);
             i < std::min(samples.size(), static_cast<size_t>(to * 44100)); ++i)
            peak = std::max(peak, std::abs(samples[i]));
        return peak;
    };
    EXPECT_GT(peakIn(0, 0.03), 4 * peakIn(0.3, 0.45));
}

}  // namespace
