#include "ui/EditCasesRect.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"

void EditCasesRect::OnCreate() { Fit(); }

glm::vec2 EditCasesRect::Size() const {
    const platform::Rect placed = Object().LocalRect();
    return {placed.width, placed.height};
}

// The rectangle's size can change through its own size delta or through its parent's size.
void EditCasesRect::OnFrame() {
    if (Size() != fittedSize || Object().rect.sizeDelta != fittedSizeDelta) Fit();
}

void EditCasesRect::Fit() {
    fittedSize = Size();
    fittedSizeDelta = Object().rect.sizeDelta;
    if (!targetContent) return;
    const float scale = fittedSizeDelta.y * f;
    targetContent->localScale = {scale, scale, scale};
}

void EditCasesRect::OnCloned(const platform::CloneMap& map) { targetContent = map.Remap(targetContent); }
