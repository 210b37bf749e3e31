#include "ui/FullScreenPreference.h"

#include "platform/core/Application.h"
#include "platform/services/Prefs.h"

void FullScreenPreference::Load() {
    stored = prefs.GetInt(Key, 0) != 0;
    platform::Application::SetFullscreen(stored);
}

void FullScreenPreference::Follow() {
    const bool wanted = platform::Application::WantsFullscreen();
    // Written only on a change: the store rewrites its file on every write.
    if (wanted == stored) return;
    stored = wanted;
    prefs.SetInt(Key, wanted ? 1 : 0);
}
