/*
 * Stores the visible band in static members in Setup and tests entries against it in HideObject,
 * so Setup must run again after the view moves and before entries of another view are tested.
 */
#include "ui/ScrollHider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/Scroll.h"

void ScrollHider::Setup(const Scroll& givenScroll) {
    const float position = givenScroll.VerticalNormalizedPosition();
    const float contentHeight = givenScroll.content ? givenScroll.content->LocalRect().height : 0;
    const float viewportHeight = givenScroll.viewport ? givenScroll.viewport->LocalRect().height : 0;
    // Position 1 is the start: with content 1000, viewport 400 and position 0.75 the band runs
    // from 150 to 550.
    contentTop = (1 - position) * (contentHeight - viewportHeight);
    contentBottom = contentTop + viewportHeight;
}

bool ScrollHider::HideObject(platform::GameObject*, platform::CanvasGroup* canvasGroup, float givenPosition,
                             float givenHeight) {
    const float top = std::abs(givenPosition);
    const float bottom = top + givenHeight;
    const bool visible = (contentTop < bottom && bottom < contentBottom) || (contentTop < top && top < contentBottom);
    const float alpha = visible ? 1.0f : 0.0f;
    if (canvasGroup && canvasGroup->alpha != alpha) canvasGroup->alpha = alpha;
    return visible;
}
