#pragma once
// Wall time in UTC and local time, which tests can fix, step forward and give a fixed UTC
// offset. Game seconds (scaled scene time) belong to the scene, not here.
#include <chrono>
#include <optional>
#include <string>

namespace platform {

// A moment broken into calendar fields; month and day count from 1.
struct CivilTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const CivilTime&) const = default;
};

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using Duration = std::chrono::system_clock::duration;

    TimePoint UtcNow() const;
    // Local time: the fixed offset when one is set, else the system's time zone.
    CivilTime LocalNow() const;

    void SetFixed(TimePoint time);
    // Moves a fixed clock; on system time it shifts every later reading by the same amount.
    void Advance(Duration by);
    void UseSystemTime();

    void SetUtcOffset(std::chrono::minutes offset);

    static CivilTime ToCivil(TimePoint time, std::chrono::minutes utcOffset = {});
    // None for fields that name no moment (month 13, 30 February, hour 24, ...).
    static std::optional<TimePoint> FromCivilUtc(const CivilTime& civil);
    // "2024-05-01T12:34:56Z"
    static std::string FormatIsoUtc(TimePoint time);
    // The moment FormatIsoUtc writes, read back; none unless the text is exactly that form and names
    // a real moment.
    static std::optional<TimePoint> ParseIsoUtc(const std::string& text);

private:
    std::optional<TimePoint> fixed;
    Duration skew{};
    std::optional<std::chrono::minutes> utcOffset;
};

}  // namespace platform
