#include "ui/InterfaceScalePreference.h"

#include <algorithm>

#include "platform/core/CanvasSpace.h"
#include "platform/services/Prefs.h"

bool InterfaceScalePreference::IsOffered(int percent) { return std::ranges::find(Offered, percent) != Offered.end(); }

void InterfaceScalePreference::Load() {
    const int stored = prefs.GetInt(Key, Offered.front());
    chosen = IsOffered(stored) ? stored : Offered.front();
}

void InterfaceScalePreference::Choose(int percent) {
    // Written only on a change: the store rewrites its file on every write.
    if (!IsOffered(percent) || percent == chosen) return;
    chosen = percent;
    prefs.SetInt(Key, percent);
}

int InterfaceScalePreference::InForce(int wanted, glm::vec2 screenPixels) {
    // A hair of slack: 150 % on a 16:9 screen holds the smallest canvas exactly.
    const float largest = platform::CanvasSpace::LargestScale(screenPixels) * 100 + 0.01f;
    int inForce = Offered.front();
    for (int percent : Offered)
        if (percent <= wanted && static_cast<float>(percent) <= largest) inForce = percent;
    return inForce;
}
