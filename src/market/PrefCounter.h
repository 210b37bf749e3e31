#pragma once
// The counters behind the market's interstitials: kept in the preference store across runs, with an
// in-memory fallback while the key is absent.
#include <string>

namespace platform {
class Prefs;
}

// Takes the stored value when the key exists (else `fallback`), adds one, stores it under the key and
// in `fallback`, and returns it. A value at the top of int stays there instead of overflowing.
int CountUp(platform::Prefs& prefs, const std::string& key, int& fallback);

// True every `every`-th count.
bool IsInterstitialDue(int count, int every);
