/*
 * Keeps a handle and a recycling list in step in both directions. After each frame Follow reads
 * the list's position and sizes and places the handle; a press or drag goes through
 * ScrollToPointer, which sets the list's position and then calls Follow so the handle moves at
 * once. The position lives in the list alone, and no copy is kept here.
 */
#include "ui/ListScrollBar.h"

#include <algorithm>

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/RecyclingListView.h"

namespace {

// A handle never shrinks below this share of the track, so it can still be seen and caught.
constexpr float ShortestHandle = 0.08f;

}  // namespace

float ListScrollBar::HandleShare() const {
    if (!list) return 1;
    const double content = list->ContentHeight();
    const double travel = list->MaxScrollPosition();
    if (content <= 0 || travel <= 0) return 1;
    // Content less travel is the height in view: content 1000 and travel 750 give 0.25, while
    // content 10000 and travel 9500 give 0.05, raised to 0.08.
    return std::clamp(static_cast<float>((content - travel) / content), ShortestHandle, 1.0f);
}

float ListScrollBar::Progress() const {
    if (!list || list->MaxScrollPosition() <= 0) return 0;
    return std::clamp(static_cast<float>(list->ScrollPosition() / list->MaxScrollPosition()), 0.0f, 1.0f);
}

void ListScrollBar::OnAfterFrame() { Follow(); }

void ListScrollBar::Follow() {
    if (!list || !track || !handle) return;
    const bool scrolls = list->MaxScrollPosition() > 0;
    if (track->IsActiveSelf() != scrolls) track->SetActive(scrolls);
    if (!scrolls) return;
    const float height = track->LocalRect().height;
    const float length = height * HandleShare();
    handle->rect.sizeDelta.y = length;
    // The offset is negative because y grows upwards: with height 200 and length 50, half progress
    // gives -75.
    handle->rect.anchoredPosition.y = -Progress() * (height - length);
}

void ListScrollBar::ScrollToPointer(float canvasY) {
    if (!list || !track || list->MaxScrollPosition() <= 0) return;
    const platform::Rect area = track->WorldRect();
    const float length = area.height * HandleShare();
    const float room = area.height - length;
    // A handle as long as the track has no room to move, and the division below would be by zero.
    if (room <= 0) return;
    // The handle's centre goes under the pointer: the top of the track is the list's start.
    const float fromTop = (area.y + area.height) - canvasY - length / 2;
    list->SetScrollPosition(std::clamp(fromTop / room, 0.0f, 1.0f) * list->MaxScrollPosition());
    Follow();
}

void ListScrollBar::OnPointerDown(const platform::PointerEventData& event) { ScrollToPointer(event.canvasPosition.y); }

void ListScrollBar::OnBeginDrag(const platform::PointerEventData& event) { ScrollToPointer(event.canvasPosition.y); }

void ListScrollBar::OnDrag(const platform::PointerEventData& event) { ScrollToPointer(event.canvasPosition.y); }

void ListScrollBar::OnCloned(const platform::CloneMap& map) {
    list = map.Remap(list);
    track = map.Remap(track);
    handle = map.Remap(handle);
}
