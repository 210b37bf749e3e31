/*
 * Setters store a changed value, then call Apply, which pushes the whole state to the mixer. Load
 * only fills the fields, so Apply must follow it.
 */
#include "sound/SoundSettings.h"

#include <algorithm>

#include "platform/audio/AudioMixer.h"
#include "platform/services/Prefs.h"

SoundSettings::SoundSettings(platform::Prefs& prefs, platform::AudioMixer& mixer) : prefs(prefs), mixer(mixer) {}

void SoundSettings::Load() {
    volume = std::clamp(prefs.GetInt(VolumeKey, MaxVolume), 0, MaxVolume);
    muteWhenUnfocused = prefs.GetInt(MuteUnfocusedKey, 1) != 0;
}

void SoundSettings::Apply() const {
    // The cast prevents integer division: 50 becomes 0.5, not 0.
    mixer.SetMasterVolume(static_cast<float>(volume) / MaxVolume);
    mixer.SetMuted(muteWhenUnfocused && !focused);
}

void SoundSettings::SetVolume(int value) {
    value = std::clamp(value, 0, MaxVolume);
    // Compared after clamping, so 150 at full volume writes nothing.
    if (value == volume) return;
    volume = value;
    prefs.SetInt(VolumeKey, volume);
    Apply();
}

void SoundSettings::SetMuteWhenUnfocused(bool value) {
    if (value == muteWhenUnfocused) return;
    muteWhenUnfocused = value;
    prefs.SetInt(MuteUnfocusedKey, muteWhenUnfocused ? 1 : 0);
    Apply();
}

void SoundSettings::OnFocus(bool isFocused) {
    focused = isFocused;
    Apply();
}
