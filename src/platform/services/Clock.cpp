#include "platform/services/Clock.h"

#include <cstdio>
#include <ctime>
#include <string_view>

namespace platform {

using namespace std::chrono;

Clock::TimePoint Clock::UtcNow() const { return fixed ? *fixed : system_clock::now() + skew; }

CivilTime Clock::LocalNow() const {
    const TimePoint now = UtcNow();
    if (utcOffset) return ToCivil(now, *utcOffset);
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm parts{};
    // If the conversion fails, the fields fall back to UTC.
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

// Clears the skew too, so time moved by Advance does not linger.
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

std::optional<Clock::TimePoint> Clock::ParseIsoUtc(const std::string& text) {
    constexpr std::string_view form = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != form.size()) return std::nullopt;
    for (size_t i = 0; i < form.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (form[i] == 'd' ? !digit : text[i] != form[i]) return std::nullopt;
    }
    const auto number = [&text](size_t at, size_t length) {
        int value = 0;
        for (size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    return FromCivilUtc({number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)});
}

}  // namespace platform
