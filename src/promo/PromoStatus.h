#pragma once
// Which status a redemption attempt earns, as a language-table key, decided without the scene:
// "status1" no list, "" a blank entry, "status3" unknown code, "status4" already redeemed,
// "status5" outside its window (or a window that does not read as one), "status6" granted.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/services/Clock.h"
#include "promo/AllPromo.h"

namespace promo {

inline constexpr const char* NoList = "status1";
inline constexpr const char* Unknown = "status3";
inline constexpr const char* AlreadyRedeemed = "status4";
inline constexpr const char* OutsideWindow = "status5";
inline constexpr const char* Granted = "status6";

using CodeTable = std::unordered_map<std::string, AllPromo::Promocode>;

// Leading and trailing ASCII white space removed.
std::string TrimCode(const std::string& text);

// `code` is already trimmed. Both window bounds count whole minutes: a code is valid through its
// end minute.
std::string RedeemStatus(bool netStatus, const std::string& code, const CodeTable& promocodes,
                         const std::vector<std::string>& activatedPromo, platform::Clock::TimePoint now);

}  // namespace promo
