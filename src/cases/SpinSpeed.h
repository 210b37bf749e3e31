#pragma once
// The player's choice of fast spins, kept in the preference store under "FastSpins": a fast spin
// steps the strip's physics several times per fixed step, so it comes to rest sooner along the very
// same path and stops on the same cell.
namespace platform {
class Prefs;
}

namespace SpinSpeed {

inline constexpr const char* PreferenceKey = "FastSpins";
// Physics steps per fixed step of the scene while a fast spin runs.
inline constexpr int FastStepsPerStep = 4;

bool IsFast(const platform::Prefs& prefs);
void SetFast(platform::Prefs& prefs, bool fast);

}  // namespace SpinSpeed
