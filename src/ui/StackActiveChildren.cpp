/*
 * Walks the children in order with a running height that gives each active one its offset and
 * finally sets the panel's height.
 */
#include "ui/StackActiveChildren.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"

namespace ui {

void StackActiveChildren::Arrange() {
    platform::GameObject& object = Object();
    float height = 0;
    bool first = true;
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        platform::GameObject& child = *object.Child(i);
        if (!child.IsActiveSelf()) continue;
        if (!first) height += gap;
        first = false;
        // Anchored to the top edge, centred across.
        child.rect.anchorMin = child.rect.anchorMax = {0.5f, 1};
        child.rect.pivot = {0.5f, 1};
        // With gap 10, children of heights 40 and 60 sit at 0 and -50, and the height ends at 110
        // before the margin.
        child.rect.anchoredPosition = {0, -height};
        height += child.rect.sizeDelta.y;
    }
    (resized ? *resized : object).rect.sizeDelta.y = height + margin;
}

void StackActiveChildren::OnCloned(const platform::CloneMap& map) { resized = map.Remap(resized); }

}  // namespace ui
