#pragma once
// The settings panel's sound controls: loads the stored sound settings when created, applies them,
// follows the volume slider and the background-mute switch, and silences the game while it is in
// the background (the application pause) when the switch is on.
#include <memory>

#include "platform/core/Component.h"
#include "sound/SoundSettings.h"

namespace platform {
class GameObject;
class Slider;
}  // namespace platform

class SoundOptions : public platform::ComponentOf<SoundOptions> {
public:
    platform::Slider* volumeSlider = nullptr;
    platform::GameObject* muteCheckMark = nullptr;  // shown while the switch is on

    void SetVolume(float value);
    void ToggleMuteWhenUnfocused();

    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void ShowState();

    std::shared_ptr<SoundSettings> settings;
};
