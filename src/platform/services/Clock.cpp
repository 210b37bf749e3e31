#include "platform/services/Clock.h"

#include <cstdio>
#include <ctime>

namespace platform {

using namespace std::chrono;

Clock::TimePoint Clock::UtcNow() const { return fixed ? *fixed : system_clock::now() + skew; }

CivilTime Clock::LocalNow() const {
    const TimePoint now = UtcNow();
    if (utcOffset) return ToCivil(now, *utcOffset);
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm parts{};
    if (!localtime_r(&seconds, &parts)) return ToCivil(now);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

void Clock::SetFixed(TimePoint time) { fixed = time; }

void Clock::Advance(Duration by) {
    if (fixed)
        *fixed += by;
    else
        skew += by;
}

void Clock::UseSystemTime() {
    fixed.reset();
    skew = {};
}

void Clock::SetUtcOffset(minutes offset) { utcOffset = offset; }

CivilTime Clock::ToCivil(TimePoint time, minutes offset) {
    const auto local = floor<seconds>(time) + offset;
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss clock{local - day};
    return {int(date.year()),           int(unsigned(date.month())),  int(unsigned(date.day())),
            int(clock.hours().count()), int(clock.minutes().count()), int(clock.seconds().count())};
}

std::optional<Clock::TimePoint> Clock::FromCivilUtc(const CivilTime& civil) {
    if (civil.month < 1 || civil.month > 12 || civil.day < 1 || civil.day > 31) return std::nullopt;
    const year_month_day date{year{civil.year}, month{unsigned(civil.month)}, day{unsigned(civil.day)}};
    if (!date.ok() || civil.hour < 0 || civil.hour > 23 || civil.minute < 0 || civil.minute > 59 || civil.second < 0 ||
        civil.second > 59)
        return std::nullopt;
    return sys_days{date} + hours{civil.hour} + minutes{civil.minute} + seconds{civil.second};
}

std::string Clock::FormatIsoUtc(TimePoint time) {
    const CivilTime civil = ToCivil(time);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", civil.year, civil.month, civil.day, civil.hour,
                  civil.minute, civil.second);
    return text;
}

}  // namespace platform
