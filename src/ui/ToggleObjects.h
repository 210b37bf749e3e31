#pragma once
// A timed blinker: while enabled, every 5 seconds it inverts the active state of two objects
// (objectToEnable first, then objectToDisable). Disabling stops it; enabling again starts over
// with a full wait.
#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

class ToggleObjects : public platform::ComponentOf<ToggleObjects> {
public:
    static constexpr double IntervalSeconds = 5;

    platform::GameObject* objectToEnable = nullptr;
    platform::GameObject* objectToDisable = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    platform::Routine Blink();

    platform::RoutineHandle blinking;
};
