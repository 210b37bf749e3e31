/*
 * Swaps the object's scale on press and release; until the first frame has recorded the original,
 * disabling leaves the scale alone.
 */
#include "ui/ScaleOnTouch.h"

#include "platform/core/GameObject.h"

void ScaleOnTouch::OnFirstFrame() {
    originalScale = Object().localScale;
    remembered = true;
}

void ScaleOnTouch::OnDisable() {
    if (remembered) Object().localScale = originalScale;
}

void ScaleOnTouch::OnPointerDown(const platform::PointerEventData&) { Object().localScale = smallScale; }

void ScaleOnTouch::OnPointerUp(const platform::PointerEventData&) { Object().localScale = originalScale; }
