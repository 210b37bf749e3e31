/*
 * Stores the choice as 1 or 0; an absent key reads as 0, meaning normal speed.
 */
#include "cases/SpinSpeed.h"

#include "platform/services/Prefs.h"

namespace SpinSpeed {

bool IsFast(const platform::Prefs& prefs) { return prefs.GetInt(PreferenceKey, 0) != 0; }

void SetFast(platform::Prefs& prefs, bool fast) { prefs.SetInt(PreferenceKey, fast ? 1 : 0); }

}  // namespace SpinSpeed
