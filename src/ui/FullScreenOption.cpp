/*
 * Syncs the preference and then the check mark on creation, after a toggle and on every frame.
 */
#include "ui/FullScreenOption.h"

#include "platform/core/Application.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/services/Services.h"

void FullScreenOption::OnCreate() {
    preference = std::make_shared<FullScreenPreference>(platform::Services::Current().prefs);
    preference->Load();
    Follow();
}

void FullScreenOption::Toggle() {
    platform::Application::ToggleFullscreen();
    Follow();
}

void FullScreenOption::OnFrame() { Follow(); }

void FullScreenOption::Follow() {
    if (!preference) return;
    preference->Follow();
    if (checkMark && checkMark->IsActiveSelf() != preference->IsOn()) checkMark->SetActive(preference->IsOn());
}

void FullScreenOption::OnCloned(const platform::CloneMap& map) {
    checkMark = map.Remap(checkMark);
    // Without a preference Follow() does nothing, so the clone stays idle until OnCreate() has
    // built its own.
    preference.reset();
}
