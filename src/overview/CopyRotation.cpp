/*
 * Passes one object's local rotation on to another once per frame.
 */
#include "overview/CopyRotation.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"

void CopyRotation::Copy(const platform::GameObject* from, platform::GameObject* to) {
    if (from && to) to->localRotation = from->localRotation;
}

void CopyRotation::OnAfterFrame() { Copy(referens, target); }

// A cloned component would otherwise keep the pointers it was copied with.
void CopyRotation::OnCloned(const platform::CloneMap& map) {
    target = map.Remap(target);
    referens = map.Remap(referens);
}
