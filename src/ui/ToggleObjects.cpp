/*
 * Runs one endless routine from enable to disable that flips each object's own active flag, so two
 * objects that start in opposite states take turns.
 */
#include "ui/ToggleObjects.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"

namespace {

void Invert(platform::GameObject* object) {
    // A null object is skipped, so either field may stay unset.
    if (object) object->SetActive(!object->IsActiveSelf());
}

}  // namespace

void ToggleObjects::OnEnable() { blinking = StartRoutine(Blink()); }

void ToggleObjects::OnDisable() {
    StopRoutine(blinking);
    blinking = {};
}

platform::Routine ToggleObjects::Blink() {
    for (;;) {
        co_await platform::WaitSeconds{IntervalSeconds};
        Invert(objectToEnable);
        Invert(objectToDisable);
    }
}

void ToggleObjects::OnCloned(const platform::CloneMap& map) {
    objectToEnable = map.Remap(objectToEnable);
    objectToDisable = map.Remap(objectToDisable);
}
