/*
 * Builds a scroll bar from nested objects: a full-height holder at the list's right edge, a clear
 * strip filling it, and a thin line and handle inside the strip. ListScrollBar, on the holder, is
 * given the list, the strip as its track and the handle.
 */
#include "scene/inventory/ListBar.h"

#include "platform/widgets/Image.h"
#include "scene/common/UiFactory.h"
#include "ui/ListScrollBar.h"

namespace scene {
namespace {

// Wide enough to catch with the mouse, drawn thinner than the strip that takes the pointer.
constexpr float GripWidth = 24;
constexpr float BarWidth = 10;

}  // namespace

void AddListBar(platform::GameObject& listObject, platform::RecyclingListView& list, float inset) {
    platform::GameObject& holder =
        AddObject(listObject, "ScrollBar", {{1, 0}, {1, 1}, {1, 0.5f}, {-inset, 0}, {GripWidth, 0}});
    platform::Image& grip = AddPanel(holder, "Track", Fill(), platform::Color::Clear(), 0);
    platform::Image& track = AddPanel(
        grip.Object(), "Line", {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {BarWidth, 0}}, Theme::Panel, BarWidth / 2);
    // Line and handle ignore the pointer, so a press on them reaches the wider strip.
    track.raycastTarget = false;
    platform::Image& handle =
        AddPanel(grip.Object(), "Handle", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {BarWidth, 0}}, Theme::TextDim,
                 BarWidth / 2);
    handle.raycastTarget = false;
    auto& bar = holder.AddComponent<ListScrollBar>();
    bar.list = &list;
    bar.track = &grip.Object();
    bar.handle = &handle.Object();
}

}  // namespace scene
