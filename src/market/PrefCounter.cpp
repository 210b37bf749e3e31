/*
 * Keeps a running count in the preferences, starting from the caller's variable while the key is
 * absent and writing the result back to both.
 */
#include "market/PrefCounter.h"

#include <limits>

#include "platform/services/Prefs.h"

int CountUp(platform::Prefs& prefs, const std::string& key, int& fallback) {
    int count = prefs.HasKey(key) ? prefs.GetInt(key, fallback) : fallback;
    // Stays at the int maximum instead of overflowing.
    if (count < std::numeric_limits<int>::max()) ++count;
    fallback = count;
    prefs.SetInt(key, count);
    return count;
}

// Testing `every` first avoids a remainder by zero.
bool IsInterstitialDue(int count, int every) { return every > 0 && count % every == 0; }
