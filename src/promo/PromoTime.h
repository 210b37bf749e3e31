#pragma once
// The list's moments, "yyyy-MM-dd HH:mm" in UTC, read exactly: four-digit year, two digits for
// every other field, single separators, no white space, and a real calendar moment. A year the
// clock cannot hold (after 2261, before 1678) reads as the clock's last or first minute.
#include <optional>
#include <string_view>

#include "platform/services/Clock.h"

std::optional<platform::Clock::TimePoint> ParsePromoTime(std::string_view text);
std::string FormatPromoTime(platform::Clock::TimePoint time);
