#pragma once
// A visibility test for list entries: Setup takes the band of a scroll view's content that its
// viewport shows (measured down from the content's top edge, shared by the whole class), and
// HideObject fades an entry in or out by whether one of its edges lies strictly inside that band.
class Scroll;

namespace platform {
class CanvasGroup;
class GameObject;
}  // namespace platform

class ScrollHider {
public:
    static inline float contentTop = 0;
    static inline float contentBottom = 0;

    static void Setup(const Scroll& givenScroll);
    // givenPosition: the entry's top edge below the content's top (its sign is ignored);
    // givenObject is not looked at. True when the entry counts as visible.
    static bool HideObject(platform::GameObject* givenObject, platform::CanvasGroup* canvasGroup, float givenPosition,
                           float givenHeight);
};
