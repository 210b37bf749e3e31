#include "promo/PromoStatus.h"

#include <algorithm>
#include <chrono>

#include "promo/PromoTime.h"

namespace promo {

std::string TrimCode(const std::string& text) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
    const auto last = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(first), isSpace).base();
    return std::string(first, last);
}

std::string RedeemStatus(bool netStatus, const std::string& code, const CodeTable& promocodes,
                         const std::vector<std::string>& activatedPromo, platform::Clock::TimePoint now) {
    if (!netStatus) return NoList;
    if (code.empty()) return "";
    const auto found = promocodes.find(code);
    if (found == promocodes.end()) return Unknown;
    if (std::find(activatedPromo.begin(), activatedPromo.end(), code) != activatedPromo.end()) return AlreadyRedeemed;
    // A malformed bound must not make a code valid for ever: it reads as outside the window.
    const auto start = ParsePromoTime(found->second.start);
    const auto end = ParsePromoTime(found->second.end);
    // Seconds are dropped before comparing: with an end of 10:30, 10:30:59 still counts and
    // 10:31:00 does not.
    const auto minute = std::chrono::floor<std::chrono::minutes>(now);
    if (!start || !end || minute < *start || minute > *end) return OutsideWindow;
    return Granted;
}

}  // namespace promo
