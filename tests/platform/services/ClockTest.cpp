#include "platform/services/Clock.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace std::chrono;
using platform::CivilTime;
using platform::Clock;

Clock::TimePoint Utc(int y, int mo, int d, int h, int mi, int s) {
    return sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s};
}

TEST(ClockTest, FixedTimeStaysUntilAdvanced) {
    Clock clock;
    const auto start = Utc(2024, 2, 28, 23, 59, 30);
    clock.SetFixed(start);
    // Enough real time passes for a clock that was still running to show it.
    std::this_thread::sleep_for(milliseconds(5));
    EXPECT_EQ(clock.UtcNow(), start);
    clock.Advance(seconds(45));
    // 45 seconds after 23:59:30 is 00:00:15 the next day, which is the 29th because 2024 is a leap
    // year.
    EXPECT_EQ(clock.UtcNow(), Utc(2024, 2, 29, 0, 0, 15));
}

TEST(ClockTest, SystemTimeFollowsTheSystemClockAndAdvanceShiftsIt) {
    Clock clock;
    // Fixing a distant time first proves that UseSystemTime really leaves it behind.
    clock.SetFixed(Utc(2000, 1, 1, 0, 0, 0));
    clock.UseSystemTime();
    // Readings are taken one per statement: the order of a call's arguments is unspecified.
    const auto before = system_clock::now();
    const auto reading = clock.UtcNow();
    const auto after = system_clock::now();
    EXPECT_GE(reading, before);
    EXPECT_LE(reading, after);
    clock.Advance(hours(24));
    const auto shifted = clock.UtcNow();
    EXPECT_GE(shifted, before + hours(24));
    clock.UseSystemTime();
    const auto reset = clock.UtcNow();
    const auto afterReset = system_clock::now();
    // If the 24-hour shift survived the reset, the reading would lie a day beyond this later one.
    EXPECT_LE(reset, afterReset);
}

TEST(ClockTest, LocalTimeAppliesAFixedOffsetAcrossDayAndYearBoundaries) {
    struct Case {
        Clock::TimePoint utc;
        minutes offset;
        CivilTime local;
    };
    // The first case adds 180 minutes to 22:30:05 and lands at 01:30:05 in the next year; the
    // second takes 120 from 01:00 and falls back to 29 February. An offset of 330 covers zones
    // that are not on a whole hour.
    const Case cases[] = {
        {Utc(2023, 12, 31, 22, 30, 5), minutes(180), {2024, 1, 1, 1, 30, 5}},
        {Utc(2024, 3, 1, 1, 0, 0), minutes(-120), {2024, 2, 29, 23, 0, 0}},
        {Utc(2024, 6, 15, 12, 0, 59), minutes(0), {2024, 6, 15, 12, 0, 59}},
        {Utc(2024, 6, 15, 12, 0, 0), minutes(330), {2024, 6, 15, 17, 30, 0}},
    };
    for (const Case& item : cases) {
        Clock clock;
        clock.SetFixed(item.utc);
        clock.SetUtcOffset(item.offset);
        EXPECT_EQ(clock.LocalNow(), item.local) << item.offset.count();
    }
}

TEST(ClockTest, SystemTimeZoneGivesAValidCalendarTime) {
    Clock clock;
    // No offset is set, so the machine's own zone is used and only loose checks are possible.
    clock.SetFixed(Utc(2024, 7, 1, 12, 0, 0));
    const CivilTime local = clock.LocalNow();
    // Whatever the machine's zone, local noon on 1 July UTC falls on 30 June .. 2 July.
    EXPECT_EQ(local.year, 2024);
    EXPECT_EQ(local.month, local.day == 30 ? 6 : 7);
    EXPECT_GE(local.minute, 0);
    EXPECT_LT(local.minute, 60);
}

TEST(ClockTest, CivilConversionRoundTripsAndRefusesImpossibleDates) {
    const CivilTime valid[] = {
        {1970, 1, 1, 0, 0, 0}, {2024, 2, 29, 23, 59, 59}, {1969, 12, 31, 23, 59, 59}, {2100, 12, 31, 0, 0, 0}};
    for (const CivilTime& civil : valid) {
        const auto time = Clock::FromCivilUtc(civil);
        ASSERT_TRUE(time.has_value()) << civil.year;
        EXPECT_EQ(Clock::ToCivil(*time), civil);
    }
    const CivilTime invalid[] = {{2023, 2, 29, 0, 0, 0}, {2024, 13, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},
                                 {2024, 4, 31, 0, 0, 0}, {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0},
                                 {2024, 1, 1, 0, 0, -1}, {2024, 1, 0, 0, 0, 0}};
    for (const CivilTime& civil : invalid)
        EXPECT_FALSE(Clock::FromCivilUtc(civil).has_value()) << civil.month << "/" << civil.day << " " << civil.hour;
}

TEST(ClockTest, IsoFormatIsUtcWithSecondsAndZ) {
    // Fractions are cut off, not rounded: 999 milliseconds do not reach the next second.
    EXPECT_EQ(Clock::FormatIsoUtc(Utc(2024, 5, 1, 7, 4, 9) + milliseconds(999)), "2024-05-01T07:04:09Z");
    EXPECT_EQ(Clock::FormatIsoUtc(Clock::TimePoint{}), "1970-01-01T00:00:00Z");
    // This is half a second before the epoch. Cutting towards zero would print
    // 1970-01-01T00:00:00Z, so the seconds must be rounded down.
    EXPECT_EQ(Clock::FormatIsoUtc(Utc(1969, 12, 31, 23, 59, 59) + milliseconds(500)), "1969-12-31T23:59:59Z");
}

TEST(ClockTest, IsoTextReadsBackOnlyInTheExactFormAndForRealMoments) {
    EXPECT_EQ(Clock::ParseIsoUtc("2027-01-04T12:00:00Z"), Utc(2027, 1, 4, 12, 0, 0));
    EXPECT_EQ(Clock::ParseIsoUtc("2031-06-01T23:59:59Z"), Utc(2031, 6, 1, 23, 59, 59));
    const Clock::TimePoint written = Utc(2028, 2, 29, 7, 4, 9);
    EXPECT_EQ(Clock::ParseIsoUtc(Clock::FormatIsoUtc(written)), written);
    for (const char* refused :
         {"", "2027-01-04", "2027-01-04T12:00:00", "2027-01-04 12:00:00Z", "2027-1-04T12:00:00Z",
          "2027-01-04T12:00:00z", "2027-01-04T12:00:00Z ", "+027-01-04T12:00:00Z", "2027-02-30T12:00:00Z",
          "2027-13-01T12:00:00Z", "2027-01-04T24:00:00Z", "2027-01-04T12:60:00Z", "2027-01-04T12:00:60Z"})
        EXPECT_EQ(Clock::ParseIsoUtc(refused), std::nullopt) << refused;
}

}  // namespace
