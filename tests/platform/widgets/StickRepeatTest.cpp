// A stick held over as a held arrow key: the dead zone, the first press, the repeat's delay and
// beat, a turn to another way, and letting go.
#include "platform/widgets/StickRepeat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "platform/widgets/StickDeadZone.h"

using namespace platform;

namespace {

constexpr double Frame = 1.0 / 60;

// The presses of `frames` frames at one position.
std::vector<PadButton> Hold(StickRepeat& repeat, glm::vec2 position, int frames) {
    std::vector<PadButton> presses;
    for (int i = 0; i < frames; ++i)
        if (const auto press = repeat.Update(position, Frame)) presses.push_back(*press);
    return presses;
}

}  // namespace

TEST(StickRepeatTest, APushPastTheReachPressesTheWayOfTheLargerTilt) {
    struct Case {
        glm::vec2 position;
        std::optional<PadButton> press;
    };
    const Case cases[] = {
        {{0, 0}, std::nullopt},
        {{0.3f, 0.3f}, std::nullopt},  // 0.42 from the centre: a resting thumb
        {{0, 0.49f}, std::nullopt},
        {{0, 0.6f}, PadButton::DpadUp},
        {{0, -1}, PadButton::DpadDown},
        {{-0.8f, 0.3f}, PadButton::DpadLeft},
        {{0.7f, -0.69f}, PadButton::DpadRight},
        {{0.5f, 0.5f}, PadButton::DpadRight},  // a tie goes sideways
        {{std::numeric_limits<float>::quiet_NaN(), 1}, std::nullopt},
    };
    for (const Case& test : cases) {
        StickRepeat repeat;
        EXPECT_EQ(repeat.Update(test.position, Frame), test.press) << test.position.x << ", " << test.position.y;
    }
}

TEST(StickRepeatTest, HeldItRepeatsAfterTheDelayOnTheBeat) {
    StickRepeat repeat;
    std::vector<int> pressFrames;
    for (int frame = 0; frame < 120; ++frame)
        if (repeat.Update({1, 0}, Frame)) pressFrames.push_back(frame);
    ASSERT_GE(pressFrames.size(), 3u);
    EXPECT_EQ(pressFrames[0], 0) << "at once";
    // The delay is 24 frames, give or take the one a rounding may cost.
    EXPECT_NEAR(pressFrames[1], StickRepeat::RepeatDelay / Frame, 1);
    // Then the beat of 7.2 frames holds across frames that do not divide it: 7 or 8 apart, and no drift.
    for (size_t i = 2; i < pressFrames.size(); ++i) {
        const int gap = pressFrames[i] - pressFrames[i - 1];
        EXPECT_TRUE(gap == 7 || gap == 8) << "press " << i << " came " << gap << " frames after the last";
    }
    const double beats = (pressFrames.back() - pressFrames[1]) * Frame / StickRepeat::RepeatInterval;
    EXPECT_NEAR(beats, static_cast<double>(pressFrames.size() - 2), 0.2);
}

TEST(StickRepeatTest, TurningAnotherWayPressesAtOnceAndStartsTheDelayAgain) {
    StickRepeat repeat;
    EXPECT_EQ(Hold(repeat, {0, 1}, 10), std::vector<PadButton>{PadButton::DpadUp});
    EXPECT_EQ(Hold(repeat, {-1, 0}, 20), std::vector<PadButton>{PadButton::DpadLeft});
}

TEST(StickRepeatTest, ItLetsGoNearerTheCentreThanItPressedAndPressesAnewAfter) {
    StickRepeat repeat;
    EXPECT_EQ(Hold(repeat, {0, 0.6f}, 1).size(), 1u);
    EXPECT_TRUE(Hold(repeat, {0, 0.4f}, 5).empty()) << "between the two reaches it stays held, not pressed again";
    EXPECT_TRUE(Hold(repeat, {0, 0.2f}, 1).empty());
    EXPECT_EQ(Hold(repeat, {0, 0.6f}, 1), std::vector<PadButton>{PadButton::DpadUp}) << "let go, then pressed anew";
}

TEST(StickRepeatTest, ALongFrameIsOnePressLateNotABurst) {
    StickRepeat repeat;
    ASSERT_TRUE(repeat.Update({1, 0}, Frame));
    EXPECT_TRUE(repeat.Update({1, 0}, 2.0));
    int presses = 0;
    for (int i = 0; i < 3; ++i) presses += repeat.Update({1, 0}, Frame) ? 1 : 0;
    EXPECT_LE(presses, 1);
}

TEST(StickDeadZoneTest, InsideTheZoneIsNothingAndBeyondItTheReachGrowsFromZero) {
    struct Case {
        glm::vec2 position;
        glm::vec2 expected;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}},
        {{0.15f, -0.1f}, {0, 0}},
        {{0.2f, 0}, {0, 0}},
        {{0.6f, 0}, {0.5f, 0}},
        {{0, -1}, {0, -1}},
        {{1, 1}, {0.70710678f, 0.70710678f}},  // a corner is full tilt, not more
        {{std::numeric_limits<float>::infinity(), 0}, {0, 0}},
    };
    for (const Case& test : cases) {
        const glm::vec2 result = OutsideDeadZone(test.position);
        EXPECT_NEAR(result.x, test.expected.x, 1e-5) << test.position.x << ", " << test.position.y;
        EXPECT_NEAR(result.y, test.expected.y, 1e-5) << test.position.x << ", " << test.position.y;
    }
}
