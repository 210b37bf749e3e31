/*
 * Passes interface and pause events to a SoundSettings object that OnCreate makes, and shows its
 * state on the widgets. Until then the event handlers do nothing.
 */
#include "sound/SoundOptions.h"

#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/services/Services.h"
#include "platform/widgets/Slider.h"

void SoundOptions::OnCreate() {
    settings = std::make_shared<SoundSettings>(platform::Services::Current().prefs, platform::AudioMixer::Current());
    settings->Load();
    settings->Apply();
    ShowState();
}

void SoundOptions::SetVolume(float value) {
    // Infinity and NaN have no meaningful integer value, so they are dropped before rounding; 49.6
    // becomes 50.
    if (settings && std::isfinite(value)) settings->SetVolume(static_cast<int>(std::lround(value)));
}

void SoundOptions::ToggleMuteWhenUnfocused() {
    if (!settings) return;
    settings->SetMuteWhenUnfocused(!settings->MutesWhenUnfocused());
    ShowState();
}

void SoundOptions::OnPause(bool paused) {
    if (settings) settings->OnFocus(!paused);
}

void SoundOptions::OnCloned(const platform::CloneMap& map) {
    volumeSlider = map.Remap(volumeSlider);
    muteCheckMark = map.Remap(muteCheckMark);
    // A copied shared pointer would leave both components changing one settings object.
    settings.reset();
}

void SoundOptions::ShowState() {
    // Setting the slider silently keeps this from coming back as a volume change.
    if (volumeSlider) volumeSlider->SetValueWithoutNotify(static_cast<float>(settings->Volume()));
    if (muteCheckMark) muteCheckMark->SetActive(settings->MutesWhenUnfocused());
}
