#pragma once
// The scroll bar beside a recycling list: the handle's length is the share of the list in view and
// it follows the list's position every frame; pressing the track brings that part of the list into
// view and dragging the handle (or the track) scrolls it. The bar hides while everything fits.
#include "platform/core/Component.h"
#include "platform/widgets/PointerHandlers.h"

namespace platform {
class GameObject;
class RecyclingListView;
}  // namespace platform

class ListScrollBar : public platform::ComponentOf<ListScrollBar>,
                      public platform::IPointerDownHandler,
                      public platform::IBeginDragHandler,
                      public platform::IDragHandler {
public:
    platform::RecyclingListView* list = nullptr;
    // Below this component's object, which stays active to follow the list: the track, hidden while
    // the list fits its view, and the handle in it (stretched across, anchored at the top).
    platform::GameObject* track = nullptr;
    platform::GameObject* handle = nullptr;

    void OnAfterFrame() override;
    void OnPointerDown(const platform::PointerEventData& event) override;
    void OnBeginDrag(const platform::PointerEventData& event) override;
    void OnDrag(const platform::PointerEventData& event) override;
    bool DragsWithoutThreshold() const override { return true; }
    void OnCloned(const platform::CloneMap& map) override;

    // The handle's share of the track's length (0..1) and its travelled share (0 at the top).
    float HandleShare() const;
    float Progress() const;

private:
    void Follow();
    void ScrollToPointer(float canvasY);
};
