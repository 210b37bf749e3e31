#pragma once
// The player's sound settings: the master volume (0..100) and whether the game falls silent while its
// window is in the background. Kept in the preference store under "Volume" and "MuteUnfocused" and
// applied to the mixer: the volume as its master volume, the background silence as its mute.
namespace platform {
class AudioMixer;
class Prefs;
}  // namespace platform

class SoundSettings {
public:
    static constexpr const char* VolumeKey = "Volume";
    static constexpr const char* MuteUnfocusedKey = "MuteUnfocused";
    static constexpr int MaxVolume = 100;

    SoundSettings(platform::Prefs& prefs, platform::AudioMixer& mixer);

    // Reads the stored values: missing ones keep the defaults (full volume, silent in the background),
    // a stored volume outside 0..100 is clamped. Apply() makes them heard.
    void Load();
    void Apply() const;

    int Volume() const { return volume; }
    bool MutesWhenUnfocused() const { return muteWhenUnfocused; }
    bool IsFocused() const { return focused; }

    // Each stores the new value and applies it; a volume outside 0..100 is clamped.
    void SetVolume(int value);
    void SetMuteWhenUnfocused(bool value);
    // The window gained or lost the focus.
    void OnFocus(bool isFocused);

private:
    platform::Prefs& prefs;
    platform::AudioMixer& mixer;
    int volume = MaxVolume;
    bool muteWhenUnfocused = true;
    bool focused = true;
};
