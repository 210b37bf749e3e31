#pragma once
// The player's interface scale in the preference store ("InterfaceScale": 100, 125 or 150 per cent).
// Anything else stored there (another number, a text) reads as 100 %, as a fresh install does, and is
// left alone until the player picks a scale. The scale in force may be smaller: a window too small
// for the canvas at the chosen scale gets the largest offered one it holds, and the choice is kept
// for a larger window.
#include <array>

#include <glm/vec2.hpp>

namespace platform {
class Prefs;
}

class InterfaceScalePreference {
public:
    static constexpr const char* Key = "InterfaceScale";
    static constexpr std::array<int, 3> Offered{100, 125, 150};

    explicit InterfaceScalePreference(platform::Prefs& prefs) : prefs(prefs) {}

    void Load();
    int Chosen() const { return chosen; }
    // Stores an offered scale; anything else is ignored.
    void Choose(int percent);

    static bool IsOffered(int percent);
    // The largest offered scale up to `chosen` that a screen of this many pixels holds.
    static int InForce(int chosen, glm::vec2 screenPixels);

private:
    platform::Prefs& prefs;
    int chosen = Offered.front();
};
