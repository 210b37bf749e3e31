#include "ui/ScrollIndicator.h"

#include <algorithm>

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "ui/Scroll.h"

void ScrollIndicator::OnCreate() {
    if (!scroll) return;
    // The view may outlive the bar: a listener of a destroyed bar does nothing.
    scroll->onValueChanged.AddListener([self = platform::Ref<ScrollIndicator>(this)] {
        if (ScrollIndicator* indicator = self.Get()) indicator->Follow();
    });
    Follow();
}

void ScrollIndicator::Follow() {
    if (!scroll || !bar || !handle || !scroll->content) return;
    const float travel = scroll->Travel();
    bar->SetActive(travel > 0);
    if (travel <= 0) return;
    const float trackHeight = bar->LocalRect().height;
    const float shown =
        std::clamp((scroll->content->LocalRect().height - travel) / scroll->content->LocalRect().height, 0.05f, 1.0f);
    const float length = trackHeight * shown;
    handle->rect.sizeDelta.y = length;
    handle->rect.anchoredPosition.y = -(1 - scroll->VerticalNormalizedPosition()) * (trackHeight - length);
}

void ScrollIndicator::OnCloned(const platform::CloneMap& map) {
    scroll = map.Remap(scroll);
    bar = map.Remap(bar);
    handle = map.Remap(handle);
}
