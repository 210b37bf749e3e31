/*
 * Checks how a clip gets its length: from a sample count at 44100 per second, or from a number
 * given directly.
 */
#include "platform/audio/AudioClip.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

using platform::AudioClip;

TEST(AudioClipTest, LengthComesFromTheSamplesAt44100PerSecond) {
    const AudioClip clip("tick", std::vector<float>(22050, 0.25f));
    EXPECT_DOUBLE_EQ(clip.Duration(), 0.5);
    EXPECT_EQ(clip.Samples().size(), 22050u);
    EXPECT_EQ(clip.Name(), "tick");
}

TEST(AudioClipTest, AnInvalidLengthCountsAsNone) {
    // NaN fails every ordered comparison, so a lone "less than zero" test would let it through.
    const double lengths[] = {-1, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (double length : lengths) EXPECT_EQ(AudioClip("bad", length).Duration(), 0) << length;
    EXPECT_DOUBLE_EQ(AudioClip("click", 0.08).Duration(), 0.08);
}

}  // namespace
