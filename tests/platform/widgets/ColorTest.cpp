#include "platform/widgets/Color.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::Color;

TEST(ColorTest, ParsesBothHexFormsAndWritesEightDigits) {
    struct Case {
        const char* input;
        const char* hex;
    } cases[] = {
        {"#ff8000", "#ff8000ff"},   {"FF8000", "#ff8000ff"},    {"#0a0a0a64", "#0a0a0a64"},
        {"#00000000", "#00000000"}, {"#AbCdEf12", "#abcdef12"},
    };
    for (const Case& c : cases) {
        auto color = Color::FromHex(c.input);
        ASSERT_TRUE(color) << c.input;
        EXPECT_EQ(color->ToHex(), c.hex) << c.input;
    }
}

TEST(ColorTest, RejectsMalformedHex) {
    for (const char* input : {"", "#", "#fff", "#12345", "#1234567", "#123456789", "#gg0000", "red", "# 12345"})
        EXPECT_FALSE(Color::FromHex(input)) << input;
}

TEST(ColorTest, ToHexClampsAndRoundsChannels) {
    // 2.0 clamps to ff, while -1.0 and NaN become 00. Alpha 0.5 * 255 = 127.5 rounds up to 128,
    // which is 80 in hex.
    EXPECT_EQ((Color{2.0f, -1.0f, NAN, 0.5f}).ToHex(), "#ff000080");
    // 10/255 survives the trip through floats.
    EXPECT_EQ(Color::FromBytes(10, 10, 10, 100).ToHex(), "#0a0a0a64");
}
