#pragma once
// The player's full-screen choice in the preference store ("FullScreen", 1 or 0; windowed until
// chosen). Load() hands the stored choice to the application, which the window follows; Follow()
// stores the application's wish whenever it changed, however it changed (F11 or the settings page).
namespace platform {
class Prefs;
}

class FullScreenPreference {
public:
    static constexpr const char* Key = "FullScreen";

    explicit FullScreenPreference(platform::Prefs& prefs) : prefs(prefs) {}

    void Load();
    void Follow();
    bool IsOn() const { return stored; }

private:
    platform::Prefs& prefs;
    bool stored = false;
};
