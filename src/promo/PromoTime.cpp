#include "promo/PromoTime.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int EarliestYear = 1678;
constexpr int LatestYear = 2261;

// The value of `count` ASCII digits at `at`, or -1 if any of them is not a digit.
int Digits(std::string_view text, size_t at, size_t count) {
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::optional<platform::Clock::TimePoint> ParsePromoTime(std::string_view text) {
    // yyyy-MM-dd HH:mm
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':')
        return std::nullopt;
    platform::CivilTime civil;
    civil.year = Digits(text, 0, 4);
    civil.month = Digits(text, 5, 2);
    civil.day = Digits(text, 8, 2);
    civil.hour = Digits(text, 11, 2);
    civil.minute = Digits(text, 14, 2);
    if (civil.year < 0 || civil.month < 0 || civil.day < 0 || civil.hour < 0 || civil.minute < 0) return std::nullopt;
    if (civil.year >= EarliestYear && civil.year <= LatestYear) return platform::Clock::FromCivilUtc(civil);
    // The clock counts nanoseconds in 64 bits and cannot hold years outside 1678-2261. A list's
    // "9999-12-31 23:59" means "never expires" and a year 1 start "always valid": such a moment
    // still has to be a real calendar one, and then stands at the end of the clock's range.
    platform::CivilTime sameCalendar = civil;
    sameCalendar.year = std::chrono::year{civil.year}.is_leap() ? 2000 : 2001;
    if (!platform::Clock::FromCivilUtc(sameCalendar)) return std::nullopt;
    using Time = platform::Clock::TimePoint;
    return civil.year > LatestYear ? Time(std::chrono::floor<std::chrono::minutes>(Time::max()))
                                   : Time(std::chrono::ceil<std::chrono::minutes>(Time::min()));
}

std::string FormatPromoTime(platform::Clock::TimePoint time) {
    const platform::CivilTime civil = platform::Clock::ToCivil(time);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", civil.year, civil.month, civil.day, civil.hour,
                  civil.minute);
    return text;
}
